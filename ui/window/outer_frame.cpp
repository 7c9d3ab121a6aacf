#include "ui/window/outer_frame.h"

#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QWidget>

namespace zerocorda {

namespace {

class OuterFrameKeeper : public QObject {
 public:
  OuterFrameKeeper(QWidget& window, const QRect& outer) : QObject(&window), outer_(outer) {}

  bool eventFilter(QObject* watched, QEvent* event) noexcept override {
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::Move:
      case QEvent::Resize:
        Fit(*static_cast<QWidget*>(watched));
        break;
      default:
        break;
    }
    return false;
  }

  // Refits only when the margins change, so the user's own moves and resizes stand.
  void Fit(QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(),
                           frame.right() - client.right(), frame.bottom() - client.bottom());
    if (fitted_ && margins == margins_) return;
    fitted_ = true;
    margins_ = margins;
    window.resize(outer_.width() - margins.left() - margins.right(),
                  outer_.height() - margins.top() - margins.bottom());
    window.move(outer_.topLeft());  // a window's position is that of its frame
  }

 private:
  QRect outer_;
  QMargins margins_;
  bool fitted_ = false;
};

}  // namespace

void KeepOuterFrame(QWidget& window, const QRect& outer) {
  auto* keeper = new OuterFrameKeeper(window, outer);
  window.installEventFilter(keeper);
  keeper->Fit(window);
}

}  // namespace zerocorda
