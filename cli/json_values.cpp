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

const char* ProtocolBoxName(Box box) {
  switch (box) {
    case Box::Edit12:
      return "choice";
    case Box::Edit1:
      return "a";
    case Box::Edit5:
      return "b";
    case Box::Edit4:
      return "c5";
    case Box::Edit7:
      return "c4";
    case Box::Edit8:
      return "c3";
    case Box::Edit9:
      return "c2";
    case Box::Edit10:
      return "c1";
    case Box::Edit11:
      return "c0";
    case Box::Edit2:
      return "x";
    case Box::Edit3:
      return "cycles";
  }
  return "";
}

nlohmann::json BoxesJson(const TextBoxes& boxes) {
  nlohmann::json json = nlohmann::json::object();
  for (Box box : kAllBoxes) json[ProtocolBoxName(box)] = boxes.Text(box);
  return json;
}

std::string DumpJson(const nlohmann::json& json) {
  return json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zerocorda
