#pragma once
// Stands in for the shell: records the errors that escape the window's handlers and the quit
// requests, and shows nothing.
#include <string>
#include <utility>
#include <vector>

#include "numeric/arithmetic/errors.h"
#include "ui/window/form_host.h"

namespace zerocorda {

class FakeFormHost : public FormHost {
 public:
  void RunGuarded(const std::function<void()>& handler) override {
    try {
      handler();
    } catch (const Exception& error) {
      errors.emplace_back(error.ClassName(), error.Message());
    }
  }
  void RequestQuit() override { ++quitRequests; }

  std::vector<std::pair<std::string, std::string>> errors;  // class name, message
  int quitRequests = 0;
};

}  // namespace zerocorda
