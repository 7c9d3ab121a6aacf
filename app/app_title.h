#pragma once
// The application title, derived from the program file's name.
#include <QString>

namespace zerocorda {

// The program file's path is read into room for 255 characters; the title has at most as many.
inline constexpr qsizetype kProgramPathRoom = 255;

// From the full path of the program file: cut to kProgramPathRoom characters, everything up to
// and including the last "/" removed, cut at the first "." (it and all after it removed), and
// every character after the first lowercased; the first keeps its case.
// "/opt/tools/SOLVER" gives "Solver", "/opt/tools/root.finder" gives "root".
QString DeriveAppTitle(const QString& programPath);

}  // namespace zerocorda
