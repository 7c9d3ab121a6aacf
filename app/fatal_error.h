#pragma once
// An error that nothing else caught, in practice one raised while the program starts: the
// "Application Error" box, then the end of the program with exit code 1.
#include <QString>
#include <cstdint>

#include "numeric/arithmetic/errors.h"

namespace zerocorda {

class Platform;

inline constexpr const char* kFatalErrorCaption = "Application Error";
inline constexpr int kFatalExitCode = 1;
inline constexpr qsizetype kModuleNameRoom = 63;
// The box's text is composed in room for 255 characters and cut there.
inline constexpr qsizetype kFatalTextRoom = 255;

// The program file's name without its directory, at most kModuleNameRoom characters, extension
// and case kept.
QString ModuleName(const QString& programPath);

// "Exception <class> in module <module> at <address>.\n<message><end>": the address as eight
// uppercase hexadecimal digits; <end> is "." only when the message is not empty and does not
// already end with one. Cut to kFatalTextRoom characters.
QString FatalErrorText(const Exception& error, const QString& module, uint32_t address);

// Shows FatalErrorText (module from the platform's program file) captioned kFatalErrorCaption;
// returns when the box is closed.
void ShowFatalError(Platform& platform, const Exception& error, uint32_t address);

// ShowFatalError, then the exit code with which the caller ends the program: kFatalExitCode.
[[nodiscard]] int FatalErrorHandler(Platform& platform, const Exception& error, uint32_t address);

}  // namespace zerocorda
