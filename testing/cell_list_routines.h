// The named routines of cell lists that work on the list's text itself:
// lookups by key and value, the last row and column, and rows and columns
// deleted or inserted. Only tests use them; the core holds its tables as data.
#pragma once

#include "text/text.h"

namespace jelk {

Text ReverseText(Text t);
Text ValueAt(const Text& list, const Text& key);
Text FindKeyOfValue(const Text& list, const Text& value);
Text KeyRow(const Text& key);
Text NextColumnKey(const Text& key);
Text LastRow(const Text& list);
Text LastColumn(const Text& list);
Text DeleteRow(const Text& list, const Text& row);
Text InsertRow(const Text& list, const Text& row);
Text InsertColumn(const Text& list, const Text& column);
Text PrependToValue(const Text& list, const Text& key, const Text& t);

}  // namespace jelk
