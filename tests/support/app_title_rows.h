#pragma once
// The rows of the application title's derivation that hold on every platform: the Qt shell's
// test and the Windows shell's test both run them, each with its own directory separator in place
// of the "/" written here. Rows that depend on the platform's character set stay with each test.
#include <string>
#include <vector>

namespace zerocorda::testing_support {

struct AppTitleRow {
  std::string name;
  std::string path;  // "/" separates directories
  std::string title;
};

inline std::vector<AppTitleRow> AppTitleRows() {
  return {
      {"UpperCaseNoExtension", "/opt/tools/SOLVER", "Solver"},
      {"CutAtTheFirstFullStopFirstLetterKeptLower", "/opt/tools/root.finder", "root"},
      {"MixedCaseWithExtension", "/opt/tools/MyCalc.Exe", "Mycalc"},
      {"FullStopInADirectoryName", "/opt/my.tools/Zerocorda", "Zerocorda"},
      {"TheInstalledProgram", "/usr/bin/zerocorda.exe", "zerocorda"},
      {"NoDirectory", "SOLVER", "Solver"},
      {"NameThatBeginsWithAFullStop", "/opt/.SOLVER", ""},
      {"PathEndingInASeparator", "/opt/tools/", ""},
      {"EmptyPath", "", ""},
      // Only the first 255 characters of the path are read: here "/aaa...a/SOL".
      {"PathBeyond255Characters", "/" + std::string(250, 'a') + "/SOLVER", "Sol"},
  };
}

}  // namespace zerocorda::testing_support
