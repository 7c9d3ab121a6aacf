#pragma once
// The program's 32 x 32 icon, which the application gives its windows.
#include <QIcon>

namespace zerocorda {

// Read from the picture compiled into the program: no file and no image format plug-in is
// looked for, so the toolkit loads none of them at start-up.
QIcon ProgramIcon();

}  // namespace zerocorda
