// Cell lists: sparse tables of text cells written as one text, each cell
// "#" row "," column "¤" value, with one closing "#". A key is "[r,c]". The
// tests read and write them as data here, and through the named routines that
// work on the text itself in testing/cell_list_routines.h.
#pragma once

#include <vector>

#include "text/text.h"

namespace jelk {

inline constexpr char16_t kCellMark = u'\u00A4';  // "¤"
inline constexpr TextView kCellMarkText{&kCellMark, 1};

// The cells of a list in text order, for code that holds a table as data.
struct Cell {
  long long row = 0;
  long long column = 0;
  Text value;
};
std::vector<Cell> ParseCells(const Text& list);
Text WriteCells(const std::vector<Cell>& cells);

// "r,c": the body of a cell's key.
Text CellKeyText(long long row, long long column);

}  // namespace jelk
