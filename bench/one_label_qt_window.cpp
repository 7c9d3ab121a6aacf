// Beside the baseline of the window's start: the same plain Qt window with one label of text, to
// show what drawing any text at all costs (the plain window never loads a font).
#include <QApplication>
#include <QLabel>
#include <QWidget>

#include "ui/layout/form1_layout.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QWidget window;
  window.setWindowTitle(QStringLiteral("Zerocorda"));
  window.resize(zerocorda::kForm1Layout.width, zerocorda::kForm1Layout.height);
  QLabel label(QStringLiteral("Zero di una F(x) in [a,b]"), &window);
  label.move(10, 10);
  window.show();
  return application.exec();
}
