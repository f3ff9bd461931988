#include "solve/panel_writer.h"

#include <cstring>
#include <utility>

#include "text/display_form.h"

namespace jelk {
namespace {

constexpr TextView kEveryNumberBut = u"+(x)=Alle tall utenom ";

// +(x)=Alle tall utenom -(2.000). is x=Alle tall utenom -2.000.: the number
// written as x=-(2.000) would be.
Text ShowEveryNumberBut(TextView line) {
  const TextView number =
      line.substr(kEveryNumberBut.size(), line.size() - kEveryNumberBut.size() - 1);
  const Text shown = DisplayForm(u"+(x)=" + Text(number));
  return u"x=Alle tall utenom " + shown.substr(shown.find(u'=') + 1) + u".";
}

// A signed number in brackets, +(12.5) or -(12.5), perhaps with "=" after
// it, shows as 12.5 or -12.5 (and the "="): the display form comes to that,
// and the trail of a long division is mostly such lines. Gives false for any
// other line.
bool ShowSignedNumber(TextView line, Text& shown) {
  const bool equals = !line.empty() && line.back() == u'=';
  const TextView number = line.substr(0, line.size() - (equals ? 1 : 0));
  if (number.size() < 4 || (number[0] != u'+' && number[0] != u'-') || number[1] != u'(' ||
      number.back() != u')') {
    return false;
  }
  const TextView digits = number.substr(2, number.size() - 3);
  for (const char16_t c : digits) {
    if ((c < u'0' || c > u'9') && c != u'.') return false;
  }
  shown.clear();
  if (number[0] == u'-') shown += u'-';
  shown += digits;
  if (equals) shown += u'=';
  return true;
}

// The rewrite of one raw line for the panel, into shown (whose storage is
// reused); a line that ends with "=" is completed with a right side for the
// rewriting and loses it again after.
void ShowLine(TextView line, Text& shown) {
  if (line.size() <= 1 || !IsOneOf(line.front(), u"+-(")) {
    shown.assign(line);
  } else if (ShowSignedNumber(line, shown)) {
  } else if (line.starts_with(kEveryNumberBut) && line.back() == u'.') {
    shown = ShowEveryNumberBut(line);
  } else if (line.back() != u'=') {
    shown.assign(line);
    shown = DisplayForm(std::move(shown));
  } else {
    shown.assign(line);
    shown += u"+(0)";
    shown = DisplayForm(std::move(shown));
    if (!shown.empty()) shown.pop_back();
  }
}

// Whether two texts hold the same units, compared as bytes: a long division's
// trail compares long lines, and the text's own comparison goes a unit at a
// time.
bool SameUnits(TextView a, TextView b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) == 0;
}

}  // namespace

void PanelWriter::Write(TextView raw) {
  if (keepOptionalSigns_) {
    Emit(raw);
    return;
  }
  read_ += raw.size();
  ShowLine(raw, incoming_);
  Take();
}

void PanelWriter::WriteShown(TextView shown, std::size_t rawLength) {
  read_ += rawLength;
  incoming_.assign(shown);
  Take();
}

void PanelWriter::Take() {
  if (havePrevious_ && SameUnits(incoming_, previous_)) return;
  if (pending_ && previous_.size() > 1 &&
      SameUnits(TextView(previous_).substr(0, previous_.size() - 1), incoming_)) {
    Emit(incoming_);  // the line with one more character goes
    pending_ = false;
  } else {
    if (pending_) Emit(previous_);
    pending_ = true;
  }
  std::swap(previous_, incoming_);
  havePrevious_ = true;
}

void PanelWriter::Emit(TextView line) { text_.AppendLine(line); }

Utf8Blocks PanelWriter::Finish() && {
  if (pending_) Emit(previous_);
  pending_ = false;
  return std::move(text_);
}

}  // namespace jelk
