#include "text/display_form.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <utility>

#include "text/unit_scan.h"

namespace jelk {
namespace {

// The characters of a number or a letter, and the signs an optional "+" can
// follow.
constexpr TextView kBodyCharacters = u"0123456789ABCDEFGHK.mnopqxyzI";
constexpr TextView kSignsBeforePlus = u"+-·:/\\=><";

// The place of each body character in kBodyCharacters, -1 for any other
// character: the scans of DropOptionalParentheses try the body characters in
// that order, and a table spares them a comparison with each.
constexpr std::array<signed char, 128> kBodyOrder = [] {
  std::array<signed char, 128> order{};
  order.fill(-1);
  for (std::size_t k = 0; k < kBodyCharacters.size(); ++k) {
    order[kBodyCharacters[k]] = static_cast<signed char>(k);
  }
  return order;
}();

int BodyOrder(char16_t c) { return c < kBodyOrder.size() ? kBodyOrder[c] : -1; }

// Whether c is one of kSignsBeforePlus, by a table: the scan of
// DropOptionalPlus asks it for nearly every "+" of a line.
constexpr std::array<bool, 256> kSignBeforePlus = [] {
  std::array<bool, 256> sign{};
  for (const char16_t c : kSignsBeforePlus) sign[c] = true;
  return sign;
}();

bool IsSignBeforePlus(char16_t c) { return c < kSignBeforePlus.size() && kSignBeforePlus[c]; }

// Every scan removes characters only, so it keeps its kept characters at the
// front of the text it reads, never more than it has read: no second text is
// built. A scan reads and writes the text's units through one pointer, taken
// once: through the string itself, libc++ looks again at whether the string
// is short for every unit, since a unit written might have changed that. A
// text is cut short by erase without a count, which both libraries do in
// place, where resize is a call into libstdc++.

// The scan of DropOptionalPlus on a text's units, written in place. Its last
// four written units are also held as one word, as they stand in memory (the
// last in the high bits), so that block A and block B each test them at once.
class PlusScan {
 public:
  // A scan of units whose first `written` are written.
  PlusScan(char16_t* units, std::size_t written) : units_(units), written_(written) {
    ReadLastFour();
  }

  std::size_t Written() const { return written_; }

  // Block A and block B on the character c at i.
  void Reach(char16_t c) {
    if (c == u'(') {
      // Block A's first test removes the last character behind "(+", which
      // leaves "(+(" for its third test, which removes the "+"; its third
      // test also acts alone. Its 28 further rounds find nothing. Once a "("
      // is reached, what is written does not end there in "(+(" nor in "(+"
      // and a character, and every removal, here or in block B, cuts what is
      // written back to an end it had before. A removal here leaves such an
      // end at a "(" with the new "(" behind it, where neither can end.
      if (((lastFour_ >> 16) & 0xFFFFFFFF) == kOpenThenPlus) {
        Shorten(2);
      } else if (lastFour_ >> 32 == kOpenThenPlus) {
        Shorten(1);
      }
    } else if (c == u'+') {
      // Block B: of the signs it runs through only "+" itself can match. A
      // "+" two places behind a sign goes, and then the last character too
      // when it is a "+"; a "+" right behind a sign goes.
      if (IsSignBeforePlus(static_cast<char16_t>(lastFour_ >> 32))) {
        if (static_cast<char16_t>(lastFour_ >> 48) == u'+') Shorten(1);
        return;
      }
      if (IsSignBeforePlus(static_cast<char16_t>(lastFour_ >> 48))) return;
    }
    units_[written_++] = c;
    lastFour_ = lastFour_ >> 16 | std::uint64_t{c} << 48;
  }

  // Keeps eight units read at once, none of them a "(" or "+".
  void KeepEight(EightUnits eight) {
    std::memcpy(units_ + written_, &eight, sizeof eight);
    written_ += 8;
    ReadLastFour();
  }

 private:
  static constexpr std::uint64_t kOpenThenPlus = std::uint64_t{u'+'} << 16 | u'(';

  void Shorten(std::size_t count) {
    written_ -= count;
    ReadLastFour();
  }
  void ReadLastFour() {
    if (written_ >= 4) {
      std::memcpy(&lastFour_, units_ + written_ - 4, sizeof lastFour_);
      return;
    }
    lastFour_ = 0;  // no character is 0
    for (std::size_t k = 0; k < written_; ++k) {
      lastFour_ = lastFour_ >> 16 | std::uint64_t{units_[k]} << 48;
    }
  }

  char16_t* units_;
  std::size_t written_;
  std::uint64_t lastFour_ = 0;
  static_assert(std::endian::native == std::endian::little, "units as they stand in memory");
};

bool HasOpenOrPlus(EightUnits eight) {
  return AnySet((eight == EightOf(u'(')) | (eight == EightOf(u'+')));
}

bool IsBody(char16_t c) { return BodyOrder(c) >= 0; }

// Up to four indices of a text, in order.
struct Removals {
  std::array<std::size_t, 4> at{};
  std::size_t count = 0;

  // Adds an index not yet among them, in order.
  void Add(std::size_t index) {
    std::size_t k = count++;
    for (; k > 0 && at[k - 1] > index; --k) at[k] = at[k - 1];
    at[k] = index;
  }
  const std::size_t* begin() const { return at.data(); }
  const std::size_t* end() const { return at.data() + count; }
};

// The indices of the characters that the four tests of DropOptionalParentheses
// remove, each test reading the text the ones before it left, in order. The
// first "=" stays where it is, and nothing before the first "(" is removed
// but a ")", so both are found once, with what stands before the "(".
Removals FirstRemovals(TextView t) {
  Removals removed;
  if (t.empty()) return removed;
  const std::size_t equals = FindUnit(t, 0, u'=');
  const std::size_t open = FindUnit(t, 0, u'(');
  const bool hasEquals = equals < t.size();
  const bool noMinusBeforeOpen = open == t.size() || open == 0 || t[open - 1] != u'-';
  if (hasEquals && equals > 0 && t[equals - 1] == u')' && noMinusBeforeOpen) {
    removed.Add(equals - 1);
  }
  const bool openGoes = open < t.size() && noMinusBeforeOpen;
  if (openGoes) removed.Add(open);
  // The character after the first "=" (the first when there is none), past
  // the "(" if it went; a ")" that went stands before the "=". A last ")" is
  // never the "(" that went.
  std::size_t after = hasEquals ? equals + 1 : 0;
  if (openGoes && after == open) ++after;
  const bool openAfter = after < t.size() && t[after] == u'(';
  if (t.back() == u')' && openAfter) removed.Add(t.size() - 1);
  if (hasEquals && openAfter) removed.Add(after);
  return removed;
}

// The first scan of DropOptionalParentheses, written in place: a "(" before a
// body character goes. Of the body characters tried in turn at i only one can
// follow a "(", and the scan reaches every character. Runs of eight without a
// "(", behind any character but "(", are kept at once.
class OpenScan {
 public:
  explicit OpenScan(char16_t* units) : units_(units) {}

  std::size_t Written() const { return written_; }

  // Reads the units from next up to end.
  void Feed(std::size_t next, std::size_t end) {
    while (next < end) {
      if (next + 8 <= end && last_ != u'(') {
        const EightUnits eight = ReadEightUnits(units_ + next);
        if (!AnySet(eight == EightOf(u'('))) {
          std::memcpy(units_ + written_, &eight, sizeof eight);
          written_ += 8;
          next += 8;
          last_ = units_[written_ - 1];
          continue;
        }
      }
      for (const std::size_t stop = std::min(next + 8, end); next < stop; ++next) {
        const char16_t c = units_[next];
        written_ -= last_ == u'(' && IsBody(c) ? 1 : 0;  // the "(" goes
        units_[written_++] = c;
        last_ = c;
      }
    }
  }

 private:
  char16_t* units_;
  std::size_t written_ = 0;
  char16_t last_ = u'\0';
};

// The second scan: a ")" after a body character goes. The body characters are
// tried at i in their order, and each removal moves i on: a second ")" at i
// goes only after a body character that comes later in that order than the
// one before. Runs of eight that no ")" follows are kept at once.
void DropCloseAfterBody(Text& t) {
  char16_t* const units = t.data();
  const std::size_t size = t.size();
  std::size_t written = 0;
  for (std::size_t next = 0; next < size;) {
    if (next + 9 <= size && !AnySet(ReadEightUnits(units + next + 1) == EightOf(u')'))) {
      const EightUnits eight = ReadEightUnits(units + next);
      std::memcpy(units + written, &eight, sizeof eight);
      written += 8;
      next += 8;
      continue;
    }
    for (const std::size_t end = std::min(next + 8, size); next < end;) {
      int from = 0;
      while (next + 1 < size && units[next + 1] == u')' && BodyOrder(units[next]) >= from) {
        from = BodyOrder(units[next]) + 1;
        units[written++] = units[next];  // i moves on past the removed ")"
        next += 2;
      }
      if (next < size) units[written++] = units[next++];
    }
  }
  t.erase(written);
}

}  // namespace

Text DropOptionalPlus(Text t) {
  // The scan looks at and removes characters only at and before its position
  // i, so the characters up to i are the ones written and the rest is read in
  // order: every test is a look at the end of what is written.
  char16_t* const units = t.data();
  const std::size_t size = t.size();
  // A "+" among the first three characters goes before the scan begins. The
  // scan keeps the others as they are: it finds no "+" behind them.
  const std::size_t head = std::min<std::size_t>(3, size);
  std::size_t kept = 0;
  for (std::size_t k = 0; k < head; ++k) {
    if (units[k] != u'+') units[kept++] = units[k];
  }
  PlusScan scan(units, kept);
  std::size_t next = head;
  // Runs of eight without a "(" or "+", such as a tally's strokes, are kept
  // at once.
  while (next < size) {
    if (next + 8 <= size) {
      if (const EightUnits eight = ReadEightUnits(units + next); !HasOpenOrPlus(eight)) {
        scan.KeepEight(eight);
        next += 8;
        continue;
      }
    }
    for (const std::size_t end = std::min(next + 8, size); next < end; ++next) {
      scan.Reach(units[next]);
    }
  }
  t.erase(scan.Written());
  return t;
}

Text DropOptionalParentheses(Text t) {
  // The first scan reads the text as the four tests leave it: it passes over
  // the characters they remove.
  OpenScan scan(t.data());
  std::size_t next = 0;
  for (const std::size_t removed : FirstRemovals(t)) {
    scan.Feed(next, removed);
    next = removed + 1;
  }
  scan.Feed(next, t.size());
  t.erase(scan.Written());
  DropCloseAfterBody(t);
  return t;
}

Text DisplayForm(Text line) { return DropOptionalParentheses(DropOptionalPlus(std::move(line))); }

namespace {

// What may follow the ")" of a number that its skeleton stands for: none of
// these is a body character, and none is ever removed after a ")", so the
// number's last ")" is removed or kept alike whatever its digits are.
bool MayFollowNumber(TextView line, std::size_t at) {
  if (at == line.size()) return true;
  switch (line[at]) {
    case u')':
    case u'+':
    case u'-':
    case u'·':
    case u':':
    case u'=':
      return true;
    default:
      return false;
  }
}

}  // namespace

bool NumberSkeleton::Build(TextView line) {
  numbers_.clear();
  // The skeleton is never longer than the line: it is written in place.
  if (skeleton_.size() < line.size()) skeleton_.resize(line.size());
  char16_t* to = skeleton_.data();
  std::size_t i = 0;
  while (i < line.size()) {
    // The signs and brackets between the numbers go up to eight at a time.
    if (i + 8 <= line.size()) {
      const EightUnits eight = ReadEightUnits(line.data() + i);
      if (const std::size_t run = FirstSetLane(DigitsOrPoints(eight)); run > 0) {
        std::memcpy(to, &eight, sizeof eight);  // to is at most i: there is room
        to += run;
        i += run;
        continue;
      }
    } else if (!IsDigitOrPoint(line[i])) {
      *to++ = line[i++];
      continue;
    }
    // A number stands behind "(", with ")" and what may follow a number after it.
    const std::size_t end = EndOfDigits(line, i);
    if (i == 0 || line[i - 1] != u'(' || end == line.size() || line[end] != u')' ||
        !MayFollowNumber(line, end + 1)) {
      return false;
    }
    const TextView number = line.substr(i, end - i);
    numbers_.push_back(number);
    if (number.size() == 1) {
      *to++ = number[0];
    } else {
      *to++ = u'0';
      *to++ = u'0';
    }
    i = end;
  }
  length_ = static_cast<std::size_t>(to - skeleton_.data());
  return !numbers_.empty();
}

bool NumberSkeleton::AppendFilled(std::string& out, std::string_view shown) const {
  // In UTF-8 a digit or point is its own byte.
  const auto isDigitOrPoint = [](char c) { return IsDigitOrPoint(static_cast<unsigned char>(c)); };
  std::size_t room = shown.size();
  for (const TextView number : numbers_) room += number.size();  // a byte each
  const std::size_t start = out.size();
  out.resize(start + room);
  char* to = out.data() + start;
  std::size_t from = 0;
  const auto refuse = [&] {
    out.resize(start);
    return false;
  };
  for (const TextView number : numbers_) {
    std::size_t at = from;
    while (at < shown.size() && !isDigitOrPoint(shown[at])) ++at;
    const std::size_t standIn = number.size() == 1 ? 1 : 2;
    if (shown.size() - at < standIn || !isDigitOrPoint(shown[at + standIn - 1])) return refuse();
    to = std::copy(shown.begin() + from, shown.begin() + at, to);
    to = WriteAscii(to, number);
    from = at + standIn;
  }
  if (std::any_of(shown.begin() + from, shown.end(), isDigitOrPoint)) return refuse();
  to = std::copy(shown.begin() + from, shown.end(), to);
  out.resize(static_cast<std::size_t>(to - out.data()));
  return true;
}

}  // namespace jelk
