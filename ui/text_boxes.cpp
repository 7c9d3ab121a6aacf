#include "ui/text_boxes.h"

namespace zerocorda {

std::string_view BoxName(Box box) {
  switch (box) {
    case Box::Edit12:
      return "Edit12";
    case Box::Edit1:
      return "Edit1";
    case Box::Edit5:
      return "Edit5";
    case Box::Edit4:
      return "Edit4";
    case Box::Edit7:
      return "Edit7";
    case Box::Edit8:
      return "Edit8";
    case Box::Edit9:
      return "Edit9";
    case Box::Edit10:
      return "Edit10";
    case Box::Edit11:
      return "Edit11";
    case Box::Edit2:
      return "Edit2";
    case Box::Edit3:
      return "Edit3";
  }
  return "";
}

}  // namespace zerocorda
