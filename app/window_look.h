// The look shared by the program's windows: the button-face colour, the font
// and the program's icon.
#pragma once

#include <QFont>
#include <QIcon>
#include <QWidget>

namespace jelk {

// The window's text size in points, and the font at a size: Tahoma, or the
// system's sans font where Tahoma is missing. Points are those of the layout's
// 96 pixels per inch, so 8 points are 11 pixels high.
inline constexpr int kWindowPoints = 8;
QFont WindowFont(int points = kWindowPoints);
// The font of a saved PDF.
QFont PrintFont();
QIcon ProgramIcon();

// The window's background in the button-face colour and its font.
void ApplyWindowLook(QWidget* window);
// A field or panel whose background is the button-face colour.
void PaintButtonFace(QWidget* control);

}  // namespace jelk
