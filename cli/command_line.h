#pragma once
// zerocorda-cli's command line: its commands and their options, read and run. What reaches
// outside the process (standard input, the plot's file) comes in through CommandLineIo, so the
// whole can also be run against a sink.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace zerocorda {

struct PlotScene;

struct CommandLineIo {
  std::ostream& out;
  std::ostream& err;
  // `batch`: answers the requests on standard input and returns the exit code.
  std::function<int(char localeMark)> runBatch;
  // `solve --plot FILE`: writes the plot; nothing on success, else why not. When empty, the
  // plot goes to its file (WritePlotFile).
  std::function<std::optional<std::string>(const PlotScene&, const std::string&)> writePlot;
};

// Reads the arguments (argv[0] the program's name) and runs the command they name; the exit
// code: kExitUsage for arguments it cannot read, whose message goes to `io.err`.
int RunCommandLine(int argc, const char* const* argv, const CommandLineIo& io);

}  // namespace zerocorda
