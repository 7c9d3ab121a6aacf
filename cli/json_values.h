#pragma once
// The JSON shapes shared by the CLI's answers: values, errors and boxes.
#include <functional>
#include <iosfwd>
#include <nlohmann/json.hpp>
#include <string>

#include "numeric/arithmetic/errors.h"
#include "numeric/arithmetic/ext_real.h"
#include "ui/calculate/text_boxes.h"

namespace zerocorda {

// {"hex": 20 hex digits, "decimal": 21 significant digits}
nlohmann::json ValueJson(ExtReal value);
// The same, written straight to `out` as DumpJson would write it.
void WriteValueJson(std::ostream& out, ExtReal value);

// {"class": ..., "message": ... (without a trailing period)}
nlohmann::json ErrorJson(const Exception& error);

// The eleven boxes under their protocol names (box_table.h): choice, a, b, c5..c0, x, cycles.
nlohmann::json BoxesJson(const TextBoxes& boxes);

// One line of JSON; bytes that are not UTF-8 are replaced rather than rejected.
std::string DumpJson(const nlohmann::json& json);

// Writes the object `members` with one more member, `name`, whose value `writeValue` writes
// straight to `out`, exactly as DumpJson would write the whole (members in key order), without
// holding that value. `members` must not hold `name`.
void WriteJsonObject(std::ostream& out, const nlohmann::json& members, const std::string& name,
                     const std::function<void(std::ostream&)>& writeValue);

}  // namespace zerocorda
