// FdOutputBuffer: what did not arrive is known, with its reason, by the time the stream is
// flushed or closed, and nothing more is written after it.
#include "cli/fd_output_buffer.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <ostream>
#include <string>

namespace {

using zerocorda::FdOutputBuffer;

TEST(FdOutputBuffer, WritesEverythingInOrder) {
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  {
    FdOutputBuffer buffer(ends[1]);
    std::ostream out(&buffer);
    for (int i = 0; i < 3; ++i) out << "line " << i << '\n';
    out << std::flush;
    EXPECT_TRUE(out);
    EXPECT_TRUE(buffer.Close());
    EXPECT_EQ(buffer.Error(), 0);
  }
  char text[64] = {};
  EXPECT_EQ(read(ends[0], text, sizeof text), 21);
  EXPECT_EQ(std::string(text), "line 0\nline 1\nline 2\n");
  close(ends[0]);
}

TEST(FdOutputBuffer, FullDeviceFailsAtTheFlush) {
  const int fd = open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  FdOutputBuffer buffer(fd);
  std::ostream out(&buffer);
  out << "X=1.4142135623731\n";
  EXPECT_TRUE(out) << "buffered, not yet written";
  out << std::flush;
  EXPECT_FALSE(out);
  EXPECT_EQ(buffer.Error(), ENOSPC);
  out.clear();
  out << "more" << std::flush;
  EXPECT_FALSE(out) << "every write after a failure fails";
  EXPECT_FALSE(buffer.Close());
  EXPECT_EQ(buffer.Error(), ENOSPC) << "the first failure is the one told";
}

TEST(FdOutputBuffer, FailureBeyondTheBufferIsSeenWhileWriting) {
  const int fd = open("/dev/full", O_WRONLY);
  ASSERT_GE(fd, 0);
  FdOutputBuffer buffer(fd);
  std::ostream out(&buffer);
  const std::string row(1000, 'x');
  for (int i = 0; i < 200 && out; ++i) out << row;
  EXPECT_FALSE(out);
  EXPECT_EQ(buffer.Error(), ENOSPC);
  buffer.Close();
}

TEST(FdOutputBuffer, ReaderGoneWithSigpipeIgnored) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "emscripten's pipes accept writes after their reader is gone";
#endif
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  close(ends[0]);
  const auto previous = std::signal(SIGPIPE, SIG_IGN);
  FdOutputBuffer buffer(ends[1]);
  std::ostream out(&buffer);
  out << "answer\n" << std::flush;
  std::signal(SIGPIPE, previous);
  EXPECT_FALSE(out);
  EXPECT_EQ(buffer.Error(), EPIPE);
  buffer.Close();
}

TEST(FdOutputBuffer, ClosedDescriptor) {
  FdOutputBuffer buffer(-1);
  std::ostream out(&buffer);
  out << "answer\n";
  EXPECT_FALSE(buffer.Close());
  EXPECT_EQ(buffer.Error(), EBADF);
}

}  // namespace
