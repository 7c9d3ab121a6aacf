// POSIX systems pass the standard streams' bytes through unchanged.
#include <fcntl.h>
#include <unistd.h>

#include "cli/standard_streams.h"

namespace zerocorda {

void UseBinaryStandardStreams() {}

bool StandardOutput::IsOpen() {
  return ::fcntl(STDOUT_FILENO, F_GETFD) != -1;
}

}  // namespace zerocorda
