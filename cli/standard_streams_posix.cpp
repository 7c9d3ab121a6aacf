// POSIX systems pass the standard streams' bytes through unchanged.
#include "cli/standard_streams.h"

namespace zerocorda {

void UseBinaryStandardStreams() {}

}  // namespace zerocorda
