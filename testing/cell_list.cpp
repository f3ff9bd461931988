/*
 * Turns a cell list into Cell values and back. ParseCells walks from # to # and passes over
 * malformed pieces; WriteCells puts out the cells in the order given. Neither sorts the cells nor
 * merges duplicate keys.
 */
#include "testing/cell_list.h"

namespace jelk {
namespace {

long long ReadNumber(TextView text) {
  long long n = 0;
  return ReadDecimal(text, n) ? n : 0;
}

}  // namespace

Text CellKeyText(long long row, long long column) {
  return DecimalText(row) + u"," + DecimalText(column);
}

std::vector<Cell> ParseCells(const Text& list) {
  std::vector<Cell> cells;
  cells.reserve(CountOf(list, u'#'));
  std::size_t start = list.find(u'#');
  while (start != Text::npos) {
    // The # that ends one cell also opens the next, so text after the last # is ignored.
    const std::size_t end = list.find(u'#', start + 1);
    if (end == Text::npos) break;
    const TextView body = TextView(list).substr(start + 1, end - start - 1);
    const std::size_t comma = body.find(u',');
    const std::size_t mark = body.find(kCellMark);
    // The comma must come before the mark: in 5¤a,b it belongs to the value and makes no key.
    if (comma != TextView::npos && mark != TextView::npos && comma < mark) {
      cells.push_back(Cell{ReadNumber(body.substr(0, comma)),
                           ReadNumber(body.substr(comma + 1, mark - comma - 1)),
                           Text(body.substr(mark + 1))});
    }
    start = end;
  }
  return cells;
}

Text WriteCells(const std::vector<Cell>& cells) {
  // No cells give the empty text, not a lone #.
  if (cells.empty()) return Text();
  Text out;
  for (const Cell& cell : cells) {
    out += Joined({u"#", CellKeyText(cell.row, cell.column), kCellMarkText, cell.value});
  }
  return out + u"#";
}

}  // namespace jelk
