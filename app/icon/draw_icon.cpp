// Draws the program's icon, 32 x 32 in at most 16 colours, as an XPM file: an axis, the curve
// of F crossing it, and the chord between the ends of the interval that the method starts from.
//   draw_icon <output.xpm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kSize = 32;

struct Colour {
  char key;
  const char* value;
};
// The window's own colours.
constexpr std::array<Colour, 7> kColours = {{{' ', "None"},
                                             {'.', "#FFFFFF"},
                                             {'n', "#000080"},
                                             {'k', "#000000"},
                                             {'r', "#FF0000"},
                                             {'b', "#0000FF"},
                                             {'s', "#C0C0C0"}}};

using Picture = std::array<std::string, kSize>;

void Plot(Picture& picture, double x, double y, char key) {
  const int col = static_cast<int>(std::lround(x));
  const int row = static_cast<int>(std::lround(y));
  if (col >= 1 && col < kSize - 1 && row >= 1 && row < kSize - 1) picture[row][col] = key;
}

void Line(Picture& picture, double x0, double y0, double x1, double y1, char key) {
  for (int i = 0; i <= 400; ++i) {
    const double t = i / 400.0;
    Plot(picture, x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, key);
  }
}

Picture Draw() {
  Picture picture;
  for (int row = 0; row < kSize; ++row) {
    std::string& line = picture[row];
    line.assign(kSize, '.');
    for (int col = 0; col < kSize; ++col) {
      const bool edge = row == 0 || row == kSize - 1 || col == 0 || col == kSize - 1;
      const bool corner = (row == 0 || row == kSize - 1) && (col == 0 || col == kSize - 1);
      if (corner)
        line[col] = ' ';
      else if (edge)
        line[col] = 'n';
    }
  }
  // A faint grid line for the vertical axis, then the x axis with its arrow head.
  Line(picture, 6, 3, 6, 28, 's');
  Line(picture, 2, 20, 29, 20, 'k');
  for (int step = 1; step <= 2; ++step) {
    Plot(picture, 29 - step, 20 - step, 'k');
    Plot(picture, 29 - step, 20 + step, 'k');
  }
  // The curve y = 28 - 24u^3 for x = 4 + 24u (u from 0 to 1), two pixels thick.
  const double ax = 4, ay = 28, bx = 28, by = 4;
  Line(picture, ax, ay, bx, by, 'b');  // the chord; it meets the axis left of the zero
  for (int i = 0; i <= 1000; ++i) {
    const double u = i / 1000.0;
    const double x = ax + (bx - ax) * u;
    const double y = ay - (ay - by) * u * u * u;
    Plot(picture, x, y, 'r');
    Plot(picture, x + 0.6, y, 'r');
    Plot(picture, x, y - 0.6, 'r');
  }
  // Where the chord crosses the axis: the first approximation of the zero.
  Line(picture, 12, 18, 12, 22, 'n');
  return picture;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: draw_icon <output.xpm>\n");
    return 2;
  }
  std::FILE* out = std::fopen(argv[1], "w");
  if (out == nullptr) {
    std::perror(argv[1]);
    return 1;
  }
  const Picture picture = Draw();
  std::fprintf(out, "/* XPM */\nstatic const char *zerocorda[] = {\n\"%d %d %zu 1\",\n", kSize,
               kSize, kColours.size());
  for (const Colour& colour : kColours)
    std::fprintf(out, "\"%c c %s\",\n", colour.key, colour.value);
  for (int row = 0; row < kSize; ++row)
    std::fprintf(out, "\"%s\"%s\n", picture[row].c_str(), row + 1 < kSize ? "," : "};");
  return std::fclose(out) == 0 ? 0 : 1;
}
