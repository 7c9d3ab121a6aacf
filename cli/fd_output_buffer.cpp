#include "cli/fd_output_buffer.h"

#include <unistd.h>

#include <cerrno>

namespace zerocorda {

namespace {
constexpr std::size_t kBufferBytes = 64 * 1024;
}  // namespace

FdOutputBuffer::FdOutputBuffer(int fd) : fd_(fd), buffer_(kBufferBytes) {
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

FdOutputBuffer::~FdOutputBuffer() {
  if (!closed_) WritePending();
}

bool FdOutputBuffer::WritePending() {
  const char* data = pbase();
  std::size_t size = static_cast<std::size_t>(pptr() - pbase());
  while (error_ == 0 && size > 0) {
    const ssize_t written = ::write(fd_, data, size);
    if (written < 0) {
      if (errno != EINTR) error_ = errno;
      continue;
    }
    data += written;
    size -= static_cast<std::size_t>(written);
  }
  // After a failure the put area stays empty, so that every further write fails at once.
  if (error_ == 0)
    setp(buffer_.data(), buffer_.data() + buffer_.size());
  else
    setp(nullptr, nullptr);
  return error_ == 0;
}

FdOutputBuffer::int_type FdOutputBuffer::overflow(int_type c) {
  if (closed_ || !WritePending()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int FdOutputBuffer::sync() {
  return !closed_ && WritePending() ? 0 : -1;
}

bool FdOutputBuffer::Close() {
  if (closed_) return error_ == 0;
  WritePending();
  closed_ = true;
  setp(nullptr, nullptr);
  if (::close(fd_) != 0 && error_ == 0 && errno != EINTR) error_ = errno;
  return error_ == 0;
}

}  // namespace zerocorda
