#pragma once
// The program's own standard output, and what it says when a standard stream fails: every
// answer either reaches its reader or the failure is reported with exit code 1.
#include <iosfwd>
#include <streambuf>

#include "cli/fd_output_buffer.h"

namespace zerocorda {

// While it lives, std::cout writes to file descriptor 1 through an FdOutputBuffer.
class StandardOutput {
 public:
  StandardOutput();
  StandardOutput(const StandardOutput&) = delete;
  StandardOutput& operator=(const StandardOutput&) = delete;
  ~StandardOutput();

  // Whether file descriptor 1 is open at all. A program started with it closed would hand that
  // number to the next file it opens (a plot), and write its answers there.
  static bool IsOpen();

  // Writes what is left and closes the output; false, after the one-line message on `err`, when
  // anything written did not arrive.
  bool Finish(std::ostream& err);

  // The one-line message for output that did not arrive; `error` is the errno of the failure.
  static void ReportFailure(int error, std::ostream& err);

 private:
  FdOutputBuffer buffer_;
  std::streambuf* previous_;
};

// Call first in main. On Windows the C runtime would otherwise write "\n" as "\r\n" and end
// reading at a Ctrl+Z byte; so the batch answers and the printed texts are the same bytes as on
// Linux. Elsewhere the streams are like that already.
void UseBinaryStandardStreams();

// The one-line message for standard input that could not be read; `error` is the errno.
void ReportInputFailure(int error, std::ostream& err);

}  // namespace zerocorda
