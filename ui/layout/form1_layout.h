#pragma once
// Form1 as its stored description lays it out for a 96 pixels-per-inch screen: the window's own
// settings and its 29 controls in creation order, with place, size, caption, colours, font, tab
// order and mouse cursor. The Windows window is built from this table; the Qt window is built from
// its Designer form (ui/window/tform1.ui), and its layout test compares every control of that form
// with this table, so the two windows cannot drift apart.
#include <array>
#include <optional>
#include <string_view>

namespace zerocorda {

// The named colours of the description. The last three are the system's, read from the running
// system: the active window's title bar, the background of text entry areas, and a button's face.
enum class Colour {
  clBlack,
  clMaroon,
  clNavy,
  clSilver,
  clRed,
  clLime,
  clAqua,
  clActiveCaption,
  clWindow,
  clBtnFace
};

struct Rgb {
  int red, green, blue;
  constexpr bool operator==(const Rgb&) const = default;
};

// Red, green, blue of a fixed colour; nothing for a system colour.
constexpr std::optional<Rgb> FixedRgb(Colour colour) {
  switch (colour) {
    case Colour::clBlack:
      return Rgb{0, 0, 0};
    case Colour::clMaroon:
      return Rgb{128, 0, 0};
    case Colour::clNavy:
      return Rgb{0, 0, 128};
    case Colour::clSilver:
      return Rgb{192, 192, 192};
    case Colour::clRed:
      return Rgb{255, 0, 0};
    case Colour::clLime:
      return Rgb{0, 255, 0};
    case Colour::clAqua:
      return Rgb{0, 255, 255};
    default:
      return std::nullopt;
  }
}

// The component classes of the controls.
enum class ControlKind { TLabel, TEdit, TButton };

// The mouse pointer over a control: crDefault is the kind's own (the arrow over a label and a
// button, the text cursor over an edit box); crHSplit the horizontal-split cursor (two vertical
// bars with arrow heads pointing left and right); crHelp the system's arrow with a question mark.
enum class Cursor { crDefault, crHSplit, crHelp };

inline constexpr int kNoTabStop = -1;

struct ControlLayout {
  std::string_view name;  // "Label1", "Edit12", "Button2", ...
  ControlKind kind;
  // Pixels from the top-left corner of the client area. A label's width 0 means fitted to its
  // caption. An edit box's height is its automatic height for its font.
  int left, top, width, height;
  std::string_view caption;  // UTF-8; empty for the edit boxes
  Colour background;
  Colour text;
  int characterHeight;  // pixels at 96 pixels per inch; every face is bold
  bool underline;
  int tabOrder;  // kNoTabStop for the labels
  Cursor cursor;
};

// The window's own settings.
struct FormLayout {
  std::string_view caption;
  int left, top, width, height;  // the outer frame, title bar and borders included
  Colour background;
  std::string_view face;  // of the window and of every control, always bold
  int characterHeight;    // of the window's own font, which only the scaling measures
  Colour text;
  int pixelsPerInch;  // of the design
  int textHeight;     // of "0" in the window's font at design time
};

inline constexpr FormLayout kForm1Layout = {
    "Zerocorda",      373, 109, 599, 578, Colour::clActiveCaption, "MS Sans Serif", 13,
    Colour::clMaroon, 96,  16};

// In creation order: the labels, then the edit boxes and buttons.
inline constexpr std::array<ControlLayout, 29> kForm1Controls = {{
    // clang-format off
    {"Label1", ControlKind::TLabel, 160, 40, 223, 24, "Zero di una F(x) in [a,b]", Colour::clSilver, Colour::clRed, 19, false, kNoTabStop, Cursor::crDefault},
    {"Label2", ControlKind::TLabel, 24, 240, 24, 24, "a=", Colour::clSilver, Colour::clMaroon, 19, false, kNoTabStop, Cursor::crDefault},
    {"Label3", ControlKind::TLabel, 176, 376, 28, 24, "X=", Colour::clAqua, Colour::clRed, 19, false, kNoTabStop, Cursor::crDefault},
    {"Label4", ControlKind::TLabel, 208, 8, 0, 29, "Vandraletto", Colour::clSilver, Colour::clRed, 24, false, kNoTabStop, Cursor::crDefault},
    {"Label6", ControlKind::TLabel, 168, 64, 178, 20, " Metodo della secante", Colour::clBlack, Colour::clLime, 16, false, kNoTabStop, Cursor::crDefault},
    {"Label5", ControlKind::TLabel, 128, 416, 78, 24, "N\xC2\xB0 cicli=", Colour::clAqua, Colour::clMaroon, 19, false, kNoTabStop, Cursor::crDefault},
    {"Label7", ControlKind::TLabel, 120, 240, 25, 24, "b=", Colour::clSilver, Colour::clMaroon, 19, false, kNoTabStop, Cursor::crDefault},
    {"Label9", ControlKind::TLabel, 48, 88, 495, 24, "[1] F(x)=c(5)x^5+c(4)x^4+c(3)x^3+c(2)x^2+c(1)x+c(0)", Colour::clAqua, Colour::clMaroon, 19, false, kNoTabStop, Cursor::crDefault},
    {"Label10", ControlKind::TLabel, 280, 160, 49, 24, "c(5)=", Colour::clAqua, Colour::clMaroon, 19, false, kNoTabStop, Cursor::crDefault},
    {"Label11", ControlKind::TLabel, 280, 192, 49, 24, "c(4)=", Colour::clAqua, Colour::clMaroon, 19, false, kNoTabStop, Cursor::crDefault},
    {"Label12", ControlKind::TLabel, 280, 224, 49, 24, "c(3)=", Colour::clAqua, Colour::clMaroon, 19, false, kNoTabStop, Cursor::crDefault},
    {"Label13", ControlKind::TLabel, 280, 256, 49, 24, "c(2)=", Colour::clAqua, Colour::clMaroon, 19, false, kNoTabStop, Cursor::crDefault},
    {"Label14", ControlKind::TLabel, 280, 288, 49, 24, "c(1)=", Colour::clAqua, Colour::clMaroon, 19, false, kNoTabStop, Cursor::crDefault},
    {"Label15", ControlKind::TLabel, 280, 320, 49, 24, "c(0)=", Colour::clAqua, Colour::clMaroon, 19, false, kNoTabStop, Cursor::crDefault},
    {"Label16", ControlKind::TLabel, 48, 120, 504, 24, "[2] F(x)=c(5)senx+c(4)cosx+c(3)exp(c(2)x)+c(1)x+c(0)", Colour::clAqua, Colour::clMaroon, 19, false, kNoTabStop, Cursor::crDefault},
    {"Label17", ControlKind::TLabel, 16, 184, 118, 24, "Scegli [1]-[2]", Colour::clSilver, Colour::clNavy, 19, false, kNoTabStop, Cursor::crDefault},
    {"Edit1", ControlKind::TEdit, 48, 232, 65, 32, "", Colour::clSilver, Colour::clMaroon, 19, false, 0, Cursor::crDefault},
    {"Edit2", ControlKind::TEdit, 208, 368, 241, 32, "", Colour::clWindow, Colour::clRed, 19, false, 1, Cursor::crDefault},
    {"Button1", ControlKind::TButton, 8, 472, 65, 33, "ESCI", Colour::clBtnFace, Colour::clRed, 16, true, 2, Cursor::crHSplit},
    {"Button2", ControlKind::TButton, 24, 336, 73, 33, "Calcola", Colour::clBtnFace, Colour::clMaroon, 19, false, 3, Cursor::crHelp},
    {"Edit3", ControlKind::TEdit, 208, 408, 73, 32, "", Colour::clWindow, Colour::clMaroon, 19, false, 4, Cursor::crDefault},
    {"Edit5", ControlKind::TEdit, 144, 232, 65, 32, "", Colour::clSilver, Colour::clMaroon, 19, false, 5, Cursor::crDefault},
    {"Edit4", ControlKind::TEdit, 328, 152, 65, 32, "", Colour::clAqua, Colour::clMaroon, 19, false, 6, Cursor::crDefault},
    {"Edit7", ControlKind::TEdit, 328, 184, 65, 32, "", Colour::clAqua, Colour::clMaroon, 19, false, 7, Cursor::crDefault},
    {"Edit8", ControlKind::TEdit, 328, 216, 65, 32, "", Colour::clAqua, Colour::clMaroon, 19, false, 8, Cursor::crDefault},
    {"Edit9", ControlKind::TEdit, 328, 248, 65, 32, "", Colour::clAqua, Colour::clMaroon, 19, false, 9, Cursor::crDefault},
    {"Edit10", ControlKind::TEdit, 328, 280, 65, 32, "", Colour::clAqua, Colour::clMaroon, 19, false, 10, Cursor::crDefault},
    {"Edit11", ControlKind::TEdit, 328, 312, 65, 32, "", Colour::clAqua, Colour::clMaroon, 19, false, 11, Cursor::crDefault},
    {"Edit12", ControlKind::TEdit, 136, 176, 33, 32, "", Colour::clSilver, Colour::clNavy, 19, false, 12, Cursor::crDefault},
    // clang-format on
}};

// The control of that name, or nullptr.
constexpr const ControlLayout* FindControl(std::string_view name) {
  for (const ControlLayout& control : kForm1Controls)
    if (control.name == name) return &control;
  return nullptr;
}

// The tab stops in tab order.
constexpr std::array<const ControlLayout*, 13> TabStops() {
  std::array<const ControlLayout*, 13> stops{};
  for (const ControlLayout& control : kForm1Controls)
    if (control.tabOrder != kNoTabStop) stops.at(control.tabOrder) = &control;
  return stops;
}

}  // namespace zerocorda
