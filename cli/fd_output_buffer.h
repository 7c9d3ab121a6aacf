#pragma once
// An output stream buffer that writes to a file descriptor and remembers the first write that
// failed, so that output which never arrived is noticed instead of lost silently (a full disk, a
// closed descriptor, a reader that went away while SIGPIPE is ignored).
#include <streambuf>
#include <vector>

namespace zerocorda {

class FdOutputBuffer : public std::streambuf {
 public:
  explicit FdOutputBuffer(int fd);
  FdOutputBuffer(const FdOutputBuffer&) = delete;
  FdOutputBuffer& operator=(const FdOutputBuffer&) = delete;
  ~FdOutputBuffer() override;

  // The errno of the first write (or close) that failed; 0 while everything arrived. After a
  // failure nothing more is written, and every further write fails.
  int Error() const { return error_; }

  // Writes what is buffered and closes the descriptor, whose close may report a failure of its
  // own (some file systems report a failed write only then). False when anything failed.
  bool Close();

 protected:
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool WritePending();

  int fd_;
  int error_ = 0;
  bool closed_ = false;
  std::vector<char> buffer_;
};

}  // namespace zerocorda
