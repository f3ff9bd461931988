// Test fixture: the worked solution of x+3=5 with the place and tally lines
// off, as raw output lines and as the panel shows them.
#pragma once

#include <vector>

#include "text/text.h"

namespace jelk {

inline std::vector<Text> XPlusThreeRawLines() {
  return {
      u"Jelk:",
      u"+(+(x)++(3))=+(5)",
      u"Utfall:",
      u"+(x)=+(2.000)",
      u"",
      u"Skaping:",
      u"+(+(x)++(3))=+(5)",
      u"+++(x)=+(+(5)-+++(3))",
      u"++(x)=+(+(5)-+++(3))",
      u"+(x)=+(+(5)-+++(3))",
      u"+(x)=+(+(5)-++(3))",
      u"+(x)=+(+(5)-+(3))",
      u"",
      u"Regning:",
      u"+(x)=",
      u"+(+(5)-+(3))=",
      u"++(2.000)=",
      u"+(2.000)",
      u"",
      u"Utfall:",
      u"+(x)=+(2.000)",
  };
}

inline std::vector<Text> XPlusThreePanelLines() {
  return {
      u"Jelk:", u"x+3=5",    u"Utfall:", u"x=2.000", u"",      u"Skaping:", u"x+3=5",   u"x=5-3",
      u"",      u"Regning:", u"x=",      u"5-3=",    u"2.000", u"",         u"Utfall:", u"x=2.000",
  };
}

}  // namespace jelk
