#pragma once
// Form1, the program's one window: sixteen labels, eleven edit boxes and the buttons "ESCI" and
// "Calcola", built from its Designer form (tform1.ui). Its behaviour is two click handlers.
#include <QWidget>
#include <memory>

#include "solver/root_finder.h"
#include "ui/window/form_host.h"
#include "ui/window/layout_scaling.h"

// What the toolkit calls here runs through the host's RunGuarded or is noexcept (tapplication.h
// says why).

namespace Ui {
class TForm1;
}

namespace zerocorda {

class QtTextBoxes;

// Where the form places its outer frame: at (373, 109), 599 x 578 pixels with frame and title bar.
inline constexpr QRect kForm1OuterFrame(kForm1Layout.left, kForm1Layout.top, kForm1Layout.width,
                                        kForm1Layout.height);

class TForm1 : public QWidget {
  Q_OBJECT

 public:
  // Builds the window hidden, scaled for `screen`. The controls are found by their names
  // (findChild<QLabel*>("Label1"), ...), as the form names them.
  explicit TForm1(FormHost& host, const ScreenMetrics& screen = ScreenMetrics::OfPrimaryScreen());
  ~TForm1() override;

 public slots:
  // "ESCI": asks the shell to end the program.
  void Button1Click() noexcept;
  // "Calcola": the Calculate command over the window's boxes and Coeff, with the system's
  // decimal mark.
  void Button2Click() noexcept;

 protected:
  // Any close of the window ends the program through the shell; the window itself stays until
  // the program's exit steps destroy it.
  void closeEvent(QCloseEvent* event) noexcept override;
  // The system colours are read again when the application palette changes.
  bool event(QEvent* event) noexcept override;

 private:
  void ApplySystemColours();

  FormHost& host_;
  std::unique_ptr<Ui::TForm1> ui_;
  std::unique_ptr<QtTextBoxes> boxes_;

 public:
  // c(0) to c(5), written by the Calculate command.
  ::zerocorda::Coeff Coeff{};
};

}  // namespace zerocorda
