#pragma once
// Reporting an error that escaped the handling of one event: the message with a period, in a
// box captioned with the application title; then the program goes on.
#include <QString>
#include <exception>

#include "app/shell_errors.h"
#include "numeric/arithmetic/errors.h"

class QWidget;

namespace zerocorda {

class Platform;

// The error's message followed by ".", whatever the message ends with (also when empty).
QString ErrorBoxText(const Exception& error);

// Shows ErrorBoxText(error) captioned `appTitle`, as a box of `owner` (the main window; nullptr
// when there is none); returns when the box is closed.
void ShowError(Platform& platform, const QString& appTitle, QWidget* owner, const Exception& error);

// Releases a mouse grab first, so that nothing stays pressed or dragged; then shows nothing for
// an EAbort (or a class derived from it) and calls ShowError for every other error.
void ReportError(Platform& platform, const QString& appTitle, QWidget* owner,
                 const Exception& error);

// An error of the standard library as one of the program's errors (for std::bad_alloc:
// EOutOfMemory, "Out of memory"; otherwise class "Exception" with its what() text).
Exception AsProgramError(const std::exception& error);

// Runs `handler`; whatever it throws is handed to `report` (as AsProgramError when it is not one
// of the program's errors), and CatchEveryError returns normally.
template <class Handler, class Report>
void CatchEveryError(Handler&& handler, Report&& report) {
  try {
    handler();
  } catch (const Exception& error) {
    report(error);
  } catch (const std::exception& error) {
    report(AsProgramError(error));
  } catch (...) {
    report(Exception("Exception", "Unknown error"));
  }
}

}  // namespace zerocorda
