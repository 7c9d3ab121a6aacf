#include "ui/window/design_appearance.h"

#include <QApplication>
#include <QFont>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>

namespace zerocorda {

namespace {

void ApplyDesignFont(QWidget& widget) {
  const QVariant height = widget.property(kCharacterHeightProperty);
  if (!height.isValid()) return;
  QFont font = widget.font();
  font.setFamilies({font.family(), QString::fromLatin1(kFallbackFace)});
  font.setPixelSize(height.toInt());
  widget.setFont(font);
}

}  // namespace

void SubstituteFallbackFace() {
  const QString stored = QString::fromLatin1(kStoredFace);
  const QString fallback = QString::fromLatin1(kFallbackFace);
  if (!QFont::substitutes(stored).contains(fallback)) QFont::insertSubstitution(stored, fallback);
}

// The controls first: each then holds its whole font, so the window's own font, set last, passes
// nothing down to them, and no edit box lays its text out again at a size it never shows.
void ApplyDesignFonts(QWidget& root) {
  for (QWidget* widget : root.findChildren<QWidget*>()) ApplyDesignFont(*widget);
  ApplyDesignFont(root);
}

QColor ActiveCaptionColour() {
  return QApplication::palette().color(QPalette::Active, QPalette::Highlight);
}

QColor WindowColour() {
  return QApplication::palette().color(QPalette::Active, QPalette::Base);
}

void ApplyClientBackground(QWidget& window, QWidget& viewport, QWidget& client) {
  QPalette palette = window.palette();
  palette.setColor(QPalette::Window, ActiveCaptionColour());
  window.setPalette(palette);
  for (QWidget* area : {&viewport, &client}) {
    area->setBackgroundRole(QPalette::Window);
    area->setAutoFillBackground(true);
  }
}

void HideSelectionWithoutFocus(QLineEdit& edit) {
  QPalette palette = edit.palette();
  palette.setColor(QPalette::Inactive, QPalette::Highlight,
                   palette.color(QPalette::Inactive, QPalette::Base));
  palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                   palette.color(QPalette::Inactive, QPalette::Text));
  edit.setPalette(palette);
}

}  // namespace zerocorda
