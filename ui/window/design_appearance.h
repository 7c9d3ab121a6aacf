#pragma once
// The form's fonts and system colours as the stored description leaves them to the running
// system.
#include <QColor>

class QLineEdit;
class QWidget;

namespace zerocorda {

// Where the stored face "MS Sans Serif" is missing (every Linux system): a plain bold sans-serif
// face, metric-compatible with Arial; with TextHeight it measures as the design font does (16
// pixels for the 13-pixel window font), so the controls stand where the form puts them.
inline constexpr const char* kFallbackFace = "Liberation Sans";

// The face that the form's stored fonts name (tform1.ui).
inline constexpr const char* kStoredFace = "MS Sans Serif";

// From now on the toolkit takes kFallbackFace wherever kStoredFace is asked for and missing, in
// every font, also those that the form's controls are laid out with while they are being built
// (before ApplyDesignFonts). Without it the toolkit asks fontconfig for the nearest face to the
// missing one, a search through every installed face, and loads a face that is then never shown.
void SubstituteFallbackFace();

// The name of the dynamic property that holds a widget's character height in pixels at 96
// pixels per inch (the .ui format stores font sizes only in points).
inline constexpr const char* kCharacterHeightProperty = "characterHeight";

// Gives `root` and every widget under it that carries kCharacterHeightProperty its design font:
// the stored face, or kFallbackFace where that is missing, at that pixel height.
void ApplyDesignFonts(QWidget& root);

// clActiveCaption, the colour of the active window's title bar: Qt has no such role, so the
// palette's active Highlight (the accent colour that title bars take in most themes) stands in.
QColor ActiveCaptionColour();
// clWindow, the background of text entry areas: the palette's active Base.
QColor WindowColour();

// Paints the window's client background (the window, and the scroll area's viewport and client
// beneath it) in clActiveCaption, read from the application palette now.
void ApplyClientBackground(QWidget& window, QWidget& viewport, QWidget& client);

// A selection stays invisible while the box's window is inactive (Qt itself drops it when the
// focus moves to another control of the window).
void HideSelectionWithoutFocus(QLineEdit& edit);

}  // namespace zerocorda
