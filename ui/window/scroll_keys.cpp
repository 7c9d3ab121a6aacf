#include "ui/window/scroll_keys.h"

#include <QAbstractScrollArea>
#include <QEvent>

namespace zerocorda {

namespace {

class DropKeyPresses : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject*, QEvent* event) noexcept override {
    return event->type() == QEvent::KeyPress;
  }
};

}  // namespace

void KeepKeysFromScrolling(QAbstractScrollArea& area) {
  area.installEventFilter(new DropKeyPresses(&area));
}

}  // namespace zerocorda
