#pragma once
// Fontconfig reads its configuration (dozens of XML files) and its caches the first time the
// toolkit asks it for a font, which is while the window is built. That work needs nothing of the
// toolkit, so it can run on a second thread while the application object connects to the display.
#include <thread>

namespace zerocorda {

class FontConfigurationLoader {
 public:
  // Starts loading fontconfig's configuration on a thread of its own.
  FontConfigurationLoader();
  // Waits for the load.
  ~FontConfigurationLoader();
  FontConfigurationLoader(const FontConfigurationLoader&) = delete;
  FontConfigurationLoader& operator=(const FontConfigurationLoader&) = delete;

  // Returns when fontconfig holds its configuration (or has failed to load it, which the toolkit
  // then meets and reports as it would have); the toolkit's fonts are used only after this.
  void Wait();

 private:
  std::jthread loader_;
};

}  // namespace zerocorda
