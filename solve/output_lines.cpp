/*
 * Writes the fixed labels and empty lines around a solve's own lines straight to the sink, so the
 * blocks stand in the order of the calls.
 */
#include "solve/output_lines.h"

namespace jelk {
namespace {

void WriteAll(LineSink& out, std::initializer_list<TextView> lines) {
  for (const TextView line : lines) out.Write(line);
}

}  // namespace

void WriteHead(LineSink& out, const Text& workingForm, const Text& resultLine) {
  WriteAll(out, {u"Jelk:", workingForm, u"Utfall:", resultLine, u"", u"Skaping:"});
}

void WriteRearrangement(LineSink& out, const std::vector<Text>& rearrangementLines) {
  for (const Text& line : rearrangementLines) out.Write(line);
  WriteAll(out, {u"", u"Regning:"});
}

void WriteEnd(LineSink& out, const Text& resultLine, const std::vector<Text>& overviewLines) {
  WriteAll(out, {u"", u"Utfall:", resultLine});
  // With an empty list the output ends at the result line.
  for (const Text& line : overviewLines) out.Write(line);
}

}  // namespace jelk
