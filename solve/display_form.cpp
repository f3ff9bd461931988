#include "solve/display_form.h"

#include <algorithm>
#include <array>
#include <utility>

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

// The 1-based position of the first c in t, or 0 when t has none, so that the
// position before it lies outside the text.
std::ptrdiff_t FirstPosition(const Text& t, char16_t c) {
  const std::size_t index = t.find(c);
  return index == Text::npos ? 0 : static_cast<std::ptrdiff_t>(index) + 1;
}

void RemoveAt(Text& t, std::ptrdiff_t position) { t.erase(position - 1, 1); }

// The character k places before the last one of the scanned part, or none.
char16_t Back(const Text& scanned, std::size_t k) {
  return k < scanned.size() ? scanned[scanned.size() - 1 - k] : u'\0';
}

// Removes a "(" before the body character at the scan position, and a "+"
// that stands between two "(" (the two forms the scan of DropOptionalPlus
// rewrites). Gives true when it removed something.
bool DropPlusBeforeParenthesis(Text& scanned) {
  bool removed = false;
  for (int twice = 0; twice < 2; ++twice) {
    if (Back(scanned, 0) == u'(' && Back(scanned, 2) == u'+' && Back(scanned, 3) == u'(') {
      scanned.erase(scanned.size() - 2, 1);
      removed = true;
    }
  }
  if (Back(scanned, 0) == u'(' && Back(scanned, 1) == u'+' && Back(scanned, 2) == u'(') {
    scanned.erase(scanned.size() - 2, 1);
    removed = true;
  }
  return removed;
}

constexpr TextView kEveryNumberBut = u"+(x)=Alle tall utenom ";

// +(x)=Alle tall utenom -(2.000). is x=Alle tall utenom -2.000.: the number
// written as x=-(2.000) would be.
Text ShowEveryNumberBut(const Text& line) {
  const TextView number =
      TextView(line).substr(kEveryNumberBut.size(), line.size() - kEveryNumberBut.size() - 1);
  const Text shown = DisplayForm(u"+(x)=" + Text(number));
  return u"x=Alle tall utenom " + shown.substr(shown.find(u'=') + 1) + u".";
}

// The rewrite of one raw line for the panel; a line that ends with "=" is
// completed with a right side for the rewriting and loses it again after.
Text ShowLine(const Text& line) {
  if (line.size() <= 1 || !IsOneOf(line.front(), u"+-(")) return line;
  if (line.starts_with(kEveryNumberBut) && line.back() == u'.') return ShowEveryNumberBut(line);
  if (line.back() != u'=') return DisplayForm(line);
  Text shown = DisplayForm(line + u"+(0)");
  if (!shown.empty()) shown.pop_back();
  return shown;
}

// Drops a line that is the next line with one more character at its end; the
// line that moves up is not compared again.
std::vector<Text> DropLinesWithOneCharacterMore(std::vector<Text> lines) {
  std::vector<Text> kept;
  kept.reserve(lines.size());
  std::size_t k = 0;
  while (k < lines.size()) {
    const Text& line = lines[k];
    if (k + 1 < lines.size() && line.size() > 1 &&
        TextView(line).substr(0, line.size() - 1) == lines[k + 1]) {
      kept.push_back(std::move(lines[k + 1]));
      k += 2;
    } else {
      kept.push_back(std::move(lines[k]));
      k += 1;
    }
  }
  return kept;
}

}  // namespace

Text DropOptionalPlus(Text t) {
  if (t.empty()) return t;
  for (std::ptrdiff_t position : {3, 2, 1}) {
    if (CharAt(t, position) == u'+') RemoveAt(t, position);
  }
  if (t.empty()) return t;
  // The scan looks at and removes characters only at and before its position
  // i, so the characters up to i are held in `scanned` and the rest is read in
  // order: every test is a look at the end of `scanned`.
  Text scanned;
  scanned.reserve(t.size());
  std::size_t next = 0;
  do {
    const char16_t c = t[next++];
    scanned.push_back(c);
    // Both blocks test the character at i first: block A removes only
    // before a "(" at i, which stays, and block B only a "+" at i.
    if (c == u'(') {
      // Block A: 29 rounds; a round that removes nothing leaves the text as
      // the later rounds would find it, so they can be skipped.
      for (int round = 0; round < 29 && DropPlusBeforeParenthesis(scanned); ++round) {
      }
    } else if (c == u'+') {
      // Block B: of the signs it runs through only "+" itself can match.
      if (IsOneOf(Back(scanned, 2), kSignsBeforePlus)) scanned.pop_back();
      if (Back(scanned, 0) == u'+' && IsOneOf(Back(scanned, 1), kSignsBeforePlus)) {
        scanned.pop_back();
      }
    }
  } while (next < t.size());
  return scanned;
}

Text DropOptionalParentheses(Text t) {
  if (t.empty()) return t;
  std::ptrdiff_t equals = FirstPosition(t, u'=');
  std::ptrdiff_t open = FirstPosition(t, u'(');
  if (equals > 0 && CharAt(t, equals - 1) == u')' && CharAt(t, open - 1) != u'-') {
    RemoveAt(t, equals - 1);
  }
  open = FirstPosition(t, u'(');
  if (open > 0 && CharAt(t, open - 1) != u'-') RemoveAt(t, open);
  equals = FirstPosition(t, u'=');
  const std::ptrdiff_t afterEquals = equals > 0 ? equals + 1 : 1;
  if (!t.empty() && t.back() == u')' && CharAt(t, afterEquals) == u'(') t.pop_back();
  equals = FirstPosition(t, u'=');
  if (equals > 0 && CharAt(t, equals + 1) == u'(') RemoveAt(t, equals + 1);

  // Both scans hold the characters before position i in `scanned`; the
  // character at i is t[next]. The scan ends once i reaches the length.
  {
    Text scanned;
    scanned.reserve(t.size());
    std::size_t next = 0;
    while (next < t.size()) {
      // Of the body characters tried in turn at i only one can follow a "(".
      if (!scanned.empty() && scanned.back() == u'(' && BodyOrder(t[next]) >= 0) {
        scanned.back() = t[next++];  // the "(" goes, the body character moves up
      }
      if (t.size() - next <= 1) break;
      scanned.push_back(t[next++]);
    }
    scanned.append(t, next);
    t = std::move(scanned);
  }
  {
    Text scanned;
    scanned.reserve(t.size());
    std::size_t next = 0;
    while (next < t.size()) {
      // The body characters are tried at i in their order, and each removal
      // moves i on: a second ")" at i goes only after a body character that
      // comes later in that order than the one before.
      int from = 0;
      while (next + 1 < t.size() && t[next + 1] == u')' && BodyOrder(t[next]) >= from) {
        from = BodyOrder(t[next]) + 1;
        scanned.push_back(t[next]);  // i moves on past the removed ")"
        next += 2;
      }
      if (t.size() - next <= 1) break;
      scanned.push_back(t[next++]);
    }
    scanned.append(t, next);
    t = std::move(scanned);
  }
  return t;
}

Text DisplayForm(const Text& line) { return DropOptionalParentheses(DropOptionalPlus(line)); }

std::vector<Text> BuildPanelLines(std::vector<Text> rawLines, bool keepOptionalSigns,
                                  WorkBudget* budget) {
  if (keepOptionalSigns) return rawLines;
  for (Text& line : rawLines) {
    Spend(budget, line.size());
    line = ShowLine(line);
  }
  rawLines.erase(std::unique(rawLines.begin(), rawLines.end()), rawLines.end());
  return DropLinesWithOneCharacterMore(std::move(rawLines));
}

}  // namespace jelk
