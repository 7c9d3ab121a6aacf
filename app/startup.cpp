#include "app/startup.h"

#include <dlfcn.h>

#include <cstdint>

#include "app/error_reporting.h"
#include "app/fatal_error.h"
#include "app/platform.h"
#include "numeric/arithmetic/float_environment.h"

namespace zerocorda {

namespace {

struct Startup {
  int& argc;
  char** argv;
  Platform& platform;
  const TApplication::MainWindowFactory& createMainWindow;
  std::unique_ptr<TApplication> application;
};

void LoadDecimalMarkStep(Startup& startup) {
  startup.platform.LoadDecimalMark();
}

void CreateApplicationStep(Startup& startup) {
  // The window is scaled by the program's own rule for the screen's resolution (TForm1); the
  // toolkit must not scale it a second time.
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  startup.application =
      std::make_unique<TApplication>(startup.argc, startup.argv, startup.platform);
}

void CreateMainWindowStep(Startup& startup) {
  startup.application->CreateMainWindow(startup.createMainWindow);
}

using Step = void (*)(Startup&);

// Absolute code addresses change from run to run (address-space layout randomisation); the
// offset from the image's start does not.
uint32_t ImageOffset(Step step) {
  const void* code = reinterpret_cast<const void*>(step);
  Dl_info info{};
  const auto address = reinterpret_cast<uintptr_t>(code);
  if (dladdr(code, &info) != 0 && info.dli_fbase != nullptr)
    return static_cast<uint32_t>(address - reinterpret_cast<uintptr_t>(info.dli_fbase));
  return static_cast<uint32_t>(address);
}

}  // namespace

int RunProgram(int& argc, char** argv, Platform& platform,
               const TApplication::MainWindowFactory& createMainWindow) {
  ResetFloatEnvironment();
  Startup startup{argc, argv, platform, createMainWindow, nullptr};
  for (Step step : {&LoadDecimalMarkStep, &CreateApplicationStep, &CreateMainWindowStep}) {
    int exitCode = 0;
    CatchEveryError([&] { step(startup); },
                    [&](const Exception& error) {
                      exitCode = FatalErrorHandler(platform, error, ImageOffset(step));
                    });
    if (exitCode != 0) return exitCode;
  }
  startup.application->RunEventLoop();
  startup.application->ShutdownWindows();
  startup.application.reset();
  return 0;
}

}  // namespace zerocorda
