// The look shared by the program's windows: the button-face colour, the font
// and the program's icon.
#pragma once

#include <QFont>
#include <QIcon>
#include <QWidget>

namespace jelk {

// Tahoma 8 point (11 pixels high), or the system's sans font where Tahoma is
// missing.
QFont WindowFont();
// The font of a saved PDF.
QFont PrintFont();
QIcon ProgramIcon();

// The window's background in the button-face colour and its font.
void ApplyWindowLook(QWidget* window);
// A field or panel whose background is the button-face colour.
void PaintButtonFace(QWidget* control);

}  // namespace jelk
