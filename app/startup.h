#pragma once
// The program's entry routine: start-up, the event loop and the end.
#include "app/tapplication.h"

namespace zerocorda {

class Platform;

// Start-up in this order: the floating-point environment reset; the catch for errors that
// nothing else handles; DecimalMark from the locale; the application object with its title; the
// main window, built hidden. Then the event loop shows the window and runs until the quit
// request; the exit steps destroy the main window and then the application object.
//
// Returns the process's exit code: 0 after a normal end; kFatalExitCode after an error during
// start-up, which FatalErrorHandler has shown (the main window is then never shown). The
// address in that box is the offset, from the start of the program image, of the start-up step
// that raised the error: the same in every run of one build.
int RunProgram(int& argc, char** argv, Platform& platform,
               const TApplication::MainWindowFactory& createMainWindow);

}  // namespace zerocorda
