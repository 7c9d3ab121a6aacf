#pragma once
// The lines of a file descriptor, none kept longer than a bound: a longer line is read to its end
// and dropped as it goes, so a reader never holds more than the bound of one line, whatever comes.
#include <cstddef>
#include <string>
#include <vector>

namespace zerocorda {

class BoundedLineReader {
 public:
  enum class Result {
    kLine,       // `line` holds the next line, without its newline
    kTooLong,    // the next line was longer than the bound; `line` is empty
    kEnd,        // no more lines
    kReadError,  // reading failed (Error() says why); a line it cut short is dropped
  };

  // Lines of at most `maxLineBytes` bytes, the newline not counted.
  BoundedLineReader(int fd, std::size_t maxLineBytes);

  // A last line without a newline counts as a line, as for std::getline.
  Result Next(std::string& line);

  // The errno of the failed read, after kReadError.
  int Error() const { return error_; }

 private:
  bool Fill();

  int fd_;
  std::size_t maxLineBytes_;
  std::vector<char> buffer_;
  std::size_t begin_ = 0, end_ = 0;
  bool atEnd_ = false;
  int error_ = 0;
};

}  // namespace zerocorda
