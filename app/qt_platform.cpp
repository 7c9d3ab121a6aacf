#include "app/qt_platform.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QPointer>
#include <cstdio>

#include "numeric/text/number_text.h"

namespace zerocorda {

QString QtPlatform::ProgramFileName() const {
  const QString linked = QFile::symLinkTarget(QStringLiteral("/proc/self/exe"));
  if (!linked.isEmpty() || QCoreApplication::instance() == nullptr) return linked;
  return QCoreApplication::applicationFilePath();
}

void QtPlatform::ShowErrorBox(const QString& text, const QString& caption) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
    std::fprintf(stderr, "%s: %s\n", qUtf8Printable(caption), qUtf8Printable(text));
    return;
  }
  const QPointer<QWidget> active = QApplication::activeWindow();
  QMessageBox box(QMessageBox::Critical, caption, text, QMessageBox::Ok);
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  if (active) active->activateWindow();
}

void QtPlatform::RequestQuit() {
  QMetaObject::invokeMethod(
      QCoreApplication::instance(), []() noexcept { QCoreApplication::exit(0); },
      Qt::QueuedConnection);
}

void QtPlatform::LoadDecimalMark() {
  ::zerocorda::LoadDecimalMark();
}

}  // namespace zerocorda
