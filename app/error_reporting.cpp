#include "app/error_reporting.h"

#include <QWidget>
#include <new>

#include "app/platform.h"

namespace zerocorda {

QString ErrorBoxText(const Exception& error) {
  return QString::fromStdString(error.Message()) + QLatin1Char('.');
}

void ShowError(Platform& platform, const QString& appTitle, QWidget* owner,
               const Exception& error) {
  platform.ShowErrorBox(ErrorBoxText(error), appTitle, owner);
}

void ReportError(Platform& platform, const QString& appTitle, QWidget* owner,
                 const Exception& error) {
  if (QWidget* grabber = QWidget::mouseGrabber()) grabber->releaseMouse();
  if (dynamic_cast<const EAbort*>(&error) != nullptr) return;
  ShowError(platform, appTitle, owner, error);
}

Exception AsProgramError(const std::exception& error) {
  if (dynamic_cast<const std::bad_alloc*>(&error) != nullptr)
    return Exception("EOutOfMemory", "Out of memory");
  return Exception("Exception", error.what());
}

}  // namespace zerocorda
