// Writes N batch requests (default 5000) from a fixed random sequence: arithmetic on raw 80-bit
// patterns of every kind, number texts, F and whole calculations. std::mt19937_64 is the same
// sequence everywhere, so two builds of the CLI can be compared on the same file.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>

namespace {

std::mt19937_64 random(20261214);

uint64_t Below(uint64_t n) {
  return random() % n;
}

std::string Hex(uint16_t signAndExponent, uint64_t significand) {
  char text[32];
  std::snprintf(text, sizeof text, "\"%04X%016" PRIX64 "\"", signAndExponent, significand);
  return text;
}

// Mostly values near 1, and huge, tiny, denormal, zero and special patterns.
std::string AnyValue() {
  const uint16_t sign = Below(2) ? 0x8000 : 0;
  const uint64_t bits = random();
  const uint64_t normal = bits | uint64_t{1} << 63;
  switch (Below(9)) {
    case 0:
      return Hex(sign | static_cast<uint16_t>(0x7FFE - Below(4)), normal);
    case 1:
      return Hex(sign | static_cast<uint16_t>(1 + Below(4)), normal);
    case 2:
      return Hex(sign, bits >> Below(64));
    case 3:
      return Hex(sign, 0);
    case 4:
      return Hex(sign | 0x7FFF, Below(2) ? uint64_t{1} << 63 : normal);
    case 5:
      return Hex(sign | static_cast<uint16_t>(16383 + Below(40)), bits >> 1);  // unnormal
    default:
      return Hex(sign | static_cast<uint16_t>(16383 - 40 + Below(80)), normal);
  }
}

// A value of moderate size, for F and the root finder.
std::string SmallValue() {
  return Hex(static_cast<uint16_t>((Below(2) ? 0x8000 : 0) | (16383 - 3 + Below(6))),
             random() | uint64_t{1} << 63);
}

std::string Digits() {
  std::string s;
  for (uint64_t n = 1 + Below(25); n > 0; --n) s += static_cast<char>('0' + Below(10));
  return s;
}

std::string NumberText() {
  switch (Below(4)) {
    case 0:
      return Digits();
    case 1:
      return "-" + Digits() + "." + Digits();
    case 2:
      return Digits() + "." + Digits() + "e" + std::to_string(static_cast<int>(Below(120)) - 60);
    default:
      return " ." + Digits() + "E-" + std::to_string(Below(5000));
  }
}

std::string Coefficients() {
  std::string c = "[";
  for (int i = 0; i < 6; ++i) c += (i ? "," : "") + SmallValue();
  return c + "]";
}

}  // namespace

int main(int argc, char** argv) {
  const long count = argc > 1 ? std::atol(argv[1]) : 5000;
  static const char* const kFunctions[] = {"add", "sub", "mul", "div", "sin", "cos", "exp"};
  for (long i = 0; i < count; ++i) {
    const int choice = 1 + static_cast<int>(Below(2));
    switch (i % 8) {
      case 0:
      case 1:
      case 2: {
        const std::string x = AnyValue(), y = AnyValue();
        std::printf("{\"op\":\"arith\",\"fn\":\"%s\",\"x\":%s,\"y\":%s}\n", kFunctions[Below(7)],
                    x.c_str(), y.c_str());
        break;
      }
      case 3:
        std::printf("{\"op\":\"parse_real\",\"text\":\"%s\",\"mark\":\".\"}\n",
                    NumberText().c_str());
        break;
      case 4:
        std::printf("{\"op\":\"format_real\",\"value\":%s,\"mark\":\".\"}\n", AnyValue().c_str());
        break;
      case 5: {
        const std::string x = SmallValue(), c = Coefficients();
        std::printf("{\"op\":\"fvalue\",\"choice\":%d,\"x\":%s,\"c\":%s}\n", choice, x.c_str(),
                    c.c_str());
        break;
      }
      case 6: {
        const std::string a = SmallValue(), b = SmallValue(), c = Coefficients();
        std::printf("{\"op\":\"find_zero\",\"choice\":%d,\"a\":%s,\"b\":%s,\"c\":%s}\n", choice,
                    a.c_str(), b.c_str(), c.c_str());
        break;
      }
      default:
        std::printf("{\"op\":\"round_display\",\"value\":%s}\n", AnyValue().c_str());
    }
  }
}
