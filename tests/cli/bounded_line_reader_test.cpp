// BoundedLineReader: lines as std::getline gives them, but one longer than the bound is reported
// as too long and never held; a failed read is told apart from the end.
#include "cli/bounded_line_reader.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "tests/support/named_rows.h"

namespace {

using zerocorda::BoundedLineReader;
using zerocorda::testing_support::PrintTo;
using Result = BoundedLineReader::Result;

// Each line read, "<too long>" for a line past the bound, up to the end.
std::vector<std::string> ReadAll(const std::string& input, std::size_t bound) {
  const std::string path = testing::TempDir() + "line_reader_" + std::to_string(getpid()) + ".txt";
  FILE* file = std::fopen(path.c_str(), "wb");
  std::fwrite(input.data(), 1, input.size(), file);
  std::fclose(file);
  const int fd = open(path.c_str(), O_RDONLY);
  std::remove(path.c_str());
  BoundedLineReader reader(fd, bound);
  std::vector<std::string> lines;
  std::string line;
  for (Result result; (result = reader.Next(line)) != Result::kEnd;) {
    if (result == Result::kReadError) {
      lines.push_back("<read error>");
      break;
    }
    EXPECT_LE(line.size(), bound);
    lines.push_back(result == Result::kTooLong ? "<too long>" : line);
  }
  close(fd);
  return lines;
}

struct ReaderRow {
  const char* name;
  std::string input;
  std::size_t bound;
  std::vector<std::string> lines;
};

class LineReader : public testing::TestWithParam<ReaderRow> {};

TEST_P(LineReader, SplitsAsGetlineButBounded) {
  EXPECT_EQ(ReadAll(GetParam().input, GetParam().bound), GetParam().lines);
}

// The reader fills 64 KiB at a time: the long rows cross that boundary.
INSTANTIATE_TEST_SUITE_P(
    Cli, LineReader,
    testing::Values(
        ReaderRow{"Nothing", "", 8, {}}, ReaderRow{"EmptyLines", "\n\n", 8, {"", ""}},
        ReaderRow{"LastLineWithoutNewline", "ab\ncd", 8, {"ab", "cd"}},
        ReaderRow{"LineOfTheBound", "12345678\nx\n", 8, {"12345678", "x"}},
        ReaderRow{"LineOneLonger", "123456789\nx\n", 8, {"<too long>", "x"}},
        ReaderRow{"LastLineTooLong", "x\n123456789", 8, {"x", "<too long>"}},
        ReaderRow{"BytesKeptAsTheyAre", std::string("a\0b\r\n", 5), 8, {std::string("a\0b\r", 4)}},
        ReaderRow{"LongLineAcrossReads",
                  std::string(200000, 'a') + "\nb\n" + std::string(70000, 'c'),
                  70000,
                  {"<too long>", "b", std::string(70000, 'c')}},
        ReaderRow{"NewlineRightAfterARead",
                  std::string(65535, 'a') + "\n" + "b",
                  65535,
                  {std::string(65535, 'a'), "b"}}),
    zerocorda::testing_support::RowName());

TEST(LineReader, ReadErrorIsNotTheEnd) {
  const int fd = open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  BoundedLineReader reader(fd, 8);
  std::string line;
  EXPECT_EQ(reader.Next(line), Result::kReadError);
  EXPECT_EQ(reader.Error(), EISDIR);
  close(fd);
}

}  // namespace
