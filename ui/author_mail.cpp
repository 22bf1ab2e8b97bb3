/*
 * Builds a mailto link and passes it to ShellExecuteA, whose result is dropped.
 */
#include "ui/author_mail.h"

#include <string>

#include "ui/product.h"
#include "vcl/windows.h"

void OpenAuthorMail() {
  const std::string link = std::string("mailto:") + AuthorMailAddress;
  ShellExecuteA(nullptr, "open", link.c_str(), nullptr, nullptr, SW_HIDE);
}
