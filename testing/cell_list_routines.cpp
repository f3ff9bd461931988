/*
 * Looks up and edits cell lists in their text form. The lookups search the text for a key or value
 * together with its delimiters, while deleting and inserting lines go through ParseCells and write
 * a new list. Insertion takes the table's size from the key of the last cell, so it relies on that
 * cell having the largest row and column.
 */
#include "testing/cell_list_routines.h"

#include <algorithm>
#include <map>
#include <utility>

#include "testing/cell_list.h"

namespace jelk {
namespace {

// The key without its brackets: [r,c] becomes r,c.
Text KeyBody(const Text& key) {
  if (key.size() < 2) return Text();
  return key.substr(1, key.size() - 2);
}

// Text that cannot be read as a number counts as 0.
long long ReadNumber(TextView text) {
  long long n = 0;
  return ReadDecimal(text, n) ? n : 0;
}

// The key of the last cell, r,c, or the empty text for an empty list.
Text LastKeyBody(const Text& list) {
  if (list.size() < 2) return Text();
  const std::size_t closing = list.size() - 1;
  // Searching back from before the closing # finds the one that opens the last cell: in
  // #1,1¤2#12,3¤# it is at index 6, and the text from there to the mark is 12,3.
  const std::size_t start = list.rfind(u'#', closing - 1);
  if (start == Text::npos) return Text();
  const std::size_t mark = list.find(kCellMark, start);
  if (mark == Text::npos || mark > closing) return Text();
  return list.substr(start + 1, mark - start - 1);
}

// A complete column-major list of rows x columns cells, each value taken from
// the given table of (row, column) cells; missing cells are empty.
Text WriteComplete(const std::map<std::pair<long long, long long>, Text>& values, long long rows,
                   long long columns) {
  Text out;
  // Only keys from 1,1 to rows,columns are written; a value outside that range is left out.
  for (long long column = 1; column <= columns; ++column) {
    for (long long row = 1; row <= rows; ++row) {
      out += Joined({u"#", CellKeyText(row, column), kCellMarkText});
      const auto found = values.find({row, column});
      if (found != values.end()) out += found->second;
    }
  }
  return out + u"#";
}

// The list made complete with an empty row (along_rows) or column at index
// at; the cells from there on move one further.
Text InsertLine(const Text& list, const Text& at, bool along_rows) {
  // An empty list has no last key to give a size, so the result is one empty cell whatever the
  // index.
  if (list.empty()) return Text(u"#1,1") + kCellMark + u"#";
  const long long rows = ReadNumber(LastRow(list));
  const long long columns = ReadNumber(LastColumn(list));
  const long long n = ReadNumber(at);
  std::map<std::pair<long long, long long>, Text> values;
  for (const Cell& cell : ParseCells(list)) {
    long long row = cell.row;
    long long column = cell.column;
    long long& moved = along_rows ? row : column;
    // With index 2, row 2 becomes 3 and row 1 stays; an index past the end moves nothing, and the
    // added line comes last.
    if (moved >= n) ++moved;
    values.emplace(std::make_pair(row, column), cell.value);  // the first cell of a key counts
  }
  return along_rows ? WriteComplete(values, rows + 1, columns)
                    : WriteComplete(values, rows, columns + 1);
}

}  // namespace

Text ReverseText(Text t) {
  std::reverse(t.begin(), t.end());
  return t;
}

Text ValueAt(const Text& list, const Text& key) {
  const Text needle = Joined({u"#", KeyBody(key), kCellMarkText});
  // Without a match rest stays the whole list, whose leading # makes the cut at the first # give
  // the empty text.
  Text rest = list;
  const std::size_t found = list.find(needle);
  if (found != Text::npos) rest = list.substr(found + needle.size());
  return rest.substr(0, rest.find(u'#'));
}

Text FindKeyOfValue(const Text& list, const Text& value) {
  // The mark and the # enclose the value, so 2 matches neither 12 nor 21.
  const Text needle = kCellMark + value + u"#";
  Text head = list;
  const std::size_t found = list.find(needle);
  if (found != Text::npos) head = list.substr(0, found);
  // After a match the text behind the last # is the key; without one the list's closing # leaves
  // nothing, which gives [].
  const std::size_t hash = head.rfind(u'#');
  const Text body = hash == Text::npos ? head : head.substr(hash + 1);
  return u"[" + body + u"]";
}

Text KeyRow(const Text& key) {
  const std::size_t comma = key.find(u',');
  if (key.empty() || comma == Text::npos) return Text();
  return key.substr(1, comma - 1);
}

Text NextColumnKey(const Text& key) {
  const std::size_t comma = key.rfind(u',');
  if (key.size() < 2 || comma == Text::npos) return key;
  // The length leaves out the closing bracket: in [3,12] the comma is at 2 and the size is 6, so
  // two characters are read, 12.
  const long long column = ReadNumber(TextView(key).substr(comma + 1, key.size() - comma - 2));
  return Joined({u"[", KeyRow(key), u",", DecimalText(column + 1), u"]"});
}

Text LastRow(const Text& list) {
  const Text body = LastKeyBody(list);
  if (body.empty()) return u"0";
  return body.substr(0, body.find(u','));
}

Text LastColumn(const Text& list) {
  const Text body = LastKeyBody(list);
  if (body.empty()) return u"0";
  return body.substr(body.find(u',') + 1);
}

Text DeleteRow(const Text& list, const Text& row) {
  const long long r = ReadNumber(row);
  std::vector<Cell> kept;
  for (Cell& cell : ParseCells(list)) {
    if (cell.row == r) continue;
    if (cell.row > r) --cell.row;
    kept.push_back(std::move(cell));
  }
  return WriteCells(kept);
}

Text InsertRow(const Text& list, const Text& row) { return InsertLine(list, row, true); }

Text InsertColumn(const Text& list, const Text& column) { return InsertLine(list, column, false); }

Text PrependToValue(const Text& list, const Text& key, const Text& t) {
  const Text body = KeyBody(key);
  const std::size_t found = list.find(body);
  if (body.empty() || found == Text::npos) return list;
  Text out = list;
  // The + 1 steps over the mark: key 2,1 found at index 6 of #1,1¤#2,1¤5# puts t at 10, before the
  // 5.
  out.insert(std::min(out.size(), found + body.size() + 1), t);
  return out;
}

}  // namespace jelk
