// The arguments of `zerocorda-cli solve`, one a line, read and run as the program runs them,
// with its output kept in memory (its first megabyte) and the plot going nowhere (no file is
// written). It must end with one of its exit codes, say something on standard error for a usage
// error, print any JSON as one valid object on one line, and leave the environment and the
// decimal mark as found.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "cli/solve_command.h"
#include "numeric/arithmetic/float_environment.h"
#include "numeric/text/number_text.h"

using namespace zerocorda;

namespace {

constexpr std::size_t kMaxArguments = 64;
constexpr std::size_t kKeptBytes = 1 << 20;

// Keeps the first kKeptBytes of what is written and counts the rest: a trace of 100000 cycles
// writes tens of megabytes.
class KeepingSink : public std::streambuf {
 public:
  const std::string& Kept() const { return kept_; }
  bool Complete() const { return written_ == kept_.size(); }

 protected:
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    const std::size_t room = kKeptBytes - std::min(kKeptBytes, kept_.size());
    kept_.append(s, std::min(room, static_cast<std::size_t>(n)));
    written_ += static_cast<std::size_t>(n);
    return n;
  }
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    xsputn(&ch, 1);
    return c;
  }

 private:
  std::string kept_;
  std::size_t written_ = 0;
};

std::optional<std::string> PlotToNowhere(const PlotScene&, const std::string&) {
  return std::nullopt;
}

int NoBatch(char) {
  __builtin_trap();  // "solve" comes first: batch cannot be reached
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool environmentReady = (ResetFloatEnvironment(), SetDecimalMark('.'), true);
  (void)environmentReady;
  std::vector<std::string> arguments{"zerocorda-cli", "solve"};
  std::string_view rest(reinterpret_cast<const char*>(data), size);
  while (!rest.empty() && arguments.size() < kMaxArguments) {
    const std::size_t end = rest.find('\n');
    arguments.emplace_back(rest.substr(0, end));
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  }
  std::vector<const char*> argv;
  for (const std::string& argument : arguments) argv.push_back(argument.c_str());

  KeepingSink outSink;
  std::ostream out(&outSink);
  std::ostringstream err;
  const int exitCode = RunCommandLine(static_cast<int>(argv.size()), argv.data(),
                                      CommandLineIo{out, err, NoBatch, PlotToNowhere});

  if (exitCode < kExitFound || exitCode > kExitNotApplicable) __builtin_trap();
  if (exitCode == kExitUsage && err.str().empty()) __builtin_trap();
  const std::string& text = outSink.Kept();
  if (outSink.Complete() && !text.empty() && text.front() == '{') {
    if (text.back() != '\n' || text.find('\n') != text.size() - 1) __builtin_trap();
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) __builtin_trap();
  }
  if (StickyFaultFlags() != 0 || CurrentFaultMode() != FaultMode::kEachOperation) __builtin_trap();
  if (DecimalMark() != '.') __builtin_trap();
  return 0;
}
