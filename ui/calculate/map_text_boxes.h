#pragma once
// Edit boxes held in memory, for driving the Calculate command outside the window.
#include <map>
#include <string>

#include "ui/calculate/text_boxes.h"

namespace zerocorda {

class MapTextBoxes : public TextBoxes {
 public:
  std::string Text(Box box) const override {
    const auto it = texts_.find(box);
    return it == texts_.end() ? std::string() : it->second;
  }
  void SetText(Box box, const std::string& text) override { texts_[box] = text; }

 private:
  std::map<Box, std::string> texts_;
};

}  // namespace zerocorda
