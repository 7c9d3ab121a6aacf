#include "cli/json_values.h"

#include "cli/hex_bits.h"
#include "cli/long_decimal.h"

namespace zerocorda {

nlohmann::json ValueJson(ExtReal value) {
  return {{"hex", ToHexBits(value)}, {"decimal", LongDecimal(value)}};
}

nlohmann::json ErrorJson(const Exception& error) {
  return {{"class", error.ClassName()}, {"message", error.Message()}};
}

nlohmann::json BoxesJson(const TextBoxes& boxes) {
  nlohmann::json json = nlohmann::json::object();
  for (const BoxInfo& info : kBoxTable) json[std::string(info.protocolName)] = boxes.Text(info.box);
  return json;
}

std::string DumpJson(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zerocorda
