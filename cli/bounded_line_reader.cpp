#include "cli/bounded_line_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace zerocorda {

namespace {
constexpr std::size_t kReadBytes = 64 * 1024;
}  // namespace

BoundedLineReader::BoundedLineReader(int fd, std::size_t maxLineBytes)
    : fd_(fd), maxLineBytes_(maxLineBytes), buffer_(kReadBytes) {}

bool BoundedLineReader::Fill() {
  if (atEnd_ || error_ != 0) return false;
  for (;;) {
    const ssize_t got = ::read(fd_, buffer_.data(), buffer_.size());
    if (got > 0) {
      begin_ = 0;
      end_ = static_cast<std::size_t>(got);
      return true;
    }
    if (got == 0) {
      atEnd_ = true;
      return false;
    }
    if (errno != EINTR) {
      error_ = errno;
      return false;
    }
  }
}

BoundedLineReader::Result BoundedLineReader::Next(std::string& line) {
  line.clear();
  bool started = false, tooLong = false;
  for (;;) {
    if (begin_ == end_ && !Fill()) {
      if (error_ != 0) return Result::kReadError;
      if (!started) return Result::kEnd;
      break;
    }
    started = true;
    const char* const from = buffer_.data() + begin_;
    const char* const to = buffer_.data() + end_;
    const char* const newline = std::find(from, to, '\n');
    const std::size_t size = static_cast<std::size_t>(newline - from);
    if (!tooLong && line.size() + size > maxLineBytes_) {
      tooLong = true;
      line.clear();
    }
    if (!tooLong) line.append(from, size);
    begin_ += size;
    if (newline != to) {
      ++begin_;
      break;
    }
  }
  return tooLong ? Result::kTooLong : Result::kLine;
}

}  // namespace zerocorda
