#include "ui/window/edit_box_keys.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace zerocorda {

namespace {

class EditBoxKeys : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) noexcept override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    Qt::Key along;
    switch (key->key()) {
      case Qt::Key_Up:
        along = Qt::Key_Left;
        break;
      case Qt::Key_Down:
        along = Qt::Key_Right;
        break;
      default:
        return false;
    }
    QKeyEvent moved(QEvent::KeyPress, along, key->modifiers(), key->text(), key->isAutoRepeat(),
                    static_cast<quint16>(key->count()));
    QCoreApplication::sendEvent(watched, &moved);
    return true;
  }
};

}  // namespace

void InstallEditBoxKeys(QLineEdit& edit) {
  edit.installEventFilter(new EditBoxKeys(&edit));
}

}  // namespace zerocorda
