#pragma once
// What the main window needs from the program's shell: a catch around each of its event
// handlers, and the request to end the program.
#include <functional>

namespace zerocorda {

class FormHost {
 public:
  virtual ~FormHost() = default;
  // Runs one event handler. An error escaping it ends the handler at once and is reported by the
  // shell; RunGuarded itself always returns normally, so no error ever unwinds through the
  // toolkit's frames.
  virtual void RunGuarded(const std::function<void()>& handler) = 0;
  // Asks for the end of the event loop and returns at once; the program ends with exit code 0
  // once the loop takes the request.
  virtual void RequestQuit() = 0;
};

}  // namespace zerocorda
