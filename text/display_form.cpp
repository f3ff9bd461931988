#include "text/display_form.h"

#include <algorithm>
#include <array>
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

// The 1-based position of the first c in t, or 0 when t has none, so that the
// position before it lies outside the text.
// The "=" of a step's line stands at its end.
std::ptrdiff_t FirstPosition(const Text& t, char16_t c) {
  const std::size_t found = FindUnit(t, 0, c);
  return found == t.size() ? 0 : static_cast<std::ptrdiff_t>(found) + 1;
}

// Removes count units from index on. The rest moves up in one copy: libc++'s
// erase moves a UTF-16 text's units one at a time. A text is cut short by
// erase without a count, which both libraries do in place, where resize is a
// call into libstdc++.
void RemoveUnits(Text& t, std::size_t index, std::size_t count) {
  if (count == 0) return;
  char16_t* const at = t.data() + index;
  std::memmove(at, at + count, (t.size() - index - count) * sizeof(char16_t));
  t.erase(t.size() - count);
}

void RemoveAt(Text& t, std::ptrdiff_t position) {
  RemoveUnits(t, static_cast<std::size_t>(position - 1), 1);
}

// The scans remove characters only, so each keeps its kept characters at the
// front of the text it reads: `written` of them, never more than it has read.
// No second text is built. A scan reads and writes the text's units through
// one pointer, taken once: through the string itself, libc++ looks again at
// whether the string is short for every unit, since a unit written might have
// changed that.
struct Scan {
  char16_t* units;
  std::size_t size;  // the text's, until Finish
  std::size_t written = 0;

  explicit Scan(Text& t) : units(t.data()), size(t.size()) {}

  TextView Read() const { return TextView(units, size); }
  // The character k places before the last one written, or none.
  char16_t Back(std::size_t k) const { return k < written ? units[written - 1 - k] : u'\0'; }
  char16_t& Last() { return units[written - 1]; }
  void Keep(char16_t c) { units[written++] = c; }
  void Drop() { --written; }
  // Removes the character before the last one written.
  void DropBeforeLast() {
    units[written - 2] = units[written - 1];
    --written;
  }
  // Keeps the characters from next up to end as they stand, and gives end.
  std::size_t KeepRun(std::size_t next, std::size_t end) {
    if (written != next) MoveUp(next, end);
    written += end - next;
    return end;
  }
  // Moves the units from next up to end to the end of what is written, which
  // lies before them. A run is mostly a few units, copied here: a call of
  // memmove costs WebAssembly far more than that.
  void MoveUp(std::size_t next, std::size_t end) {
    if (end - next > kShortRun) {
      std::copy(units + next, units + end, units + written);
      return;
    }
    for (std::size_t k = next; k < end; ++k) units[written + (k - next)] = units[k];
  }
  static constexpr std::size_t kShortRun = 8;
  // Keeps the unread rest from next on, and ends the text t there.
  void Finish(Text& t, std::size_t next) {
    KeepRun(next, size);
    t.erase(written);
  }
};

// Removes a "(" before the body character at the scan position, and a "+"
// that stands between two "(" (the two forms the scan of DropOptionalPlus
// rewrites). Gives true when it removed something.
bool DropPlusBeforeParenthesis(Scan& scanned) {
  bool removed = false;
  for (int twice = 0; twice < 2; ++twice) {
    if (scanned.Back(0) == u'(' && scanned.Back(2) == u'+' && scanned.Back(3) == u'(') {
      scanned.DropBeforeLast();
      removed = true;
    }
  }
  if (scanned.Back(0) == u'(' && scanned.Back(1) == u'+' && scanned.Back(2) == u'(') {
    scanned.DropBeforeLast();
    removed = true;
  }
  return removed;
}

}  // namespace

Text DropOptionalPlus(Text t) {
  if (t.empty()) return t;
  // A "+" among the first three characters goes; removing one leaves the
  // places before it as they were, so all go in one erase.
  const std::size_t head = std::min<std::size_t>(3, t.size());
  std::size_t kept = 0;
  for (std::size_t k = 0; k < head; ++k) {
    if (t[k] != u'+') t[kept++] = t[k];
  }
  RemoveUnits(t, kept, head - kept);
  if (t.empty()) return t;
  // The scan looks at and removes characters only at and before its position
  // i, so the characters up to i are the ones written and the rest is read in
  // order: every test is a look at the end of what is written.
  Scan scanned{t};
  const TextView read = scanned.Read();
  std::size_t next = 0;
  do {
    // No rule of the scan acts on a character other than "(" and "+": a run
    // of them is kept as it stands, at once.
    next = scanned.KeepRun(next, FindEither(read, next, u'(', u'+'));
    if (next == read.size()) break;
    const char16_t c = read[next++];
    scanned.Keep(c);
    // Both blocks test the character at i first: block A removes only
    // before a "(" at i, which stays, and block B only a "+" at i.
    if (c == u'(') {
      // Block A: 29 rounds; a round that removes nothing leaves the text as
      // the later rounds would find it, so they can be skipped.
      for (int round = 0; round < 29 && DropPlusBeforeParenthesis(scanned); ++round) {
      }
    } else if (c == u'+') {
      // Block B: of the signs it runs through only "+" itself can match.
      if (IsSignBeforePlus(scanned.Back(2))) scanned.Drop();
      if (scanned.Back(0) == u'+' && IsSignBeforePlus(scanned.Back(1))) {
        scanned.Drop();
      }
    }
  } while (next < read.size());
  t.erase(scanned.written);
  return t;
}

Text DropOptionalParentheses(Text t) {
  if (t.empty()) return t;
  // The first "=" is found once: a removal before it moves it one place to
  // the left, and no removal takes an "=".
  std::ptrdiff_t equals = FirstPosition(t, u'=');
  std::ptrdiff_t open = FirstPosition(t, u'(');
  if (equals > 0 && CharAt(t, equals - 1) == u')' && CharAt(t, open - 1) != u'-') {
    RemoveAt(t, equals - 1);
    --equals;
  }
  open = FirstPosition(t, u'(');
  if (open > 0 && CharAt(t, open - 1) != u'-') {
    RemoveAt(t, open);
    if (open < equals) --equals;
  }
  const std::ptrdiff_t afterEquals = equals > 0 ? equals + 1 : 1;
  if (!t.empty() && t.back() == u')' && CharAt(t, afterEquals) == u'(') t.pop_back();
  if (equals > 0 && CharAt(t, equals + 1) == u'(') RemoveAt(t, equals + 1);

  // Both scans hold the characters before position i as the ones written; the
  // character at i is read[next]. The scan ends once i reaches the length.
  {
    Scan scanned{t};
    const TextView read = scanned.Read();
    std::size_t next = 0;
    while (next < read.size()) {
      // Of the body characters tried in turn at i only one can follow a "(".
      if (scanned.written > 0 && scanned.Last() == u'(' && BodyOrder(read[next]) >= 0) {
        scanned.Last() = read[next++];  // the "(" goes, the body character moves up
      }
      if (read.size() - next <= 1) break;
      // Behind any character but "(" every character is kept as it stands,
      // up to and with the next "(".
      const std::size_t open = FindUnit(read, next, u'(');
      next = scanned.KeepRun(next, std::min(open + 1, read.size() - 1));
    }
    scanned.Finish(t, next);
  }
  {
    Scan scanned{t};
    const TextView read = scanned.Read();
    std::size_t next = 0;
    while (next < read.size()) {
      // The body characters are tried at i in their order, and each removal
      // moves i on: a second ")" at i goes only after a body character that
      // comes later in that order than the one before.
      int from = 0;
      while (next + 1 < read.size() && read[next + 1] == u')' && BodyOrder(read[next]) >= from) {
        from = BodyOrder(read[next]) + 1;
        scanned.Keep(read[next]);  // i moves on past the removed ")"
        next += 2;
      }
      if (read.size() - next <= 1) break;
      // A character that no ")" follows is kept as it stands: so are all up
      // to the one before the next ")".
      const std::size_t close = FindUnit(read, next + 1, u')');
      next = scanned.KeepRun(next, std::max(next + 1, std::min(close - 1, read.size() - 1)));
    }
    scanned.Finish(t, next);
  }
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
