#pragma once
// The program's entry routine: start-up, the event loop and the end.
#include "shell/qt/tapplication.h"

namespace zerocorda {

class Platform;

// Start-up in this order: the floating-point environment reset; the catch for errors that
// nothing else handles; DecimalMark from the locale; the application object with its title; the
// main window, built hidden (fontconfig loads its configuration on a second thread from the
// start, and the window is built once it has). Then the event loop shows the window and runs until
// the quit request; the exit steps destroy the main window and then the application object.
//
// Returns the process's exit code: 0 after a normal end; kFatalExitCode after an error during
// start-up, which FatalErrorHandler has shown (the main window is then never shown). The
// address in that box is the offset, from the start of the program image, of the start-up step
// that raised the error: the same in every run of one build.
//
// A failure of the toolkit itself while it starts or builds the window (no display, a platform
// that cannot be loaded or started, a window that cannot be created) is such an error too:
// EOutOfResources, "Error creating window class" or "Error creating window". No box can be shown
// then, so its text goes to standard error after the toolkit's own explanation, and the process
// ends there with kFatalExitCode.
//
// Only argv[0], the program's name, is used: the program reads no command line.
int RunProgram(int argc, char** argv, Platform& platform,
               const TApplication::MainWindowFactory& createMainWindow);

}  // namespace zerocorda
