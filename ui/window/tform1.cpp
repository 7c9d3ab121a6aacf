#include "ui/window/tform1.h"

#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>

#include "numeric/text/number_text.h"
#include "ui/calculate/calculate_command.h"
#include "ui/window/design_appearance.h"
#include "ui/window/edit_box_keys.h"
#include "ui/window/keyboard_navigation.h"
#include "ui/window/outer_frame.h"
#include "ui/window/qt_text_boxes.h"
#include "ui/window/scroll_keys.h"
#include "ui_tform1.h"

namespace zerocorda {

TForm1::TForm1(FormHost& host, const ScreenMetrics& screen)
    : host_(host), ui_(std::make_unique<Ui::TForm1>()) {
  SubstituteFallbackFace();
  ui_->setupUi(this);
  ApplyDesignFonts(*this);
  ApplySystemColours();
  ScaleAtCreation(*this, *ui_->client, screen);
  PlaceOuterFrameOnce(*this, kForm1OuterFrame);

  for (QPushButton* button : {ui_->Button1, ui_->Button2}) InstallButtonKeys(*button);
  for (QLineEdit* edit : ui_->client->findChildren<QLineEdit*>()) InstallEditBoxKeys(*edit);
  KeepKeysFromScrolling(*ui_->clientScroll);
  boxes_ = std::make_unique<QtTextBoxes>(*this);

  connect(ui_->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
  connect(ui_->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
}

TForm1::~TForm1() = default;

void TForm1::Button1Click() noexcept {
  host_.RunGuarded([this] { host_.RequestQuit(); });
}

void TForm1::Button2Click() noexcept {
  host_.RunGuarded([this] { Calculate(*boxes_, Coeff, DecimalMark()); });
}

void TForm1::closeEvent(QCloseEvent* event) noexcept {
  event->ignore();
  host_.RunGuarded([this] { host_.RequestQuit(); });
}

bool TForm1::event(QEvent* event) noexcept {
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::ApplicationPaletteChange) ApplySystemColours();
  return handled;
}

void TForm1::ApplySystemColours() {
  ApplyClientBackground(*this, *ui_->clientScroll->viewport(), *ui_->client);
  for (QLineEdit* edit : ui_->client->findChildren<QLineEdit*>()) HideSelectionWithoutFocus(*edit);
}

}  // namespace zerocorda
