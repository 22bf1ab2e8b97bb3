/*
 * Runs a handler and turns what it throws into a message box.
 */
#include "kernel/dispatch.h"

#include <exception>

#include "vcl/forms.h"

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    // With no Application the error is dropped without a message.
    if (Application) Application->ShowException(error.what());
  } catch (...) {
    if (Application) Application->ShowException("Неизвестная ошибка");
  }
}
