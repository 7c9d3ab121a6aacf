#include "shell/qt/tapplication.h"

#include <QWidget>
#include <clocale>

#include "shell/qt/app_title.h"
#include "shell/qt/display_loss.h"
#include "shell/qt/error_reporting.h"
#include "shell/qt/platform.h"
#include "shell/qt/program_icon.h"
#include "shell/qt/session_end.h"

namespace zerocorda {

TApplication::TApplication(int& argc, char** argv, Platform& platform)
    : QApplication(argc, argv), platform_(platform) {
  // QApplication takes the whole C locale from the environment; number texts must not follow
  // it behind DecimalMark's back.
  std::setlocale(LC_NUMERIC, "C");
  setQuitOnLastWindowClosed(false);
  appTitle_ = DeriveAppTitle(platform_.ProgramFileName());
  setApplicationName(appTitle_);
  setDesktopFileName(QStringLiteral("zerocorda"));
  setWindowIcon(ProgramIcon());
  // The classic style draws the sunken three-dimensional borders and raised buttons that the
  // form was designed with, the same on every desktop.
  setStyle(QStringLiteral("Windows"));
  // Logging off, shutting down or a hang-up ends the program as "ESCI" does, with exit code 0.
  new SessionEndWatcher([this] { RunGuarded([this] { RequestQuit(); }); }, this);
}

TApplication::~TApplication() = default;

void TApplication::CreateMainWindow(const MainWindowFactory& factory) {
  std::unique_ptr<QWidget> window = factory(*this);
  window->winId();  // the native window exists from now on, still hidden
  mainWindow_ = std::move(window);
}

void TApplication::RunEventLoop() {
  if (!mainWindow_) return;
  mainWindow_->show();
  // A window manager gives a new window the keyboard focus by itself; without one, nothing else
  // would, and keys typed before a click would be lost. Active, the window puts the caret in its
  // first box.
  mainWindow_->activateWindow();
  const DisplayLossEndsSession displayLoss;
  exec();
}

void TApplication::ShutdownWindows() {
  for (QWidget* window : topLevelWidgets())
    if (window != mainWindow_.get() && window->isVisible()) window->hide();
  mainWindow_.reset();
}

void TApplication::RunGuarded(const std::function<void()>& handler) {
  CatchEveryError(handler, [this](const Exception& error) {
    ReportError(platform_, appTitle_, mainWindow_.get(), error);
  });
}

void TApplication::RequestQuit() {
  platform_.RequestQuit();
}

bool TApplication::event(QEvent* event) noexcept {
  if (event->type() == QEvent::LocaleChange) RunGuarded([this] { platform_.LoadDecimalMark(); });
  return QApplication::event(event);
}

}  // namespace zerocorda
