// The window's geometry after creation belongs to the window manager and the user: maximised or
// full screen it covers the screen, and restored it comes back where the user last had it, even
// when the window manager's frame changes its margins on the way (as full screen does here).
#include <QScreen>
#include <QtTest>

#include "tests/support/fake_form_host.h"
#include "ui/window/tform1.h"

namespace zerocorda {

class WindowGeometryTest : public QObject {
  Q_OBJECT

 private slots:
  void placedOnceThenOwnedByTheUser_data() {
    QTest::addColumn<bool>("userMovesFirst");
    QTest::addColumn<Qt::WindowState>("state");
    QTest::newRow("maximised and restored") << false << Qt::WindowMaximized;
    QTest::newRow("full screen and restored (the frame's margins change)")
        << false << Qt::WindowFullScreen;
    QTest::newRow("moved and resized, then maximised and restored") << true << Qt::WindowMaximized;
    QTest::newRow("moved and resized, then full screen and restored")
        << true << Qt::WindowFullScreen;
  }
  void placedOnceThenOwnedByTheUser() {
    QFETCH(bool, userMovesFirst);
    QFETCH(Qt::WindowState, state);
    FakeFormHost host;
    TForm1 form(host, ScreenMetrics{});
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QTRY_COMPARE(form.frameGeometry(), kForm1OuterFrame);

    QRect normal = kForm1OuterFrame;
    if (userMovesFirst) {
      form.move(40, 30);
      form.resize(420, 300);
      QTRY_COMPARE(form.frameGeometry().topLeft(), QPoint(40, 30));
      QTRY_COMPARE(form.size(), QSize(420, 300));
      normal = form.frameGeometry();
    }

    form.setWindowState(state);
    const QRect screen = state == Qt::WindowFullScreen ? form.screen()->geometry()
                                                       : form.screen()->availableGeometry();
    QTRY_COMPARE(form.frameGeometry(), screen);
    QTest::qWait(50);  // a refit would come from the events that the change queued
    QCOMPARE(form.frameGeometry(), screen);

    form.setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(form.frameGeometry(), normal);
    QTest::qWait(50);
    QCOMPARE(form.frameGeometry(), normal);
  }
};

}  // namespace zerocorda

QTEST_MAIN(zerocorda::WindowGeometryTest)
#include "window_geometry_test.moc"
