#pragma once
// Runs zerocorda-cli with standard input and output of the test's choosing (a full device, a
// closed descriptor, a pipe nobody reads, a directory) and reports how it ended, what it said on
// standard error and its peak memory.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

extern char** environ;

// Under AddressSanitizer a peak resident set says nothing about the program: its shadow memory
// and quarantine dominate.
#if defined(__SANITIZE_ADDRESS__)
#define ZEROCORDA_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEROCORDA_UNDER_ASAN 1
#endif
#endif

namespace zerocorda::testing_support {

struct SpawnedRun {
  int exitCode = -1;  // -1 when it did not exit normally
  int signal = 0;     // the signal that ended it, if one did
  std::string err;
  // Its peak resident set. The kernel counts from what the process was started as: posix_spawn
  // shares this process's memory until the program starts, so this process's own peak is a
  // floor of the figure (a few MB, as long as a test holds nothing large while it spawns).
  long peakKilobytes = 0;
};

// `inFd` and `outFd` become the program's standard input and output (-1: closed). Through the
// shell, as `exec`, so that what is measured is the program itself, in the C locale. (posix_spawn,
// not fork: under qemu's user emulation, which runs the ARM64 build's tests, glibc's fork() never
// returns in the child.)
inline SpawnedRun SpawnCli(const std::string& arguments, int inFd, int outFd,
                           bool ignoreSigpipe = false) {
  const std::string errFile =
      ::testing::TempDir() + "spawn_cli_" + std::to_string(getpid()) + "_stderr.txt";
  const std::string command = "LC_ALL=C exec " ZEROCORDA_CLI " " + arguments;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  if (inFd >= 0)
    posix_spawn_file_actions_adddup2(&actions, inFd, 0);
  else
    posix_spawn_file_actions_addclose(&actions, 0);
  if (outFd >= 0)
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
  else
    posix_spawn_file_actions_addclose(&actions, 1);
  // An ignored signal stays ignored in the program; otherwise SIGPIPE is reset to its default.
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  if (!ignoreSigpipe) sigaddset(&defaults, SIGPIPE);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  struct sigaction ignore = {}, previous = {};
  ignore.sa_handler = SIG_IGN;
  if (ignoreSigpipe) sigaction(SIGPIPE, &ignore, &previous);

  const char* const argv[] = {"sh", "-c", command.c_str(), nullptr};
  pid_t pid = -1;
  const int spawned =
      posix_spawn(&pid, "/bin/sh", &actions, &attributes, const_cast<char* const*>(argv), environ);
  if (ignoreSigpipe) sigaction(SIGPIPE, &previous, nullptr);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);

  SpawnedRun run;
  int status = 0;
  rusage usage{};
  if (spawned != 0 || wait4(pid, &status, 0, &usage) != pid) return run;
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
