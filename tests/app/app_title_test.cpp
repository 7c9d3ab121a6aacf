// The application title from the program file's path, and the cut to a room of characters.
#include <QtTest>

#include "app/app_title.h"
#include "app/first_characters.h"

namespace zerocorda {

class AppTitleTest : public QObject {
  Q_OBJECT

 private slots:
  void deriveAppTitle_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("title");
    QTest::newRow("upper case, no extension") << "/opt/tools/SOLVER"
                                              << "Solver";
    QTest::newRow("cut at the first full stop, first letter kept lower") << "/opt/tools/root.finder"
                                                                         << "root";
    QTest::newRow("mixed case with extension") << "/opt/tools/MyCalc.Exe"
                                               << "Mycalc";
    QTest::newRow("full stop in a directory name") << "/opt/my.tools/Zerocorda"
                                                   << "Zerocorda";
    QTest::newRow("the installed program") << "/usr/bin/zerocorda"
                                           << "zerocorda";
    QTest::newRow("no directory") << "SOLVER"
                                  << "Solver";
    QTest::newRow("name that begins with a full stop") << "/opt/.SOLVER"
                                                       << "";
    QTest::newRow("path ending in a slash") << "/opt/tools/"
                                            << "";
    QTest::newRow("empty path") << ""
                                << "";
    QTest::newRow("letters outside ASCII lowercased too")
        << QString::fromUtf8("/opt/\u00c9QUAZIONE") << QString::fromUtf8("\u00c9quazione");
    // Only the first 255 characters of the path are read: here "/aaa...a/SOL".
    QTest::newRow("path beyond 255 characters") << "/" + QString(250, QLatin1Char('a')) + "/SOLVER"
                                                << "Sol";
  }
  void deriveAppTitle() {
    QFETCH(QString, path);
    QFETCH(QString, title);
    QCOMPARE(DeriveAppTitle(path), title);
  }

  void firstCharacters_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("expected");
    QTest::newRow("shorter than the room") << "abc" << 5 << "abc";
    QTest::newRow("exactly the room") << "abcde" << 5 << "abcde";
    QTest::newRow("cut") << "abcdef" << 5 << "abcde";
    QTest::newRow("a character beyond 16 bits counts once")
        << QString::fromUtf8("a\U0001D453bc") << 2 << QString::fromUtf8("a\U0001D453");
  }
  void firstCharacters() {
    QFETCH(QString, text);
    QFETCH(int, room);
    QFETCH(QString, expected);
    QCOMPARE(FirstCharacters(text, room), expected);
  }
};

}  // namespace zerocorda

QTEST_APPLESS_MAIN(zerocorda::AppTitleTest)
#include "app_title_test.moc"
