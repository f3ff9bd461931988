// The display form: a working-form line written the ordinary way, without its
// optional signs and parentheses.
#pragma once

#include "text/text.h"

namespace jelk {

// Removes the "+" signs that ordinary notation leaves out.
Text DropOptionalPlus(Text t);
// Removes the parentheses that ordinary notation leaves out.
Text DropOptionalParentheses(Text t);
// DisplayForm(+(+(x)++(3))=+(5)) is x+3=5.
Text DisplayForm(Text line);

}  // namespace jelk
