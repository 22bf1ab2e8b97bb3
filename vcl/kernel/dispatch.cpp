/*
 * Runs handlers behind a catch-all, so what they throw does not reach the message loop; the
 * message goes to one process-wide box and is dropped while none is set.
 */
#include "kernel/dispatch.h"

#include <exception>
#include <utility>

namespace {

std::function<void(const std::string&)>& HandlerErrorBox() {
  static std::function<void(const std::string&)> box;
  return box;
}

void ShowHandlerError(const std::string& message) {
  if (HandlerErrorBox()) HandlerErrorBox()(message);
}

}  // namespace

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowHandlerError(error.what());
  } catch (...) {
    ShowHandlerError("Неизвестная ошибка");
  }
}

void SetHandlerErrorBox(std::function<void(const std::string& message)> box) {
  HandlerErrorBox() = std::move(box);
}
