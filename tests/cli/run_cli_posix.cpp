// POSIX: the CLI runs through the shell with its own locale cleared, so "." is the mark.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "run_cli.h"

namespace zerocorda::testing_support {

CliRun RunCli(const std::string& arguments, const std::string& input) {
  // ctest runs tests in parallel processes: each keeps its own files.
  const std::string prefix = ::testing::TempDir() + "cli_" + std::to_string(getpid());
  const std::string errFile = prefix + "_stderr.txt";
  const std::string inFile = prefix + "_stdin.txt";
  std::ofstream(inFile) << input;
  const std::string command =
      "LC_ALL=C " ZEROCORDA_CLI " " + arguments + " <" + inFile + " 2>" + errFile;
  FILE* pipe = popen(command.c_str(), "r");
  std::string out;
  std::array<char, 4096> buffer;
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) out.append(buffer.data(), n);
  const int status = pclose(pipe);
  std::stringstream err;
  err << std::ifstream(errFile).rdbuf();
  std::remove(errFile.c_str());
  std::remove(inFile.c_str());
  return CliRun{WEXITSTATUS(status), out, err.str()};
}

}  // namespace zerocorda::testing_support
