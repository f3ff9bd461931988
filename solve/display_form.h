// The display form: a working-form line written the ordinary way, without its
// optional signs and parentheses, and the lines the output panel shows.
#pragma once

#include <vector>

#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// Removes the "+" signs that ordinary notation leaves out.
Text DropOptionalPlus(Text t);
// Removes the parentheses that ordinary notation leaves out.
Text DropOptionalParentheses(Text t);
// DisplayForm(+(+(x)++(3))=+(5)) is x+3=5.
Text DisplayForm(const Text& line);

// The lines the panel shows for the raw output lines: the raw lines themselves
// when keepOptionalSigns is on; otherwise every working-form line in display
// form, repeated lines merged, and a line dropped that is only the next line
// with one more character (2.000= above 2.000). The budget, when given, counts
// the characters of every line the passes read.
std::vector<Text> BuildPanelLines(std::vector<Text> rawLines, bool keepOptionalSigns,
                                  WorkBudget* budget = nullptr);

}  // namespace jelk
