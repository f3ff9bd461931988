#include "solve/panel_writer.h"

#include <algorithm>
#include <utility>

#include "text/display_form.h"
#include "text/unit_scan.h"

namespace jelk {
namespace {

constexpr TextView kEveryNumberBut = u"+(x)=Alle tall utenom ";

// +(x)=Alle tall utenom -(2.000) og +(2.000). is x=Alle tall utenom -2.000 og
// 2.000.: each number written as x=-(2.000) would be.
Text ShowEveryNumberBut(TextView line) {
  constexpr TextView kAnd = u" og ";
  TextView numbers = line.substr(kEveryNumberBut.size(), line.size() - kEveryNumberBut.size() - 1);
  Text shown = u"x=Alle tall utenom ";
  while (true) {
    const std::size_t end = std::min(numbers.find(kAnd), numbers.size());
    const Text number = DisplayForm(u"+(x)=" + Text(numbers.substr(0, end)));
    shown += TextView(number).substr(number.find(u'=') + 1);
    if (end == numbers.size()) break;
    shown += kAnd;
    numbers.remove_prefix(end + kAnd.size());
  }
  return shown + u".";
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
    if (!IsDigitOrPoint(c)) return false;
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

// Whether the previous raw line is line with one more "+", at k (the
// evaluation writes "+(" after "++(" and "-(" after "-+(" when it merges
// signs).
bool DiffersByOnePlus(TextView previous, TextView line, std::size_t& k) {
  if (line.empty() || previous.size() != line.size() + 1 || !IsOneOf(line.front(), u"+-(") ||
      line.starts_with(kEveryNumberBut) || previous.starts_with(kEveryNumberBut)) {
    return false;
  }
  k = FirstDifference(previous, line);
  return k >= 1 && k + 3 <= previous.size() && previous[k] == u'+' &&
         SameUnits(previous.substr(k + 1), line.substr(k));
}

// A line in UTF-8 without its last character: the bytes that continue a
// character (10xxxxxx) go with the one that begins it.
std::string_view WithoutLastCharacter(std::string_view line) {
  std::size_t end = line.size();
  while (end > 0 && (static_cast<unsigned char>(line[end - 1]) & 0xC0) == 0x80) --end;
  return line.substr(0, end == 0 ? 0 : end - 1);
}

}  // namespace

void PanelWriter::Write(TextView raw) {
  if (keepOptionalSigns_) {
    text_.AppendLine(raw);
    return;
  }
  read_ += raw.size();
  // Such a line would be merged with the previous one as a repeat.
  const bool repeat = ShowsAsPrevious(raw);
  previousRaw_.assign(raw);
  if (repeat) return;
  ShowInUtf8(raw);
  Take();
}

// Of the display form only its first scan removes a "+", and it reads the
// characters in order, each after those before it and its first three apart:
// when it leaves the same text from both lines up to two characters past the
// "+", the rest, the same in both, goes the same way.
bool PanelWriter::ShowsAsPrevious(TextView line) {
  std::size_t k = 0;
  return DiffersByOnePlus(previousRaw_, line, k) &&
         SameUnits(WithoutOptionalPlus(TextView(previousRaw_).substr(0, k + 3), prefixes_[0]),
                   WithoutOptionalPlus(line.substr(0, k + 2), prefixes_[1]));
}

const Text& PanelWriter::WithoutOptionalPlus(TextView text, Text& scratch) {
  const bool remembers = text.size() <= kRememberedLength;
  if (remembers) {
    if (const auto found = plusDropped_.find(text); found != plusDropped_.end()) {
      return found->second;
    }
  }
  scratch = DropOptionalPlus(std::move(scratch.assign(text)));
  if (remembers && plusDropped_.size() < kRememberedLines) plusDropped_.emplace(text, scratch);
  return scratch;
}

void PanelWriter::ShowInUtf8(TextView raw) {
  if (raw.size() <= kRememberedLength) {
    incoming_.assign(ShowShort(raw));
    return;
  }
  // A long line's numbers are put into the display form of its skeleton,
  // which is short and comes back.
  incoming_.clear();
  if (skeleton_.Build(raw) && skeleton_.Skeleton().size() <= kRememberedLength &&
      skeleton_.AppendFilled(incoming_, ShowShort(skeleton_.Skeleton()))) {
    return;
  }
  ShowLine(raw, shownUnits_);
  AppendUtf8(incoming_, shownUnits_);
}

const std::string& PanelWriter::ShowShort(TextView raw) {
  if (const auto found = remembered_.find(raw); found != remembered_.end()) return found->second;
  ShowLine(raw, shownUnits_);
  shownShort_.clear();
  AppendUtf8(shownShort_, shownUnits_);
  if (remembered_.size() == kRememberedLines) return shownShort_;
  return remembered_.emplace(raw, shownShort_).first->second;
}

void PanelWriter::WriteShown(std::string_view shown, std::size_t rawLength) {
  read_ += rawLength;
  previousRaw_.clear();
  incoming_.assign(shown);
  Take();
}

void PanelWriter::Take() {
  // The lines are compared in UTF-8, which is equal where the texts are.
  if (havePrevious_ && incoming_ == previous_) return;
  const std::string_view shorter = WithoutLastCharacter(previous_);
  if (pending_ && !shorter.empty() && shorter == incoming_) {
    Emit(incoming_);  // the line with one more character goes
    pending_ = false;
  } else {
    if (pending_) Emit(previous_);
    pending_ = true;
  }
  std::swap(previous_, incoming_);
  havePrevious_ = true;
}

void PanelWriter::Emit(std::string_view line) { text_.AppendUtf8Line(line); }

Utf8Blocks PanelWriter::Finish() && {
  if (pending_) Emit(previous_);
  pending_ = false;
  return std::move(text_);
}

}  // namespace jelk
