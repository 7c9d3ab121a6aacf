#include "cli/standard_streams.h"

#include <unistd.h>

#include <cstring>
#include <iostream>

namespace zerocorda {

StandardOutput::StandardOutput() : buffer_(STDOUT_FILENO), previous_(std::cout.rdbuf(&buffer_)) {}

StandardOutput::~StandardOutput() {
  std::cout.rdbuf(previous_);
}

bool StandardOutput::Finish(std::ostream& err) {
  std::cout.flush();
  if (buffer_.Close()) return true;
  ReportFailure(buffer_.Error(), err);
  return false;
}

void StandardOutput::ReportFailure(int error, std::ostream& err) {
  err << "Standard output could not be written: " << std::strerror(error) << ".\n";
}

void ReportInputFailure(int error, std::ostream& err) {
  err << "Standard input could not be read: " << std::strerror(error) << ".\n";
}

}  // namespace zerocorda
