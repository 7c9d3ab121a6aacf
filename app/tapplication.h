#pragma once
// The application object: the title, the main window, the event loop, the quit request, and the
// catch around the handling of every event.
#include <QApplication>
#include <functional>
#include <memory>

#include "numeric/errors.h"
#include "ui/form_host.h"

namespace zerocorda {

class Platform;

class TApplication : public QApplication, public FormHost {
  Q_OBJECT

 public:
  // Builds the window's main window for this application object.
  using MainWindowFactory = std::function<std::unique_ptr<QWidget>(FormHost&)>;

  // Sets up the toolkit and derives AppTitle from the platform's program file name.
  TApplication(int& argc, char** argv, Platform& platform);
  ~TApplication() override;

  // The title: caption of every error box, and the application's name towards the window system
  // (on X11 the class of its windows). At most kProgramPathRoom characters.
  QString AppTitle() const { return appTitle_; }

  // The main window, or nullptr before CreateMainWindow has succeeded.
  QWidget* MainWindow() const { return mainWindow_.get(); }

  // Builds the main window (called once), hidden, with this object as its host. An error from the
  // factory goes on to the caller and leaves MainWindow empty.
  void CreateMainWindow(const MainWindowFactory& factory);

  // Shows the main window and runs the event loop until the quit request is taken; returns at
  // once when there is no main window.
  void RunEventLoop();

  // The first exit step: hides the other visible windows, then destroys the main window.
  void ShutdownWindows();

  // ReportError with this application's platform and title.
  void ReportError(const Exception& error);

  void RunGuarded(const std::function<void()>& handler) override;
  void RequestQuit() override;

  // The last catch: an error escaping the delivery of any event is reported like one escaping a
  // handler (the handlers catch their own, so nothing should arrive here).
  bool notify(QObject* receiver, QEvent* event) override;

 protected:
  // The system's settings changed (Qt's locale-change notice): the decimal mark is read again
  // before the notice goes on to the windows.
  bool event(QEvent* event) override;

 private:
  Platform& platform_;
  QString appTitle_;
  std::unique_ptr<QWidget> mainWindow_;
};

}  // namespace zerocorda
