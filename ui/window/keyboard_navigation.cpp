#include "ui/window/keyboard_navigation.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QKeyEvent>

namespace zerocorda {

namespace {

class ButtonKeys : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* watched, QEvent* event) noexcept override {
    if (event->type() != QEvent::KeyPress) return false;
    auto* button = qobject_cast<QAbstractButton*>(watched);
    if (button == nullptr) return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
        button->click();
        return true;
      case Qt::Key_Right:
      case Qt::Key_Down:
        if (!plain) return false;
        MoveFocus(*button, Qt::Key_Tab);
        return true;
      case Qt::Key_Left:
      case Qt::Key_Up:
        if (!plain) return false;
        MoveFocus(*button, Qt::Key_Backtab);
        return true;
      default:
        return false;
    }
  }

 private:
  // Moves the focus exactly as Tab or Shift+Tab would from the button.
  static void MoveFocus(QAbstractButton& button, Qt::Key tabKey) {
    QKeyEvent tab(QEvent::KeyPress, tabKey,
                  tabKey == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &tab);
  }
};

}  // namespace

void InstallButtonKeys(QAbstractButton& button) {
  button.installEventFilter(new ButtonKeys(&button));
}

}  // namespace zerocorda
