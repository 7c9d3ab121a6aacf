#include "ui/calculate/box_table.h"

namespace zerocorda {

std::optional<Box> BoxOfProtocolName(std::string_view name) {
  for (const BoxInfo& info : kBoxTable)
    if (info.protocolName == name) return info.box;
  return std::nullopt;
}

}  // namespace zerocorda
