// zerocorda-cli when its standard streams fail: an answer that cannot be written, or input that
// cannot be read, is reported on standard error with exit code 1, never passed over as success;
// and batch stops at the first answer it could not write.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "spawn_cli.h"
#include "tests/support/named_rows.h"

namespace {

using zerocorda::testing_support::OpenTextFile;
using zerocorda::testing_support::PrintTo;
using zerocorda::testing_support::SpawnCli;
using zerocorda::testing_support::SpawnedRun;

constexpr const char* kSqrt2 = "--choice 1 --a 0 --b 2 --c2 1 --c0 -2";
constexpr const char* kFindZero =
    R"({"op":"find_zero","choice":1,"a":"00000000000000000000","b":"40008000000000000000",)"
    R"("c":["C0008000000000000000","00000000000000000000","3FFF8000000000000000",)"
    R"("00000000000000000000","00000000000000000000","00000000000000000000"]})"
    "\n";

// Many more requests than one read takes in, so that how far the input was read tells whether
// the run went on after its first failed write.
std::string ManyRequests() {
  std::string requests;
  while (requests.size() < 1024 * 1024) requests += kFindZero;
  return requests;
}

enum class Output { kFullDevice, kClosed, kPipeNobodyReads };

struct FailureRow {
  const char* name;
  const char* arguments;
  Output output;
  const char* err;
  bool isBatch = false;
};

class OutputFailure : public testing::TestWithParam<FailureRow> {};

TEST_P(OutputFailure, IsReportedWithExitCodeOne) {
  const FailureRow& row = GetParam();
  const std::string input = ManyRequests();
  const int in = OpenTextFile("requests.jsonl", input);
  ASSERT_GE(in, 0);
  int out = -1;
  if (row.output == Output::kFullDevice) out = open("/dev/full", O_WRONLY);
  if (row.output == Output::kPipeNobodyReads) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);  // the reader went away
    out = ends[1];
  }
  if (row.output != Output::kClosed) {
    ASSERT_GE(out, 0);
  }

  const SpawnedRun run = SpawnCli(row.arguments, in, out, /*ignoreSigpipe=*/true);
  const off_t inputRead = lseek(in, 0, SEEK_CUR);
  close(in);
  if (out >= 0) close(out);

  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, row.err);
  if (row.isBatch) {
    // It stopped at its first failed answer instead of computing the rest for nobody.
    EXPECT_LT(inputRead, static_cast<off_t>(input.size()));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cli, OutputFailure,
    testing::Values(
        FailureRow{"SolveToFullDevice", "solve --choice 1 --a 0 --b 2 --c2 1 --c0 -2",
                   Output::kFullDevice,
                   "Standard output could not be written: No space left on device.\n"},
        FailureRow{"TraceToFullDevice",
                   "solve --trace --json --a 0 --b 20000 --c2 1 --c0 -200000000",
                   Output::kFullDevice,
                   "Standard output could not be written: No space left on device.\n"},
        FailureRow{"BatchToFullDevice", "batch", Output::kFullDevice,
                   "Standard output could not be written: No space left on device.\n", true},
        FailureRow{"SolveToClosedOutput", "solve --choice 1 --a 0 --b 2 --c2 1 --c0 -2",
                   Output::kClosed, "Standard output could not be written: Bad file descriptor.\n"},
        FailureRow{"BatchToClosedOutput", "batch", Output::kClosed,
                   "Standard output could not be written: Bad file descriptor.\n", true},
        FailureRow{"HelpToFullDevice", "--help", Output::kFullDevice,
                   "Standard output could not be written: No space left on device.\n"},
        FailureRow{"SolveToPipeNobodyReads", "solve --choice 1 --a 0 --b 2 --c2 1 --c0 -2",
                   Output::kPipeNobodyReads,
                   "Standard output could not be written: Broken pipe.\n"},
        FailureRow{"BatchToPipeNobodyReads", "batch", Output::kPipeNobodyReads,
                   "Standard output could not be written: Broken pipe.\n", true}),
    zerocorda::testing_support::RowName());

TEST(InputFailure, BatchFromADirectoryIsAReadError) {
  const int in = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(in, 0);
  const int out = open("/dev/null", O_WRONLY);
  const SpawnedRun run = SpawnCli("batch", in, out);
  close(in);
  close(out);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "Standard input could not be read: Is a directory.\n");
}

TEST(InputFailure, BatchFromAClosedInputIsAReadError) {
  const int out = open("/dev/null", O_WRONLY);
  const SpawnedRun run = SpawnCli("batch", -1, out);
  close(out);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "Standard input could not be read: Bad file descriptor.\n");
}

// Without SIGPIPE ignored the program ends by it, as programs in a pipeline do.
TEST(OutputFailureWithSigpipe, EndsTheProgramBySignal) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  const SpawnedRun run = SpawnCli(std::string("solve ") + kSqrt2, -1, ends[1]);
  close(ends[1]);
  EXPECT_EQ(run.signal, SIGPIPE);
}

}  // namespace
