#include "shell/qt/startup.h"

#include <dlfcn.h>

#include <cstdint>

#include "numeric/arithmetic/float_environment.h"
#include "shell/common/shell_errors.h"
#include "shell/qt/error_reporting.h"
#include "shell/qt/fatal_error.h"
#include "shell/qt/font_configuration_loader.h"
#include "shell/qt/platform.h"
#include "shell/qt/text_only_platform.h"
#include "shell/qt/toolkit_failure.h"

namespace zerocorda {

namespace {

struct Startup {
  // The toolkit keeps a reference to its argument count and vector for the application's life.
  int toolkitArgc;
  char* toolkitArgv[2];
  Platform& platform;
  const TApplication::MainWindowFactory& createMainWindow;
  FontConfigurationLoader& fontConfiguration;
  std::unique_ptr<TApplication> application;
};

void LoadDecimalMarkStep(Startup& startup) {
  startup.platform.LoadDecimalMark();
}

// The window is scaled by the program's own rule for the screen's resolution (TForm1); the
// toolkit must not scale it a second time, whatever the environment asks for.
void TurnToolkitScalingOff() {
  qputenv("QT_ENABLE_HIGHDPI_SCALING", "0");
  for (const char* name : {"QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                           "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_DEVICE_PIXEL_RATIO"})
    qunsetenv(name);
}

void CreateApplicationStep(Startup& startup) {
  TurnToolkitScalingOff();
  startup.application =
      std::make_unique<TApplication>(startup.toolkitArgc, startup.toolkitArgv, startup.platform);
}

void CreateMainWindowStep(Startup& startup) {
  startup.fontConfiguration.Wait();
  startup.application->CreateMainWindow(startup.createMainWindow);
}

using Step = void (*)(Startup&);

struct StartupStep {
  Step run;
  // The error that a failure of the toolkit during this step stands for (nullptr: the toolkit
  // has no part in it).
  const char* toolkitFailure;
};

constexpr StartupStep kStartupSteps[] = {
    {&LoadDecimalMarkStep, nullptr},
    {&CreateApplicationStep, "Error creating window class"},
    {&CreateMainWindowStep, "Error creating window"},
};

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

int RunStep(const StartupStep& step, Startup& startup) {
  int exitCode = 0;
  const auto run = [&] {
    CatchEveryError([&] { step.run(startup); },
                    [&](const Exception& error) {
                      exitCode = FatalErrorHandler(startup.platform, error, ImageOffset(step.run));
                    });
  };
  if (step.toolkitFailure == nullptr) {
    run();
    return exitCode;
  }
  // A toolkit that failed can show no box: the fatal error's text goes to standard error.
  const ToolkitFailureGuard guard([&] {
    TextOnlyPlatform textOnly(startup.platform);
    return FatalErrorHandler(textOnly, EOutOfResources(step.toolkitFailure), ImageOffset(step.run));
  });
  run();
  return exitCode;
}

}  // namespace

int RunProgram(int argc, char** argv, Platform& platform,
               const TApplication::MainWindowFactory& createMainWindow) {
  ResetFloatEnvironment();
  // The program reads no command line: the toolkit gets the program's name alone, so none of its
  // own options (-platform, -qwindowgeometry, -reverse, ...) can change the window.
  static char fallbackName[] = "zerocorda";
  char* const programName = (argc >= 1 && argv[0] != nullptr) ? argv[0] : fallbackName;
  // Fontconfig loads its configuration meanwhile; the window's fonts need it.
  FontConfigurationLoader fontConfiguration;
  Startup startup{1,      {programName, nullptr}, platform, createMainWindow, fontConfiguration,
                  nullptr};
  for (const StartupStep& step : kStartupSteps)
    if (const int exitCode = RunStep(step, startup); exitCode != 0) return exitCode;
  startup.application->RunEventLoop();
  startup.application->ShutdownWindows();
  startup.application.reset();
  return 0;
}

}  // namespace zerocorda
