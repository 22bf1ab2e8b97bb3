// Inputs that the fuzz targets of tests/fuzz found, kept under tests/vcl/data: each once
// crashed the program or took gigabytes.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "dfm/dfm_error.h"
#include "test_application.h"
#include "vcl/forms.h"
#include "vcl/jpeg.h"

namespace {

std::vector<unsigned char> Fixture(const std::string& name) {
  std::ifstream file(std::string(TM_VCL_TEST_DATA) + "/" + name, std::ios::binary);
  if (!file) throw std::runtime_error("no fixture " + name);
  return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

class TfrmFixture : public TForm {
 public:
  explicit TfrmFixture(TComponent* owner) : TForm(owner) {}
  void Read(const std::string& name) {
    const std::vector<unsigned char> text = Fixture(name);
    LoadDescription(name, std::string(text.begin(), text.end()));
  }
};

// A scaled form whose description claims 0 pixels per inch divided by zero while scaling.
TEST(FuzzFindingsTest, ZeroPixelsPerInchIsABadValueNotADivisionByZero) {
  TestApplication application("test_vcl");
  TfrmFixture form(&application);
  try {
    form.Read("zero_pixels_per_inch.dfm");
    FAIL() << "the description was accepted";
  } catch (const DfmError& error) {
    EXPECT_STREQ(error.what(), "zero_pixels_per_inch.dfm:3:19: bad value 0 for PixelsPerInch");
  }
}

// A 659-byte picture whose header promises 65039 x 65421 pixels: 17 GB were allocated and
// filled before libjpeg found that the data ends.
TEST(FuzzFindingsTest, AJpegHeaderPromisingGigapixelsIsRefusedBeforeAnyPixelIsAllocated) {
  TJPEGImage jpeg;
  try {
    jpeg.LoadFromBytes("huge_header.jpg", Fixture("huge_header.jpg"));
    FAIL() << "the header was accepted";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(),
                 "huge_header.jpg: JPEG picture of 65039 x 65421 pixels is too large");
  }
  EXPECT_EQ(jpeg.Width(), 0);
  EXPECT_EQ(jpeg.Decoded(), nullptr);
}

}  // namespace
