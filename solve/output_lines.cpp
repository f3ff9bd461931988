#include "solve/output_lines.h"

#include <iterator>

namespace jelk {
namespace {

void MoveLines(std::vector<Text>& lines, std::vector<Text>& block) {
  lines.insert(lines.end(), std::make_move_iterator(block.begin()),
               std::make_move_iterator(block.end()));
}

}  // namespace

std::vector<Text> BuildOutputLines(const Text& workingForm, std::vector<Text> rearrangementLines,
                                   std::vector<Text> calculationLines, const Text& resultLine,
                                   std::vector<Text> overviewLines, bool showOverview) {
  std::vector<Text> lines;
  lines.reserve(rearrangementLines.size() + calculationLines.size() +
                (showOverview ? overviewLines.size() : 0) + 12);
  lines.insert(lines.end(), {u"Jelk:", workingForm, u"Utfall:", resultLine, u"", u"Skaping:"});
  MoveLines(lines, rearrangementLines);
  lines.insert(lines.end(), {u"", u"Regning:"});
  MoveLines(lines, calculationLines);
  lines.insert(lines.end(), {u"", u"Utfall:", resultLine});
  if (showOverview) MoveLines(lines, overviewLines);
  return lines;
}

}  // namespace jelk
