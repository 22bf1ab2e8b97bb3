#include <QStringList>

#include "kernel/qt_bridge.h"
#include "vcl/sysutils.h"

// Installed families of like metrics: Windows' own faces are seldom installed here.
QStringList FamiliesOfFace(const std::string& face) {
  if (SameText(face, "Times New Roman")) return {"Liberation Serif", "DejaVu Serif"};
  return {"Liberation Sans", "Arimo", "DejaVu Sans"};
}
