// Draws the program's icon for Windows, at build time on the build machine:
//   draw_ico <output.ico>
// The 32 x 32 picture of shell/common/icon in 16 colours, as one icon image: the picture's colours
// are all among the 16 of the standard palette, and its transparent corners are in the mask.
#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "shell/common/icon/icon_geometry.h"
#include "shell/common/icon/pixel_icon.h"

namespace {

using namespace zerocorda::icon;

struct PaletteEntry {
  const char* value;  // as icon_geometry.h writes colours
  uint8_t red, green, blue;
};

// The standard 16-colour palette, in its usual order.
constexpr std::array<PaletteEntry, 16> kPalette = {{
    {"#000000", 0, 0, 0},
    {"#800000", 128, 0, 0},
    {"#008000", 0, 128, 0},
    {"#808000", 128, 128, 0},
    {"#000080", 0, 0, 128},
    {"#800080", 128, 0, 128},
    {"#008080", 0, 128, 128},
    {"#C0C0C0", 192, 192, 192},
    {"#808080", 128, 128, 128},
    {"#FF0000", 255, 0, 0},
    {"#00FF00", 0, 255, 0},
    {"#FFFF00", 255, 255, 0},
    {"#0000FF", 0, 0, 255},
    {"#FF00FF", 255, 0, 255},
    {"#00FFFF", 0, 255, 255},
    {"#FFFFFF", 255, 255, 255},
}};

// The palette index of a picture's key; -1 for a transparent pixel or a colour outside the
// palette.
int PaletteIndex(char key) {
  for (const Colour& colour : kColours) {
    if (colour.key != key) continue;
    for (size_t i = 0; i < kPalette.size(); ++i)
      if (std::string(kPalette[i].value) == colour.value) return static_cast<int>(i);
  }
  return -1;
}

void Put16(std::vector<uint8_t>& out, unsigned value) {
  out.push_back(static_cast<uint8_t>(value));
  out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, unsigned value) {
  Put16(out, value & 0xFFFF);
  Put16(out, value >> 16);
}

std::vector<uint8_t> IconFile(const Pixels& pixels) {
  constexpr unsigned kColourRowBytes = kGrid / 2;  // 4 bits a pixel, rows already 32-bit aligned
  constexpr unsigned kMaskRowBytes = kGrid / 8;    // 1 bit a pixel, rows already 32-bit aligned
  constexpr unsigned kImageBytes = 40 + 16 * 4 + kColourRowBytes * kGrid + kMaskRowBytes * kGrid;
  std::vector<uint8_t> out;
  // The directory: one 32 x 32 image of 16 colours, right after the directory.
  Put16(out, 0);
  Put16(out, 1);
  Put16(out, 1);
  out.insert(out.end(), {kGrid, kGrid, 16, 0});
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, kImageBytes);
  Put32(out, 6 + 16);
  // The image: a bitmap header whose height counts the colours and the mask together.
  Put32(out, 40);
  Put32(out, kGrid);
  Put32(out, 2 * kGrid);
  Put16(out, 1);
  Put16(out, 4);
  Put32(out, 0);
  Put32(out, kColourRowBytes * kGrid + kMaskRowBytes * kGrid);
  Put32(out, 0);
  Put32(out, 0);
  Put32(out, 16);
  Put32(out, 0);
  for (const PaletteEntry& entry : kPalette)
    out.insert(out.end(), {entry.blue, entry.green, entry.red, 0});
  // Rows from the bottom up; a transparent pixel is black in the colours and set in the mask.
  for (int row = kGrid - 1; row >= 0; --row)
    for (int col = 0; col < kGrid; col += 2) {
      const int left = PaletteIndex(pixels[row][col]), right = PaletteIndex(pixels[row][col + 1]);
      out.push_back(static_cast<uint8_t>((left < 0 ? 0 : left) << 4 | (right < 0 ? 0 : right)));
    }
  for (int row = kGrid - 1; row >= 0; --row)
    for (int col = 0; col < kGrid; col += 8) {
      uint8_t bits = 0;
      for (int bit = 0; bit < 8; ++bit)
        if (PaletteIndex(pixels[row][col + bit]) < 0) bits |= static_cast<uint8_t>(0x80 >> bit);
      out.push_back(bits);
    }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_ico <output.ico>\n");
    return 2;
  }
  const Pixels pixels = DrawPixels();
  for (const std::string& row : pixels)
    for (char key : row)
      if (key != ' ' && PaletteIndex(key) < 0) {
        std::fprintf(stderr, "draw_ico: the colour of '%c' is not among the 16\n", key);
        return 1;
      }
  const std::vector<uint8_t> file = IconFile(pixels);
  std::FILE* out = std::fopen(argv[1], "wb");
  if (out == nullptr || std::fwrite(file.data(), 1, file.size(), out) != file.size() ||
      std::fclose(out) != 0) {
    std::perror(argv[1]);
    return 1;
  }
  return 0;
}
