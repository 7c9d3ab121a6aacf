// The real error box: stop icon, one "OK" button, the caption, the text as plain text, modal to
// the application (the other windows take no input), and the previously active window active
// again afterwards.
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "app/qt_platform.h"

namespace zerocorda {

class QtMessageBoxTest : public QObject {
  Q_OBJECT

 private slots:
  void errorBox() {
    QWidget main;
    auto* button = new QPushButton(QStringLiteral("Calcola"), &main);
    main.show();
    QApplication::setActiveWindow(&main);
    QVERIFY(QTest::qWaitForWindowActive(&main));
    QSignalSpy clicks(button, &QPushButton::clicked);
    QTest::mouseClick(main.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      button->geometry().center());
    QCOMPARE(clicks.count(), 1);  // the click reaches the button while no box is open
    clicks.clear();

    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text, caption;
    QList<QAbstractButton*> buttons;
    Qt::WindowModality modality = Qt::NonModal;
    Qt::TextFormat format = Qt::AutoText;
    bool blocked = false;
    QTimer::singleShot(0, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      QVERIFY(box != nullptr);
      icon = box->icon();
      text = box->text();
      caption = box->windowTitle();
      buttons = box->buttons();
      modality = box->windowModality();
      format = box->textFormat();
      // Through the window system, where modality applies (a widget-level click would bypass it).
      QTest::mouseClick(main.windowHandle(), Qt::LeftButton, Qt::NoModifier,
                        button->geometry().center());
      blocked = clicks.isEmpty();
      box->button(QMessageBox::Ok)->click();
    });
    QtPlatform().ShowErrorBox(QStringLiteral("<b>'abc'</b> is not a valid floating point value."),
                              QStringLiteral("zerocorda"));
    QCOMPARE(icon, QMessageBox::Critical);
    QCOMPARE(text, QStringLiteral("<b>'abc'</b> is not a valid floating point value."));
    QCOMPARE(caption, QStringLiteral("zerocorda"));
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(modality, Qt::ApplicationModal);
    QCOMPARE(format, Qt::PlainText);
    QVERIFY(blocked);
    QTRY_COMPARE(QApplication::activeWindow(), &main);
  }
};

}  // namespace zerocorda

QTEST_MAIN(zerocorda::QtMessageBoxTest)
#include "qt_message_box_test.moc"
