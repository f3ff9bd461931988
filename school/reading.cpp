/*
 * Decides what a typed text means and writes that reading out in three formats. Jelk's own
 * notation is tried first and wins wherever it applies; only then is the text tried as school
 * notation, and the translation must pass the same checks. The writers and the offers all start
 * from the resulting Reading, whose empty jelkForm means that there is nothing to offer.
 */
#include "school/reading.h"

#include <optional>

#include "checks/check_equation.h"
#include "school/jelk_reader.h"
#include "school/school_notation.h"

namespace jelk {
namespace {

constexpr TextView kSchoolLabel = u"Skolenotasjon: ";
constexpr TextView kArrow = u" → ";

Text WithoutBlanks(TextView typed) {
  Text text;
  for (const char16_t c : typed) {
    if (c != u' ') text += c;
  }
  return text;
}

}  // namespace

Box Reading::Typeset() const {
  return TypesetEquation(equation, kind == Kind::kSchool ? Notation::kSchool : Notation::kJelk);
}

Reading ReadTyped(TextView typed) {
  Reading reading;
  // Measured before blanks are removed, so they count towards the limit.
  if (typed.size() > kLongestReading) return reading;
  const Text text = WithoutBlanks(typed);
  if (CheckEquation(text) == Refusal::kNone) {
    // Passing the checks is not enough: a text that the reader cannot parse still goes on to
    // school notation.
    if (std::optional<Equation> read = ReadJelkNotation(text)) {
      reading.kind = Reading::Kind::kJelk;
      reading.equation = std::move(*read);
      return reading;
    }
  }
  // Gets the text as typed, not the stripped copy, because the school reader drops tabs and
  // no-break spaces too.
  SchoolTranslation translation = TranslateSchoolNotation(typed);
  if (translation.Translated() && CheckEquation(translation.jelkForm) == Refusal::kNone) {
    reading.kind = Reading::Kind::kSchool;
    reading.equation = std::move(translation.equation);
    reading.jelkForm = std::move(translation.jelkForm);
    reading.collectionBlock = std::move(translation.collectionBlock);
  }
  return reading;
}

Text OfferedRewrite(TextView typed) { return ReadTyped(typed).jelkForm; }

Offer OfferFor(TextView typed) {
  Reading reading = ReadTyped(typed);
  return {std::move(reading.jelkForm), PanelLinesUtf8(reading.collectionBlock)};
}

std::string PanelLinesUtf8(const std::vector<Text>& lines) {
  std::string text;
  for (const Text& line : lines) {
    AppendUtf8(text, line);
    text += '\n';
  }
  return text;
}

Text ReadingAsMathMl(const Reading& reading) {
  if (reading.kind == Reading::Kind::kNone) return {};
  const Text math = WriteMathMl(reading.Typeset());
  if (reading.kind == Reading::Kind::kJelk) return math;
  // Only the Jelk form is escaped; math is already markup and would show as tags if escaped again.
  return Joined(
      {kSchoolLabel, math, kArrow, u"<code>", EscapedForHtml(reading.jelkForm), u"</code>"});
}

Text ReadingAsRichText(const Reading& reading) {
  if (reading.kind == Reading::Kind::kNone) return {};
  const Text line = WriteRichText(reading.Typeset());
  if (reading.kind == Reading::Kind::kJelk) return line;
  return Joined({kSchoolLabel, line, kArrow, EscapedForHtml(reading.jelkForm)});
}

Text ReadingAsPlainText(const Reading& reading) {
  if (reading.kind == Reading::Kind::kNone) return {};
  const Text line = WritePlainText(reading.Typeset());
  if (reading.kind == Reading::Kind::kJelk) return line;
  return Joined({kSchoolLabel, line, kArrow, reading.jelkForm});
}

Text OfferQuestion(TextView jelkForm) { return Joined({u"Mente du ", jelkForm, u"?"}); }

}  // namespace jelk
