// The display form: a working-form line written the ordinary way, without its
// optional signs and parentheses.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace jelk {

// Removes the "+" signs that ordinary notation leaves out.
Text DropOptionalPlus(Text t);
// Removes the parentheses that ordinary notation leaves out.
Text DropOptionalParentheses(Text t);
// DisplayForm(+(+(x)++(3))=+(5)) is x+3=5.
Text DisplayForm(Text line);

// A line with each number that stands alone in brackets, "(" digits and
// points ")" with ")", a sign or "=" after it, written short: a number of one
// character as itself, a longer one as "00". The display form removes none
// of a number's characters and looks at them only to see that they are
// digits, except at the ends: the first of two or more is never followed by
// ")", and the last is followed by one only, with no digit after it. So the
// skeleton's display form, each number put back in place of its stand-in, is
// the line's. A long division's lines are mostly such numbers, and their
// skeletons are short and few.
class NumberSkeleton {
 public:
  // False when the line has no number, or a digit or point that does not
  // stand so.
  bool Build(TextView line);
  TextView Skeleton() const { return TextView(skeleton_).substr(0, length_); }

  // Appends to out the skeleton's display form, given in UTF-8, with the
  // numbers put back; false, with out unchanged, when its digits and points
  // are not the stand-ins of the numbers in order.
  bool AppendFilled(std::string& out, std::string_view shown) const;

 private:
  Text skeleton_;  // its first length_ units, the storage reused
  std::size_t length_ = 0;
  std::vector<TextView> numbers_;  // in the line given to Build
};

}  // namespace jelk
