// The caps on a batch request line: a line longer than 1 MiB or nested deeper than 64 arrays
// and objects answers one request error and the run goes on with the next line; below the caps
// every line is read as before; and whatever comes, batch holds no more than a bounded amount.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "spawn_cli.h"
#include "tests/support/named_rows.h"

namespace {

using zerocorda::testing_support::OpenTextFile;
using zerocorda::testing_support::PrintTo;
using zerocorda::testing_support::SpawnCli;
using zerocorda::testing_support::SpawnedRun;

constexpr std::size_t kCap = std::size_t{1} << 20;
constexpr const char* kNext = R"({"op":"parse_int","text":"5"})";
constexpr const char* kNextAnswer = R"({"value":5})";
constexpr const char* kTooLong = R"({"request_error":"the line is longer than 1048576 bytes"})";
constexpr const char* kTooDeep =
    R"({"request_error":"arrays and objects nest deeper than 64 levels"})";

// {"op":"parse_int","text":"5"} with `levels` arrays nested under a key of no meaning.
std::string NestedRequest(std::size_t levels) {
  return R"({"op":"parse_int","text":"5","pad":)" + std::string(levels, '[') +
         std::string(levels, ']') + "}";
}

std::string PaddedTo(std::string line, std::size_t size) {
  line.resize(size, ' ');
  return line;
}

struct BatchRun {
  SpawnedRun run;
  std::vector<std::string> answers;
};

// Runs batch on the requests that `in` reads.
BatchRun RunBatchOn(int in) {
  const std::string answersPath =
      testing::TempDir() + "batch_caps_" + std::to_string(getpid()) + "_answers.jsonl";
  const int out = open(answersPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  BatchRun result{SpawnCli("batch", in, out), {}};
  close(in);
  close(out);
  std::ifstream answers(answersPath);
  for (std::string line; std::getline(answers, line);) result.answers.push_back(line);
  std::remove(answersPath.c_str());
  return result;
}

BatchRun RunBatch(const std::string& input) {
  return RunBatchOn(OpenTextFile("requests.jsonl", input));
}

struct CapRow {
  const char* name;
  std::string line;  // followed by a newline and kNext
  std::string answer;
};

class BatchCaps : public testing::TestWithParam<CapRow> {};

TEST_P(BatchCaps, AnswerTheLineThenGoOn) {
  const BatchRun batch = RunBatch(GetParam().line + "\n" + kNext + "\n");
  EXPECT_EQ(batch.run.exitCode, 0);
  EXPECT_EQ(batch.run.err, "");
  EXPECT_EQ(batch.answers, (std::vector<std::string>{GetParam().answer, kNextAnswer}));
}

INSTANTIATE_TEST_SUITE_P(
    Cli, BatchCaps,
    testing::Values(CapRow{"LineOfTheCapIsRead", PaddedTo(kNext, kCap), kNextAnswer},
                    CapRow{"LineOneByteLongerIsNot", PaddedTo(kNext, kCap + 1), kTooLong},
                    CapRow{"BlankLineLongerIsNot", std::string(kCap + 1, ' '), kTooLong},
                    CapRow{"FourMegabytesDeep",
                           std::string(2'000'000, '[') + std::string(2'000'000, ']'), kTooLong},
                    CapRow{"NestingOfTheCapIsRead", NestedRequest(63), kNextAnswer},
                    CapRow{"NestingOneDeeperIsNot", NestedRequest(64), kTooDeep},
                    CapRow{"UnclosedNestingIsCountedToo", "[[[[" + NestedRequest(61), kTooDeep},
                    CapRow{"BracketsInAStringDoNotNest",
                           R"({"op":"compare","left":"\")" + std::string(100, '[') +
                               R"(","right":"\\"})",
                           R"({"order":-1})"}),
    zerocorda::testing_support::RowName());

TEST(BatchCaps, LastLineWithoutNewlineLongerThanTheCap) {
  const BatchRun batch = RunBatch(std::string(kNext) + "\n" + std::string(kCap + 7, 'x'));
  EXPECT_EQ(batch.run.exitCode, 0);
  EXPECT_EQ(batch.answers, (std::vector<std::string>{kNextAnswer, kTooLong}));
}

// A line a few megabytes long, deep or wide, once took 100 to 160 MB; the reader holds at most a
// line of the cap, whose parse stays within a few tens of MB.
TEST(BatchCaps, PeakMemoryStaysBounded) {
#ifdef ZEROCORDA_UNDER_ASAN
  GTEST_SKIP() << "AddressSanitizer's shadow memory and quarantine make the peak meaningless";
#endif
  // The input goes to its file piece by piece: the program's peak counts from this process's.
  const std::string path =
      testing::TempDir() + "batch_caps_" + std::to_string(getpid()) + "_large.jsonl";
  {
    std::ofstream large(path, std::ios::binary);
    for (int i = 0; i < 2000; ++i) large << std::string(1000, '[');
    large << "\n[";
    for (int i = 0; i < 300000; ++i) large << "[[1,[2]],[3]],";
    large << "[]]\n";
    for (int i = 0; i < 20000; ++i) large << std::string(1000, ' ');
    large << "\n" << kNext << "\n";
  }
  const int in = open(path.c_str(), O_RDONLY);
  std::remove(path.c_str());
  const BatchRun batch = RunBatchOn(in);
  EXPECT_EQ(batch.answers, (std::vector<std::string>{kTooLong, kTooLong, kTooLong, kNextAnswer}));
  EXPECT_LT(batch.run.peakKilobytes, 64 * 1024);
}

}  // namespace
