// The icon the application gives its windows: one 32 x 32 picture, pixel for pixel the one drawn
// from the icon's geometry, transparent outside the picture's frame.
#include <QGuiApplication>
#include <QtTest>

#include "shell/common/icon/pixel_icon.h"
#include "shell/qt/icon/painted_icon.h"
#include "shell/qt/program_icon.h"

namespace zerocorda {

class ProgramIconTest : public QObject {
  Q_OBJECT

 private slots:
  void oneSizeOnly() { QCOMPARE(ProgramIcon().availableSizes(), QList<QSize>{QSize(32, 32)}); }

  void everyPixelAsDrawn() {
    const QImage image =
        ProgramIcon().pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.size(), QSize(icon::kGrid, icon::kGrid));
    const icon::Pixels pixels = icon::DrawPixels();
    int transparent = 0;
    for (int row = 0; row < icon::kGrid; ++row)
      for (int col = 0; col < icon::kGrid; ++col) {
        const QRgb expected = icon::PaletteColour(pixels[row][col]).rgba();
        if (qAlpha(expected) == 0) {
          ++transparent;
          QVERIFY2(qAlpha(image.pixel(col, row)) == 0,
                   qPrintable(QStringLiteral("pixel %1, %2 opaque").arg(col).arg(row)));
        } else {
          QVERIFY2(image.pixel(col, row) == expected,
                   qPrintable(QStringLiteral("pixel %1, %2: %3 instead of %4")
                                  .arg(col)
                                  .arg(row)
                                  .arg(image.pixel(col, row), 8, 16)
                                  .arg(expected, 8, 16)));
        }
      }
    // The picture has both: its frame's inside and a clear margin around it.
    QVERIFY(transparent > 0);
    QVERIFY(transparent < icon::kGrid * icon::kGrid);
  }
};

}  // namespace zerocorda

QTEST_MAIN(zerocorda::ProgramIconTest)
#include "program_icon_test.moc"
