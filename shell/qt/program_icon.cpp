#include "shell/qt/program_icon.h"

#include <QPixmap>

namespace zerocorda {

namespace {
// The picture that draw_icon writes at build time, as XPM text.
#include "zerocorda.xpm"
}  // namespace

QIcon ProgramIcon() {
  return QIcon(QPixmap(zerocorda));
}

}  // namespace zerocorda
