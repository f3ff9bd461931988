// Cell lists: sparse tables of text cells written as one text, each cell
// "#" row "," column "¤" value, with one closing "#". A key is "[r,c]".
#pragma once

#include <vector>

#include "text/text.h"

namespace jelk {

inline constexpr char16_t kCellMark = u'\u00A4';  // "¤"
inline constexpr TextView kCellMarkText{&kCellMark, 1};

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

// The cells of a list in text order, for code that holds a table as data.
struct Cell {
  long long row = 0;
  long long column = 0;
  Text value;
};
std::vector<Cell> ParseCells(const Text& list);
Text WriteCells(const std::vector<Cell>& cells);

}  // namespace jelk
