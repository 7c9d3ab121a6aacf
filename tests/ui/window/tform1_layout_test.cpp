// The window as its form lays it out on a 96 dpi screen, control by control against the one
// layout table (ui/layout/form1_layout.h) that the Windows window is built from: place, size,
// caption, colours, font and cursor, the tab order, the frame, and the scroll bars.
#include <QApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "tests/support/fake_form_host.h"
#include "ui/layout/form1_layout.h"
#include "ui/window/design_appearance.h"
#include "ui/window/layout_scaling.h"
#include "ui/window/tform1.h"

namespace zerocorda {

namespace {

// A colour of the table as this system shows it: the system colours from the application palette.
QColor QColorOf(Colour colour) {
  if (const std::optional<Rgb> rgb = FixedRgb(colour))
    return QColor(rgb->red, rgb->green, rgb->blue);
  switch (colour) {
    case Colour::clActiveCaption:
      return ActiveCaptionColour();
    case Colour::clWindow:
      return WindowColour();
    default:
      return QApplication::palette().color(QPalette::Active, QPalette::Button);
  }
}

Qt::CursorShape CursorShapeOf(const ControlLayout& control) {
  switch (control.cursor) {
    case Cursor::crHSplit:
      return Qt::SplitHCursor;
    case Cursor::crHelp:
      return Qt::WhatsThisCursor;
    default:
      return control.kind == ControlKind::TEdit ? Qt::IBeamCursor : Qt::ArrowCursor;
  }
}

QString Name(const ControlLayout& control) {
  return QString::fromLatin1(control.name.data(), control.name.size());
}

QString Caption(const ControlLayout& control) {
  return QString::fromUtf8(control.caption.data(), control.caption.size());
}

QRect TableRect(const ControlLayout& control) {
  return QRect(control.left, control.top, control.width, control.height);
}

// One row per control of `kind`, named after it; the test reads the control's table entry back.
void AddRowsOf(ControlKind kind) {
  QTest::addColumn<int>("index");
  for (int i = 0; i < static_cast<int>(kForm1Controls.size()); ++i)
    if (kForm1Controls[i].kind == kind) QTest::newRow(kForm1Controls[i].name.data()) << i;
}

template <class T>
T* Control(const QWidget& form, const QString& name) {
  return form.findChild<T*>(name);
}

}  // namespace

class TForm1LayoutTest : public QObject {
  Q_OBJECT

 private:
  FakeFormHost host_;
  std::unique_ptr<TForm1> form_;

 private slots:
  void init() {
    form_ = std::make_unique<TForm1>(host_, ScreenMetrics{});
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
  }
  void cleanup() { form_.reset(); }

  void labels_data() { AddRowsOf(ControlKind::TLabel); }
  void labels() {
    QFETCH(int, index);
    const ControlLayout& expected = kForm1Controls[index];
    auto* label = Control<QLabel>(*form_, Name(expected));
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), Caption(expected));
    QRect bounds = TableRect(expected);
    if (bounds.width() == 0)
      bounds.setWidth(QFontMetrics(label->font()).horizontalAdvance(label->text()));
    QCOMPARE(label->geometry(), bounds);
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(label->backgroundRole()), QColorOf(expected.background));
    QCOMPARE(label->palette().color(label->foregroundRole()), QColorOf(expected.text));
    QCOMPARE(label->font().pixelSize(), expected.characterHeight);
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().underline(), expected.underline);
    QCOMPARE(QFontInfo(label->font()).family(), QString::fromLatin1(kFallbackFace));
    QCOMPARE(label->cursor().shape(), CursorShapeOf(expected));
    QVERIFY(label->alignment() & Qt::AlignLeft);
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    // Opaque: a pixel beside the text shows the label's own colour.
    const QImage picture = label->grab().toImage();
    QCOMPARE(picture.pixelColor(picture.width() - 1, 0), QColorOf(expected.background));
  }

  void editBoxes_data() { AddRowsOf(ControlKind::TEdit); }
  void editBoxes() {
    QFETCH(int, index);
    const ControlLayout& expected = kForm1Controls[index];
    auto* edit = Control<QLineEdit>(*form_, Name(expected));
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->geometry(), TableRect(expected));
    QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Base),
             QColorOf(expected.background));
    QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Text), QColorOf(expected.text));
    QCOMPARE(edit->font().pixelSize(), expected.characterHeight);
    QVERIFY(edit->font().bold());
    QCOMPARE(edit->font().underline(), expected.underline);
    QCOMPARE(QFontInfo(edit->font()).family(), QString::fromLatin1(kFallbackFace));
    QCOMPARE(edit->cursor().shape(), CursorShapeOf(expected));
    QCOMPARE(edit->text(), Caption(expected));
    QVERIFY(!edit->isReadOnly());
    QVERIFY(edit->hasFrame());
    QCOMPARE(edit->maxLength(), QLineEdit().maxLength());  // the window sets no limit of its own
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
  }

  void buttons_data() { AddRowsOf(ControlKind::TButton); }
  void buttons() {
    QFETCH(int, index);
    const ControlLayout& expected = kForm1Controls[index];
    auto* button = Control<QPushButton>(*form_, Name(expected));
    QVERIFY(button != nullptr);
    QCOMPARE(button->geometry(), TableRect(expected));
    QCOMPARE(button->text(), Caption(expected));
    QCOMPARE(button->palette().color(QPalette::Active, QPalette::ButtonText),
             QColorOf(expected.text));
    QCOMPARE(button->palette().color(QPalette::Active, QPalette::Button),
             QColorOf(expected.background));
    QCOMPARE(button->font().pixelSize(), expected.characterHeight);
    QVERIFY(button->font().bold());
    QCOMPARE(button->font().underline(), expected.underline);
    QCOMPARE(button->cursor().shape(), CursorShapeOf(expected));
    QCOMPARE(button->focusPolicy(), Qt::StrongFocus);
    QVERIFY(!button->autoDefault());
    QVERIFY(!button->isDefault());
    QVERIFY(button->shortcut().isEmpty());
  }

  // Every widget of the form's client area is a control of the table: none missing, none extra.
  void controlsAreTheTables() {
    QStringList inForm, inTable;
    for (const QObject* child : Control<QWidget>(*form_, QStringLiteral("client"))->children())
      if (child->isWidgetType()) inForm << child->objectName();
    for (const ControlLayout& control : kForm1Controls) inTable << Name(control);
    QCOMPARE(inForm, inTable);
  }

  // Every font of the form names the stored face, and a font that names only that face, as the
  // form's controls have while they are being built, is given the fallback face where the system
  // lacks the stored one, not the nearest face that fontconfig would choose.
  void storedFaceAndItsFallback() {
    QList<QWidget*> widgets = form_->findChildren<QWidget*>();
    widgets << form_.get();
    int fonts = 0;
    for (const QWidget* widget : widgets)
      if (widget->property(kCharacterHeightProperty).isValid()) {
        QCOMPARE(widget->font().family(), QString::fromLatin1(kStoredFace));
        ++fonts;
      }
    QCOMPARE(fonts, static_cast<int>(kForm1Controls.size()) + 1);
    const QString stored = QString::fromLatin1(kStoredFace);
    QFont font(stored);
    font.setBold(true);
    for (int characterHeight : {12, 13, 16, 19, 24}) {
      font.setPixelSize(characterHeight);
      QCOMPARE(QFontInfo(font).family(),
               QFontDatabase::hasFamily(stored) ? stored : QString::fromLatin1(kFallbackFace));
    }
  }

  void windowFrameAndClient() {
    QCOMPARE(form_->windowTitle(),
             QString::fromLatin1(kForm1Layout.caption.data(), kForm1Layout.caption.size()));
    QCOMPARE(form_->frameGeometry(),
             QRect(kForm1Layout.left, kForm1Layout.top, kForm1Layout.width, kForm1Layout.height));
    QCOMPARE(form_->font().pixelSize(), kForm1Layout.characterHeight);
    QCOMPARE(TextHeight(form_->font()), kForm1Layout.textHeight);
    QCOMPARE(form_->palette().color(QPalette::WindowText), QColorOf(kForm1Layout.text));
    QVERIFY(form_->findChildren<QMenuBar*>().isEmpty());
    QVERIFY(form_->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(form_->windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* client = Control<QWidget>(*form_, QStringLiteral("client"));
    QCOMPARE(client->size(), QSize(552, 505));
    auto* scroll = Control<QScrollArea>(*form_, QStringLiteral("clientScroll"));
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());
    QVERIFY(!scroll->verticalScrollBar()->isVisible());
  }
  // clActiveCaption fills the whole client area, beyond the controls' extent too.
  void clientBackgroundIsActiveCaption() {
    const QImage picture = form_->grab().toImage();
    QCOMPARE(picture.pixelColor(2, 2), ActiveCaptionColour());
    QCOMPARE(picture.pixelColor(form_->width() - 3, form_->height() - 3), ActiveCaptionColour());
  }

  // The system colours are read from the running system, also when it changes them.
  void systemColoursFollowThePalette() {
    const QPalette original = QApplication::palette();
    QPalette changed = original;
    changed.setColor(QPalette::Highlight, QColor(10, 20, 30));
    changed.setColor(QPalette::Base, QColor(250, 240, 230));
    QApplication::setPalette(changed);
    QCoreApplication::sendPostedEvents();  // the change reaches the widgets as a posted event
    const QImage picture = form_->grab().toImage();
    const QColor edit2 =
        Control<QLineEdit>(*form_, QStringLiteral("Edit2"))->palette().color(QPalette::Base);
    const QColor edit1 =
        Control<QLineEdit>(*form_, QStringLiteral("Edit1"))->palette().color(QPalette::Base);
    QApplication::setPalette(original);
    QCOMPARE(picture.pixelColor(2, 2), QColor(10, 20, 30));
    QCOMPARE(edit2, QColor(250, 240, 230));
    QCOMPARE(edit1, QColorOf(Colour::clSilver));
  }

  // Tab from the first tab stop visits the table's tab stops in their order and wraps around.
  void tabOrder() {
    QStringList expected;
    for (const ControlLayout* stop : TabStops()) expected << Name(*stop);
    expected << expected.front();
    QStringList chain = {expected.front()};
    QWidget* widget = Control<QWidget>(*form_, expected.front());
    while (chain.size() < expected.size()) {
      widget = widget->nextInFocusChain();
      if (widget->focusPolicy() & Qt::TabFocus) chain << widget->objectName();
    }
    QCOMPARE(chain, expected);
  }

  // Edit boxes and buttons lie above every label (Label7 reaches under Edit5 by one column).
  void controlsAboveLabels() {
    const QObjectList children = Control<QWidget>(*form_, QStringLiteral("client"))->children();
    qsizetype lastLabel = -1, firstOther = children.size();
    for (qsizetype i = 0; i < children.size(); ++i) {
      if (qobject_cast<QLabel*>(children[i]))
        lastLabel = i;
      else if (qobject_cast<QWidget*>(children[i]))
        firstOther = std::min(firstOther, i);
    }
    QVERIFY(lastLabel < firstOther);
    auto* edit5 = Control<QWidget>(*form_, QStringLiteral("Edit5"));
    QVERIFY(Control<QWidget>(*form_, QStringLiteral("Label7"))
                ->geometry()
                .intersects(edit5->geometry()));
  }

  void scrollBarsWhenClientShrinks() {
    form_->resize(500, 400);
    QTRY_VERIFY(Control<QScrollArea>(*form_, QStringLiteral("clientScroll"))
                    ->horizontalScrollBar()
                    ->isVisible());
    auto* scroll = Control<QScrollArea>(*form_, QStringLiteral("clientScroll"));
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QCOMPARE(Control<QWidget>(*form_, QStringLiteral("Edit1"))->geometry(), QRect(48, 232, 65, 32));
    QCOMPARE(Control<QWidget>(*form_, QStringLiteral("client"))->size(), QSize(552, 505));
  }
};

}  // namespace zerocorda

QTEST_MAIN(zerocorda::TForm1LayoutTest)
#include "tform1_layout_test.moc"
