#pragma once
// `zerocorda-cli batch`: JSON Lines requests in, one JSON answer a line out
// (docs/batch-protocol.md).
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace zerocorda {

// The answer to one request line, or nothing for a blank line. Never throws: a line that is not a
// valid request answers {"request_error": "<why>"}. `localeMark` is the decimal mark used when a
// request names none.
std::optional<std::string> AnswerBatchLine(std::string_view line, char localeMark);

// Answers every line of `in` on `out`, flushing after each answer.
void RunBatch(std::istream& in, std::ostream& out, char localeMark);

}  // namespace zerocorda
