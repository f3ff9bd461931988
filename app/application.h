// What the program sets on its application before it opens the window.
#pragma once

#include <QApplication>

namespace jelk {

// The program's name and icon, and Qt's own texts (context menus, the save
// dialog, message box buttons) in Norwegian bokmål whatever the system's
// language. Gives whether the bokmål texts were found.
bool SetUpApplication(QApplication& application);

}  // namespace jelk
