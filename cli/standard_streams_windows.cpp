// Windows: standard input, output and error switched from the C runtime's text mode to binary.
#include <fcntl.h>
#include <io.h>

#include <cstdio>
#include <initializer_list>

#include "cli/standard_streams.h"

namespace zerocorda {

void UseBinaryStandardStreams() {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

}  // namespace zerocorda
