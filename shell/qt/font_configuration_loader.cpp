#include "shell/qt/font_configuration_loader.h"

#include <fontconfig/fontconfig.h>

#include <system_error>

namespace zerocorda {

// FcInit loads the configuration once for the process; the toolkit's own call then finds it
// loaded and returns at once. Without a thread the toolkit loads it itself, as it always could.
FontConfigurationLoader::FontConfigurationLoader() {
  try {
    loader_ = std::jthread([] { FcInit(); });
  } catch (const std::system_error&) {
  }
}

FontConfigurationLoader::~FontConfigurationLoader() = default;

void FontConfigurationLoader::Wait() {
  if (loader_.joinable()) loader_.join();
}

}  // namespace zerocorda
