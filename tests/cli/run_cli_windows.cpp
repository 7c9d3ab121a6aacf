// Windows: the CLI runs through cmd.exe. A program cannot be given a locale of its own there: it
// takes the system's, which the test run sets to one with "." as the mark (under wine, LC_ALL=C).
#include <gtest/gtest.h>
#include <process.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "run_cli.h"

namespace zerocorda::testing_support {

CliRun RunCli(const std::string& arguments, const std::string& input) {
  // ctest runs tests in parallel processes: each keeps its own files.
  const std::string prefix = ::testing::TempDir() + "cli_" + std::to_string(_getpid());
  const std::string errFile = prefix + "_stderr.txt";
  const std::string inFile = prefix + "_stdin.txt";
  // Binary files and pipe: the bytes are compared exactly, so no "\r\n" may come or go on the way.
  std::ofstream(inFile, std::ios::binary) << input;
  // cmd.exe /c removes the first and the last quote of a command that starts with one: the outer
  // pair is there for it to remove.
  const std::string command =
      "\"\"" ZEROCORDA_CLI "\" " + arguments + " <\"" + inFile + "\" 2>\"" + errFile + "\"\"";
  FILE* pipe = _popen(command.c_str(), "rb");
  std::string out;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  const int exitCode = _pclose(pipe);
  std::stringstream err;
  err << std::ifstream(errFile, std::ios::binary).rdbuf();
  std::remove(errFile.c_str());
  std::remove(inFile.c_str());
  return CliRun{exitCode, out, err.str()};
}

}  // namespace zerocorda::testing_support
