// Reporting an error that escaped an event handler: the box's text and caption, the silent
// EAbort, the mouse grab released first, and the catch around a handler.
#include <QtTest>
#include <new>
#include <stdexcept>

#include "app/error_reporting.h"
#include "tests/support/fake_platform.h"

namespace zerocorda {

namespace {

class EAbortKind : public EAbort {
 public:
  EAbortKind() : EAbort("derived") {}
};

}  // namespace

class ErrorReportingTest : public QObject {
  Q_OBJECT

 private slots:
  void boxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("conversion error") << "'abc' is not a valid floating point value"
                                      << "'abc' is not a valid floating point value.";
    QTest::newRow("invalid operation") << "Invalid floating point operation"
                                       << "Invalid floating point operation.";
    QTest::newRow("already ending with a period") << "Done."
                                                  << "Done..";
    QTest::newRow("empty message") << ""
                                   << ".";
    QTest::newRow("text beyond ASCII")
        << QString::fromUtf8("'N\u00b0' x") << QString::fromUtf8("'N\u00b0' x.");
  }
  void boxText() {
    QFETCH(QString, message);
    QFETCH(QString, text);
    FakePlatform platform;
    ReportError(platform, QStringLiteral("Solver"), nullptr,
                Exception("EConvertError", message.toStdString()));
    QCOMPARE(platform.boxes.size(), size_t{1});
    QCOMPARE(platform.boxes[0].text, text);
    QCOMPARE(platform.boxes[0].caption, QStringLiteral("Solver"));
  }

  void abortIsSilent_data() {
    QTest::addColumn<bool>("derived");
    QTest::newRow("EAbort") << false;
    QTest::newRow("a class derived from EAbort") << true;
  }
  void abortIsSilent() {
    QFETCH(bool, derived);
    FakePlatform platform;
    if (derived)
      ReportError(platform, QStringLiteral("Solver"), nullptr, EAbortKind());
    else
      ReportError(platform, QStringLiteral("Solver"), nullptr, EAbort());
    QVERIFY(platform.boxes.empty());
  }

  void mouseGrabReleasedBeforeTheBox() {
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.grabMouse();
    QCOMPARE(QWidget::mouseGrabber(), &window);
    FakePlatform platform;
    ReportError(platform, QStringLiteral("Solver"), nullptr, EInvalidOp());
    QCOMPARE(platform.boxes.size(), size_t{1});
    QCOMPARE(platform.boxes[0].mouseGrabber, nullptr);
  }

  void runGuarded_data() {
    QTest::addColumn<int>("thrown");  // 0 nothing, 1 EOverflow, 2 runtime_error, 3 bad_alloc, 4 int
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("message");
    QTest::newRow("nothing thrown") << 0 << ""
                                    << "";
    QTest::newRow("one of the program's errors") << 1 << "EOverflow"
                                                 << "Floating point overflow";
    QTest::newRow("a standard library error") << 2 << "Exception"
                                              << "boom";
    QTest::newRow("out of memory") << 3 << "EOutOfMemory"
                                   << "Out of memory";
    QTest::newRow("not an exception class") << 4 << "Exception"
                                            << "Unknown error";
  }
  void runGuarded() {
    QFETCH(int, thrown);
    QFETCH(QString, className);
    QFETCH(QString, message);
    QStringList reported;
    bool finished = false;
    CatchEveryError(
        [&] {
          if (thrown == 1) throw EOverflow();
          if (thrown == 2) throw std::runtime_error("boom");
          if (thrown == 3) throw std::bad_alloc();
          if (thrown == 4) throw 42;
          finished = true;
        },
        [&](const Exception& error) {
          reported << QString::fromStdString(error.ClassName())
                   << QString::fromStdString(error.Message());
        });
    if (thrown == 0) {
      QVERIFY(finished);
      QVERIFY(reported.isEmpty());
    } else {
      QVERIFY(!finished);
      QCOMPARE(reported, (QStringList{className, message}));
    }
  }
};

}  // namespace zerocorda

QTEST_MAIN(zerocorda::ErrorReportingTest)
#include "error_reporting_test.moc"
