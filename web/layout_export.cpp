#include "web/layout_export.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "ui/calculate/box_table.h"

namespace zerocorda {

namespace {

std::string ColourName(Colour colour) {
  if (const std::optional<Rgb> rgb = FixedRgb(colour))
    return "rgb(" + std::to_string(rgb->red) + "," + std::to_string(rgb->green) + "," +
           std::to_string(rgb->blue) + ")";
  switch (colour) {
    case Colour::clActiveCaption:
      return "clActiveCaption";
    case Colour::clWindow:
      return "clWindow";
    default:
      return "clBtnFace";
  }
}

std::string_view KindName(ControlKind kind) {
  switch (kind) {
    case ControlKind::TLabel:
      return "TLabel";
    case ControlKind::TEdit:
      return "TEdit";
    default:
      return "TButton";
  }
}

std::string_view CursorName(Cursor cursor) {
  switch (cursor) {
    case Cursor::crHSplit:
      return "crHSplit";
    case Cursor::crHelp:
      return "crHelp";
    default:
      return "crDefault";
  }
}

nlohmann::json BoxOf(std::string_view controlName) {
  for (const BoxInfo& info : kBoxTable)
    if (info.controlName == controlName)
      return {{"role", info.role}, {"protocolName", info.protocolName}};
  return nullptr;
}

nlohmann::json ControlJson(const PlacedControl& placed) {
  const ControlLayout& c = *placed.layout;
  return {
      {"name", c.name},
      {"kind", KindName(c.kind)},
      {"designed", {{"left", c.left}, {"top", c.top}, {"width", c.width}, {"height", c.height}}},
      {"placed",
       {{"left", placed.bounds.left},
        {"top", placed.bounds.top},
        {"width", placed.bounds.Width()},
        {"height", placed.bounds.Height()}}},
      {"caption", c.caption},
      {"background", ColourName(c.background)},
      {"text", ColourName(c.text)},
      {"characterHeight", placed.characterHeight},
      {"underline", c.underline},
      {"tabOrder", c.tabOrder == kNoTabStop ? nlohmann::json(nullptr) : nlohmann::json(c.tabOrder)},
      {"cursor", CursorName(c.cursor)},
      {"box", BoxOf(c.name)}};
}

}  // namespace

std::string LayoutJson(const FontMeasures& measures) {
  const FormPlacement placement = PlaceControls(measures);
  const FormLayout& f = kForm1Layout;
  nlohmann::json form = {{"caption", f.caption},
                         {"left", f.left},
                         {"top", f.top},
                         {"width", f.width},
                         {"height", f.height},
                         {"background", ColourName(f.background)},
                         {"face", f.face},
                         {"characterHeight", placement.windowCharacterHeight},
                         {"text", ColourName(f.text)},
                         {"pixelsPerInch", f.pixelsPerInch},
                         {"textHeight", f.textHeight},
                         {"measuredTextHeight", placement.measuredTextHeight}};
  nlohmann::json controls = nlohmann::json::array();
  for (const PlacedControl& placed : placement.controls) controls.push_back(ControlJson(placed));
  return nlohmann::json{
      {"form", form},
      {"controls", controls},
      {"extent", {{"width", placement.extentWidth}, {"height", placement.extentHeight}}}}
      .dump();
}

}  // namespace zerocorda
