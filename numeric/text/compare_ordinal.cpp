#include <algorithm>
#include <cstring>

#include "numeric/text/number_text.h"

namespace zerocorda {

int CompareOrdinal(std::string_view left, std::string_view right) {
  const std::size_t common = std::min(left.size(), right.size());
  // memcmp compares as unsigned char: a code above 7F hex sorts after every ASCII code.
  const int byCodes = common == 0 ? 0 : std::memcmp(left.data(), right.data(), common);
  if (byCodes != 0) return byCodes < 0 ? -1 : 1;
  if (left.size() == right.size()) return 0;
  return left.size() < right.size() ? -1 : 1;
}

}  // namespace zerocorda
