// The window's keyboard: the first tab stop focused, Tab and Shift+Tab through the thirteen stops,
// arrows on the buttons and in the boxes, Enter on a button, keys that must do nothing, and keys
// that must not scroll the form.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QtTest>
#include <utility>

#include "tests/support/fake_form_host.h"
#include "ui/window/tform1.h"

namespace zerocorda {

namespace {

QString FocusName() {
  const QWidget* focus = QApplication::focusWidget();
  return focus != nullptr ? focus->objectName() : QString();
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private:
  FakeFormHost host_;
  std::unique_ptr<TForm1> form_;

  QWidget* Control(const QString& name) const { return form_->findChild<QWidget*>(name); }
  QPushButton* Button(const QString& name) const { return form_->findChild<QPushButton*>(name); }
  QLineEdit* Edit(const char* name) const {
    return form_->findChild<QLineEdit*>(QString::fromLatin1(name));
  }
  void Focus(const QString& name) {
    Control(name)->setFocus(Qt::OtherFocusReason);
    QTRY_COMPARE(FocusName(), name);
  }

 private slots:
  void init() {
    host_ = FakeFormHost();
    form_ = std::make_unique<TForm1>(host_, ScreenMetrics{});
    form_->show();
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
  }
  void cleanup() { form_.reset(); }

  void firstTabStopHasFocusAtStart() { QTRY_COMPARE(FocusName(), QStringLiteral("Edit1")); }

  void tabAndShiftTabWrap_data() {
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<QStringList>("visited");
    QTest::newRow("Tab") << Qt::KeyboardModifiers()
                         << QStringList{"Edit2",  "Button1", "Button2", "Edit3", "Edit5",
                                        "Edit4",  "Edit7",   "Edit8",   "Edit9", "Edit10",
                                        "Edit11", "Edit12",  "Edit1"};
    QTest::newRow("Shift+Tab") << Qt::KeyboardModifiers(Qt::ShiftModifier)
                               << QStringList{"Edit12",  "Edit11", "Edit10", "Edit9", "Edit8",
                                              "Edit7",   "Edit4",  "Edit5",  "Edit3", "Button2",
                                              "Button1", "Edit2",  "Edit1"};
  }
  void tabAndShiftTabWrap() {
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(QStringList, visited);
    Focus(QStringLiteral("Edit1"));
    QStringList seen;
    for (qsizetype i = 0; i < visited.size(); ++i) {
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, modifiers);
      seen << FocusName();
    }
    QCOMPARE(seen, visited);
  }

  void arrowsOnButtonsMoveFocus_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Right on ESCI") << "Button1" << int(Qt::Key_Right) << "Button2";
    QTest::newRow("Down on ESCI") << "Button1" << int(Qt::Key_Down) << "Button2";
    QTest::newRow("Left on ESCI") << "Button1" << int(Qt::Key_Left) << "Edit2";
    QTest::newRow("Up on ESCI") << "Button1" << int(Qt::Key_Up) << "Edit2";
    QTest::newRow("Right on Calcola") << "Button2" << int(Qt::Key_Right) << "Edit3";
    QTest::newRow("Up on Calcola") << "Button2" << int(Qt::Key_Up) << "Button1";
    QTest::newRow("Left in an edit box moves the caret") << "Edit2" << int(Qt::Key_Left) << "Edit2";
    QTest::newRow("Down in an edit box") << "Edit2" << int(Qt::Key_Down) << "Edit2";
  }
  void arrowsOnButtonsMoveFocus() {
    QFETCH(QString, start);
    QFETCH(int, key);
    QFETCH(QString, expected);
    Focus(start);
    QTest::keyClick(Control(start), Qt::Key(key));
    QCOMPARE(FocusName(), expected);
  }

  // A single-line box takes Up as Left and Down as Right, modifiers and all.
  void upAndDownMoveTheCaret_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("sameAs");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Up") << int(Qt::Key_Up) << int(Qt::Key_Left) << Qt::KeyboardModifiers();
    QTest::newRow("Down") << int(Qt::Key_Down) << int(Qt::Key_Right) << Qt::KeyboardModifiers();
    QTest::newRow("Shift+Up selects")
        << int(Qt::Key_Up) << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Shift+Down selects")
        << int(Qt::Key_Down) << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+Up by a word")
        << int(Qt::Key_Up) << int(Qt::Key_Left) << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Ctrl+Down by a word")
        << int(Qt::Key_Down) << int(Qt::Key_Right) << Qt::KeyboardModifiers(Qt::ControlModifier);
  }
  void upAndDownMoveTheCaret() {
    QFETCH(int, key);
    QFETCH(int, sameAs);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QLineEdit* edit = Edit("Edit1");
    Focus(QStringLiteral("Edit1"));
    const auto press = [&](int pressed) {
      edit->setText(QStringLiteral("12.5 e 7"));
      edit->setCursorPosition(4);
      QTest::keyClick(edit, Qt::Key(pressed), modifiers);
      return std::pair{edit->cursorPosition(), edit->selectedText()};
    };
    const auto moved = press(key);
    QVERIFY(moved.first != 4);
    QCOMPARE(moved, press(sameAs));
    QCOMPARE(FocusName(), QStringLiteral("Edit1"));
  }

  // With scroll bars, keys that no control takes do not scroll the form.
  void keysDoNotScrollTheForm_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Up in a box") << "Edit9" << int(Qt::Key_Up);
    QTest::newRow("Down in a box") << "Edit9" << int(Qt::Key_Down);
    QTest::newRow("PageUp in a box") << "Edit9" << int(Qt::Key_PageUp);
    QTest::newRow("PageDown in a box") << "Edit9" << int(Qt::Key_PageDown);
    QTest::newRow("PageUp on a button") << "Button2" << int(Qt::Key_PageUp);
    QTest::newRow("PageDown on a button") << "Button2" << int(Qt::Key_PageDown);
  }
  void keysDoNotScrollTheForm() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    auto* scroll = form_->findChild<QScrollArea*>(QStringLiteral("clientScroll"));
    form_->resize(300, 250);
    QTRY_VERIFY(scroll->verticalScrollBar()->isVisible());
    QVERIFY(scroll->horizontalScrollBar()->isVisible());
    Focus(focus);
    for (QScrollBar* bar : {scroll->horizontalScrollBar(), scroll->verticalScrollBar()})
      bar->setValue(bar->maximum() / 2);
    const QPoint before(scroll->horizontalScrollBar()->value(),
                        scroll->verticalScrollBar()->value());
    QVERIFY(before.x() > 0 && before.y() > 0);
    QTest::keyClick(Control(focus), Qt::Key(key));
    QCOMPARE(QPoint(scroll->horizontalScrollBar()->value(), scroll->verticalScrollBar()->value()),
             before);
    QCOMPARE(FocusName(), focus);
  }

  // Entering a box from the keyboard selects its whole text (so typing replaces it).
  void tabIntoBoxSelectsItsText() {
    Edit("Edit2")->setText(QStringLiteral("1.5"));
    Focus(QStringLiteral("Edit1"));
    QTest::keyClick(Edit("Edit1"), Qt::Key_Tab);
    QCOMPARE(Edit("Edit2")->selectedText(), QStringLiteral("1.5"));
    QTest::keyClicks(Edit("Edit2"), QStringLiteral("7"));
    QCOMPARE(Edit("Edit2")->text(), QStringLiteral("7"));
  }

  void selectionHiddenWithoutFocus() {
    Edit("Edit2")->setText(QStringLiteral("abc"));
    Focus(QStringLiteral("Edit1"));
    QTest::keyClick(Edit("Edit1"), Qt::Key_Tab);
    QVERIFY(Edit("Edit2")->hasSelectedText());
    QTest::keyClick(Edit("Edit2"), Qt::Key_Tab);
    QVERIFY(!Edit("Edit2")->hasSelectedText());
    // In an inactive window a remaining selection is painted as plain text.
    const QPalette palette = Edit("Edit2")->palette();
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::Highlight),
             palette.color(QPalette::Inactive, QPalette::Base));
    QCOMPARE(palette.color(QPalette::Inactive, QPalette::HighlightedText),
             palette.color(QPalette::Inactive, QPalette::Text));
  }

  void enterOnButtonClicksIt_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::newRow("Return on ESCI") << "Button1" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter on ESCI") << "Button1" << int(Qt::Key_Enter);
    QTest::newRow("Return on Calcola") << "Button2" << int(Qt::Key_Return);
    QTest::newRow("keypad Enter on Calcola") << "Button2" << int(Qt::Key_Enter);
  }
  void enterOnButtonClicksIt() {
    QFETCH(QString, button);
    QFETCH(int, key);
    Focus(button);
    QSignalSpy clicks(Button(button), &QPushButton::clicked);
    QTest::keyClick(Control(button), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(clicks.count(), 1);
    if (button == QStringLiteral("Button1")) {
      QCOMPARE(host_.quitRequests, 1);
    } else {
      // Calcola on a fresh window: the choice becomes "1" and the command runs to its end.
      QCOMPARE(Edit("Edit12")->text(), QStringLiteral("1"));
      QCOMPARE(host_.quitRequests, 0);
    }
  }

  // No default or cancel button: nothing is clicked, nothing changes.
  void keysThatClickNothing_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("key");
    QTest::newRow("Return in Edit1") << "Edit1" << int(Qt::Key_Return);
    QTest::newRow("Enter in Edit12") << "Edit12" << int(Qt::Key_Enter);
    QTest::newRow("Escape in Edit1") << "Edit1" << int(Qt::Key_Escape);
    QTest::newRow("Escape on Calcola") << "Button2" << int(Qt::Key_Escape);
  }
  void keysThatClickNothing() {
    QFETCH(QString, focus);
    QFETCH(int, key);
    Focus(focus);
    QSignalSpy calcola(Button(QStringLiteral("Button2")), &QPushButton::clicked);
    QSignalSpy esci(Button(QStringLiteral("Button1")), &QPushButton::clicked);
    QTest::keyClick(Control(focus), Qt::Key(key));
    QCOMPARE(calcola.count(), 0);
    QCOMPARE(esci.count(), 0);
    QCOMPARE(host_.quitRequests, 0);
    QVERIFY(Edit("Edit12")->text().isEmpty());
    QCOMPARE(FocusName(), focus);
  }
};

}  // namespace zerocorda

QTEST_MAIN(zerocorda::KeyboardTest)
#include "keyboard_test.moc"
