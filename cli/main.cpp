// zerocorda-cli: the command-line companion of the Zerocorda window, on the same engine.
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "cli/batch_protocol.h"
#include "cli/bounded_line_reader.h"
#include "cli/command_line.h"
#include "cli/solve_command.h"
#include "cli/standard_streams.h"
#include "numeric/arithmetic/float_environment.h"
#include "numeric/text/number_text.h"

namespace {

using namespace zerocorda;

int RunStandardInputBatch(char localeMark) {
  BoundedLineReader in(STDIN_FILENO, kMaxRequestBytes);
  switch (RunBatch(in, std::cout, localeMark)) {
    case BatchEnd::kEndOfInput:
      return kExitFound;
    case BatchEnd::kReadFailed:
      ReportInputFailure(in.Error(), std::cerr);
      return kExitError;
    case BatchEnd::kWriteFailed:
      break;  // reported when the output is finished
  }
  return kExitError;
}

}  // namespace

int main(int argc, char** argv) {
  UseBinaryStandardStreams();
  ResetFloatEnvironment();
  LoadDecimalMark();
  if (!StandardOutput::IsOpen()) {
    StandardOutput::ReportFailure(EBADF, std::cerr);
    return kExitError;
  }
  StandardOutput output;
  const int exitCode =
      RunCommandLine(argc, argv, CommandLineIo{std::cout, std::cerr, RunStandardInputBatch, {}});
  return output.Finish(std::cerr) ? exitCode : kExitError;
}
