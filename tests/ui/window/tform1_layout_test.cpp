// The window as its form lays it out on a 96 dpi screen: every control's place, size, caption,
// colours, font and cursor, the tab order, the frame, and the scroll bars.
#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>

#include "tests/support/fake_form_host.h"
#include "ui/window/design_appearance.h"
#include "ui/window/layout_scaling.h"
#include "ui/window/tform1.h"

namespace zerocorda {

namespace {

const QColor clBlack(0, 0, 0), clMaroon(128, 0, 0), clNavy(0, 0, 128), clSilver(192, 192, 192),
    clRed(255, 0, 0), clLime(0, 255, 0), clAqua(0, 255, 255);

// An invalid colour in a row stands for clWindow (the system's text-entry background).
QColor Resolved(const QColor& colour) {
  return colour.isValid() ? colour : WindowColour();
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

  void labels_data() {
    QTest::addColumn<QRect>("bounds");  // width -1: fitted to its caption
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<int>("characterHeight");
    QTest::newRow("Label1") << QRect(160, 40, 223, 24) << "Zero di una F(x) in [a,b]" << clSilver
                            << clRed << 19;
    QTest::newRow("Label2") << QRect(24, 240, 24, 24) << "a=" << clSilver << clMaroon << 19;
    QTest::newRow("Label3") << QRect(176, 376, 28, 24) << "X=" << clAqua << clRed << 19;
    QTest::newRow("Label4") << QRect(208, 8, -1, 29) << "Vandraletto" << clSilver << clRed << 24;
    QTest::newRow("Label6") << QRect(168, 64, 178, 20) << " Metodo della secante" << clBlack
                            << clLime << 16;
    QTest::newRow("Label5") << QRect(128, 416, 78, 24) << QString::fromUtf8("N\u00b0 cicli=")
                            << clAqua << clMaroon << 19;
    QTest::newRow("Label7") << QRect(120, 240, 25, 24) << "b=" << clSilver << clMaroon << 19;
    QTest::newRow("Label9") << QRect(48, 88, 495, 24)
                            << "[1] F(x)=c(5)x^5+c(4)x^4+c(3)x^3+c(2)x^2+c(1)x+c(0)" << clAqua
                            << clMaroon << 19;
    for (int i = 0; i < 6; ++i)
      QTest::addRow("Label%d", 10 + i)
          << QRect(280, 160 + 32 * i, 49, 24) << QStringLiteral("c(%1)=").arg(5 - i) << clAqua
          << clMaroon << 19;
    QTest::newRow("Label16") << QRect(48, 120, 504, 24)
                             << "[2] F(x)=c(5)senx+c(4)cosx+c(3)exp(c(2)x)+c(1)x+c(0)" << clAqua
                             << clMaroon << 19;
    QTest::newRow("Label17") << QRect(16, 184, 118, 24) << "Scegli [1]-[2]" << clSilver << clNavy
                             << 19;
  }
  void labels() {
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    QFETCH(int, characterHeight);
    auto* label = Control<QLabel>(*form_, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(label != nullptr);
    QCOMPARE(label->text(), caption);
    if (bounds.width() < 0) bounds.setWidth(QFontMetrics(label->font()).horizontalAdvance(caption));
    QCOMPARE(label->geometry(), bounds);
    QVERIFY(label->autoFillBackground());
    QCOMPARE(label->palette().color(label->backgroundRole()), background);
    QCOMPARE(label->palette().color(label->foregroundRole()), text);
    QCOMPARE(label->font().pixelSize(), characterHeight);
    QVERIFY(label->font().bold());
    QVERIFY(!label->font().underline());
    QCOMPARE(QFontInfo(label->font()).family(), QString::fromLatin1(kFallbackFace));
    QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    QVERIFY(label->alignment() & Qt::AlignLeft);
    // Opaque: a pixel beside the text shows the label's own colour.
    const QImage picture = label->grab().toImage();
    QCOMPARE(picture.pixelColor(picture.width() - 1, 0), background);
  }

  void editBoxes_data() {
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QColor>("background");  // invalid: clWindow
    QTest::addColumn<QColor>("text");
    QTest::newRow("Edit1") << QRect(48, 232, 65, 32) << clSilver << clMaroon;
    QTest::newRow("Edit2") << QRect(208, 368, 241, 32) << QColor() << clRed;
    QTest::newRow("Edit3") << QRect(208, 408, 73, 32) << QColor() << clMaroon;
    QTest::newRow("Edit5") << QRect(144, 232, 65, 32) << clSilver << clMaroon;
    QTest::newRow("Edit4") << QRect(328, 152, 65, 32) << clAqua << clMaroon;
    QTest::newRow("Edit7") << QRect(328, 184, 65, 32) << clAqua << clMaroon;
    QTest::newRow("Edit8") << QRect(328, 216, 65, 32) << clAqua << clMaroon;
    QTest::newRow("Edit9") << QRect(328, 248, 65, 32) << clAqua << clMaroon;
    QTest::newRow("Edit10") << QRect(328, 280, 65, 32) << clAqua << clMaroon;
    QTest::newRow("Edit11") << QRect(328, 312, 65, 32) << clAqua << clMaroon;
    QTest::newRow("Edit12") << QRect(136, 176, 33, 32) << clSilver << clNavy;
  }
  void editBoxes() {
    QFETCH(QRect, bounds);
    QFETCH(QColor, background);
    QFETCH(QColor, text);
    auto* edit = Control<QLineEdit>(*form_, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(edit != nullptr);
    QCOMPARE(edit->geometry(), bounds);
    QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Base), Resolved(background));
    QCOMPARE(edit->palette().color(QPalette::Active, QPalette::Text), text);
    QCOMPARE(edit->font().pixelSize(), 19);
    QVERIFY(edit->font().bold());
    QCOMPARE(QFontInfo(edit->font()).family(), QString::fromLatin1(kFallbackFace));
    QCOMPARE(edit->cursor().shape(), Qt::IBeamCursor);
    QVERIFY(edit->text().isEmpty());
    QVERIFY(!edit->isReadOnly());
    QVERIFY(edit->hasFrame());
    QCOMPARE(edit->maxLength(), QLineEdit().maxLength());  // the window sets no limit of its own
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    QCOMPARE(edit->focusPolicy(), Qt::StrongFocus);
  }

  void buttons_data() {
    QTest::addColumn<QRect>("bounds");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<int>("characterHeight");
    QTest::addColumn<bool>("underlined");
    QTest::addColumn<Qt::CursorShape>("cursor");
    QTest::newRow("Button1") << QRect(8, 472, 65, 33) << "ESCI" << clRed << 16 << true
                             << Qt::SplitHCursor;
    QTest::newRow("Button2") << QRect(24, 336, 73, 33) << "Calcola" << clMaroon << 19 << false
                             << Qt::WhatsThisCursor;
  }
  void buttons() {
    QFETCH(QRect, bounds);
    QFETCH(QString, caption);
    QFETCH(QColor, text);
    QFETCH(int, characterHeight);
    QFETCH(bool, underlined);
    QFETCH(Qt::CursorShape, cursor);
    auto* button = Control<QPushButton>(*form_, QString::fromLatin1(QTest::currentDataTag()));
    QVERIFY(button != nullptr);
    QCOMPARE(button->geometry(), bounds);
    QCOMPARE(button->text(), caption);
    QCOMPARE(button->palette().color(QPalette::Active, QPalette::ButtonText), text);
    QCOMPARE(button->palette().color(QPalette::Active, QPalette::Button),
             QApplication::palette().color(QPalette::Active, QPalette::Button));
    QCOMPARE(button->font().pixelSize(), characterHeight);
    QVERIFY(button->font().bold());
    QCOMPARE(button->font().underline(), underlined);
    QCOMPARE(button->cursor().shape(), cursor);
    QVERIFY(!button->autoDefault());
    QVERIFY(!button->isDefault());
    QVERIFY(button->shortcut().isEmpty());
  }

  void windowFrameAndClient() {
    QCOMPARE(form_->windowTitle(), QStringLiteral("Zerocorda"));
    QCOMPARE(form_->frameGeometry(), kForm1OuterFrame);
    QCOMPARE(form_->font().pixelSize(), 13);
    QCOMPARE(TextHeight(form_->font()), kDesignTextHeight);
    QCOMPARE(form_->palette().color(QPalette::WindowText), clMaroon);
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
    QCOMPARE(edit1, clSilver);
  }

  void tabOrder() {
    const QStringList expected = {"Edit1",  "Edit2",  "Button1", "Button2", "Edit3",
                                  "Edit5",  "Edit4",  "Edit7",   "Edit8",   "Edit9",
                                  "Edit10", "Edit11", "Edit12",  "Edit1"};
    QStringList chain = {"Edit1"};
    QWidget* widget = Control<QWidget>(*form_, QStringLiteral("Edit1"));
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
