#pragma once
// The JSON shapes shared by the CLI's answers: values, errors and boxes.
#include <nlohmann/json.hpp>
#include <string>

#include "numeric/errors.h"
#include "numeric/ext_real.h"
#include "ui/text_boxes.h"

namespace zerocorda {

// {"hex": 20 hex digits, "decimal": 21 significant digits}
nlohmann::json ValueJson(ExtReal value);

// {"class": ..., "message": ... (without a trailing period)}
nlohmann::json ErrorJson(const Exception& error);

// The eleven boxes under the protocol's names: choice, a, b, c5..c0, x, cycles.
nlohmann::json BoxesJson(const TextBoxes& boxes);
const char* ProtocolBoxName(Box box);

// One line of JSON; bytes that are not UTF-8 are replaced rather than rejected.
std::string DumpJson(const nlohmann::json& json);

}  // namespace zerocorda
