#pragma once

#include <functional>
#include <string>

// Errors that arise where no exception may travel (while painting, or where the desktop found no
// program for a link) go here; the application shows them in its error box.
void ReportError(const std::string& message);

// An empty reporter restores the default: one line on standard error.
void SetErrorReporter(std::function<void(const std::string&)> reporter);
