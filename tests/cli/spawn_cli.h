#pragma once
// Runs zerocorda-cli with standard input and output of the test's choosing (a full device, a
// closed descriptor, a pipe nobody reads, a directory) and reports how it ended, what it said on
// standard error and its peak memory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace zerocorda::testing_support {

struct SpawnedRun {
  int exitCode = -1;  // -1 when it did not exit normally
  int signal = 0;     // the signal that ended it, if one did
  std::string err;
  long peakKilobytes = 0;  // its peak resident set
};

// `inFd` and `outFd` become the program's standard input and output (-1: closed). Through the
// shell, as `exec`, so that what is measured is the program itself, in the C locale.
inline SpawnedRun SpawnCli(const std::string& arguments, int inFd, int outFd,
                           bool ignoreSigpipe = false) {
  const std::string errFile =
      ::testing::TempDir() + "spawn_cli_" + std::to_string(getpid()) + "_stderr.txt";
  const std::string command = "LC_ALL=C exec " ZEROCORDA_CLI " " + arguments;
  const pid_t pid = fork();
  if (pid == 0) {
    if (ignoreSigpipe) std::signal(SIGPIPE, SIG_IGN);
    const int errFd = open(errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (errFd < 0 || dup2(errFd, 2) < 0) _exit(125);
    if (errFd != 2) close(errFd);
    if (inFd >= 0 ? dup2(inFd, 0) < 0 : close(0) != 0) _exit(125);
    if (outFd >= 0 ? dup2(outFd, 1) < 0 : close(1) != 0) _exit(125);
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  SpawnedRun run;
  int status = 0;
  rusage usage{};
  if (pid < 0 || wait4(pid, &status, 0, &usage) != pid) return run;
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
  run.peakKilobytes = usage.ru_maxrss;
  std::stringstream err;
  err << std::ifstream(errFile).rdbuf();
  run.err = err.str();
  std::remove(errFile.c_str());
  return run;
}

// A file of the test's own holding `text`, open for reading at its start; -1 on failure.
inline int OpenTextFile(const std::string& name, const std::string& text) {
  const std::string path =
      ::testing::TempDir() + "spawn_cli_" + std::to_string(getpid()) + "_" + name;
  std::ofstream(path, std::ios::binary) << text;
  const int fd = open(path.c_str(), O_RDONLY);
  std::remove(path.c_str());  // gone when the descriptor closes
  return fd;
}

}  // namespace zerocorda::testing_support
