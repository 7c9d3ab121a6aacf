#pragma once
// Runs zerocorda-cli as a program, as a newcomer would, and collects what it printed. The test
// program that includes this is built with ZEROCORDA_CLI, the command that starts the CLI.
#include <string>

namespace zerocorda::testing_support {

struct CliRun {
  int exitCode;
  std::string out, err;
};

// Runs the CLI with `arguments` (quoted with double quotes where needed, which the shells of both
// Linux and Windows read alike) and `input` on its standard input, with "." as the locale's
// decimal mark, and returns its exit code and the exact bytes it wrote to standard output and
// standard error.
CliRun RunCli(const std::string& arguments, const std::string& input = "");

}  // namespace zerocorda::testing_support
