// Windows: standard input, output and error switched from the C runtime's text mode to binary.
#include <fcntl.h>
#include <io.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>

#include "cli/standard_streams.h"

namespace zerocorda {

void UseBinaryStandardStreams() {
  for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

bool StandardOutput::IsOpen() {
  // -1: no such descriptor; -2: a descriptor with no stream behind it (a program without a
  // console started with no output).
  const std::intptr_t handle = _get_osfhandle(1);
  return handle != -1 && handle != -2;
}

}  // namespace zerocorda
