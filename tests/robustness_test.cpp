// Solves seeded random equations over the notation's characters and random
// option texts, and asserts only that every outcome is well formed: a message
// is not empty, and lines carry the "Jelk:" head and end with the "Utfall:"
// block (followed by the overview when it is shown). The same seeds give the
// same cases on every run; the fuzz target of fuzz/ searches further.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "options/option_table.h"
#include "solve/solve_command.h"

namespace jelk {
namespace {

// Small enough that a case that runs long ends quickly on it, and that the
// budget's end is met at many different points of a solve.
constexpr std::uint64_t kCaseBudget = 200'000;

constexpr std::array<const char16_t*, 21> kNotation = {
    u"x", u"0", u"1", u"2",  u"3", u"5", u"7", u"9", u".", u"+", u"-",
    u"·", u":", u"/", u"\\", u"=", u"(", u")", u" ", u"(", u")",
};

class Cases {
 public:
  explicit Cases(unsigned seed) : random_(seed) {}

  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(random_() % n); }

  // Any characters of the notation around one "x" and one "=", mostly
  // refused by the checks.
  Text AnyCharacters() {
    Text t = Below(2) == 0 ? u"x=" : u"=x";
    for (std::size_t n = Below(16); n > 0; --n) {
      t.insert(Below(t.size() + 1), kNotation[Below(kNotation.size())]);
    }
    return t;
  }

  // A number as a user types it: now and then a leading zero or a point.
  Text Number() {
    Text t;
    for (std::size_t n = 1 + Below(4); n > 0; --n) t += static_cast<char16_t>(u'0' + Below(10));
    if (t.size() > 1 && Below(3) == 0) t.insert(1 + Below(t.size() - 1), u".");
    return t;
  }

  // An expression of the notation, x placed once when withX; an operation
  // that joins parts is mostly bracketed, since the checks refuse most
  // mixtures of operations in one layer.
  Text Expression(int depth, bool withX) {
    if (depth == 0 || Below(3) == 0) return withX ? Text(u"x") : Number();
    const bool xFirst = Below(2) == 0;
    const char16_t* operations[] = {u"+", u"-", u"·", u":", u"/", u"\\", u"·-"};
    Text t = Expression(depth - 1, withX && xFirst) + operations[Below(std::size(operations))] +
             Expression(depth - 1, withX && !xFirst);
    return Below(5) > 0 ? u"(" + t + u")" : t;
  }

  // A well-formed equation, now and then with one character changed.
  Text Equation() {
    Text t = Expression(3, true) + u"=" + Expression(2, false);
    if (Below(2) == 0) t = Expression(2, false) + u"=" + Expression(3, true);
    if (Below(4) == 0) {
      const std::size_t at = Below(t.size());
      switch (Below(3)) {
        case 0:
          t.erase(at, 1);
          break;
        case 1:
          t.insert(at, kNotation[Below(kNotation.size())]);
          break;
        default:
          t.replace(at, 1, kNotation[Below(kNotation.size())]);
      }
    }
    return t;
  }

  // An option text: the window's usual values, out-of-range numbers, letters
  // of the smallest place, or anything at all.
  Text OptionText() {
    const char16_t* typed[] = {u"1",     u"0",   u"3",      u"-2",      u"20",
                               u"",      u" 4 ", u"-5",     u"abc",     u"Å",
                               u"X",     u"M",   u"100000", u"-100000", u"100001",
                               u"99999", u"+1",  u"1.5",    u"01",      u"9999999999999999999"};
    if (Below(4) > 0) return typed[Below(std::size(typed))];
    Text t;
    const Text characters = u"0123456789-+ .AÅMXx·";
    for (std::size_t n = Below(6); n > 0; --n) t += characters[Below(characters.size())];
    return t;
  }

  SolveOptions Options() {
    SolveOptions o;
    for (const OptionEntry& option : OptionTable()) {
      if (Below(3) > 0) o.*option.field = OptionText();
    }
    // The base fields are fixed on the window: mostly left as they are.
    if (Below(8) > 0) o.intermediateBase = o.finalBase = u"A";
    return o;
  }

 private:
  std::mt19937 random_;
};

// Gives what is wrong with the outcome, or the empty string.
std::string Fault(const SolveOutcome& outcome, const SolveOptions& options) {
  if (outcome.kind != SolveOutcome::Kind::kLines) {
    if (outcome.message.empty()) return "a message or stop without its text";
    return outcome.panel.Empty() ? "" : "a message with lines";
  }
  const std::vector<Text> lines = outcome.Lines();
  if (lines.size() < 9 || lines[0] != u"Jelk:" || lines[2] != u"Utfall:" || lines[3].empty()) {
    return "no head";
  }
  const Text& result = lines[3];
  const auto last = std::find(lines.rbegin(), lines.rend(), Text(u"Utfall:"));
  const std::size_t at = static_cast<std::size_t>(lines.rend() - last) - 1;
  if (at < 4 || lines[at - 1] != u"" || at + 1 >= lines.size() || lines[at + 1] != result) {
    return "no closing \"Utfall:\" block";
  }
  const bool overview = options.showOverview == u"1";
  if (!overview && at + 2 != lines.size()) return "lines after the \"Utfall:\" block";
  if (overview && (at + 3 >= lines.size() || lines[at + 3] != u"Oppløsing:")) {
    return "no overview after the \"Utfall:\" block";
  }
  return "";
}

void ExpectWellFormed(const Text& equation, const SolveOptions& options) {
  const SolveOutcome outcome = SolveEquation(equation, options, kCaseBudget);
  const std::string fault = Fault(outcome, options);
  EXPECT_EQ(fault, "") << "equation " << ToUtf8(equation);
}

TEST(Robustness, RandomCharactersOfTheNotation) {
  Cases cases(11);
  for (int k = 0; k < 2000; ++k) ExpectWellFormed(cases.AnyCharacters(), SolveOptions());
}

TEST(Robustness, RandomEquations) {
  Cases cases(23);
  SolveOptions quiet;
  quiet.showPlaceCalculation = u"0";
  quiet.showTallyCalculation = u"0";
  for (int k = 0; k < 2000; ++k)
    ExpectWellFormed(cases.Equation(), k % 2 == 0 ? quiet : SolveOptions());
}

TEST(Robustness, RandomOptionTexts) {
  Cases cases(37);
  const char16_t* equations[] = {u"x=12:5", u"x+3=5",     u"(x+3)·2=10",    u"x=2/3",
                                 u"x=9\\2", u"3-(x+1)=5", u"x=(1:3)-(2·7)", u"x=2·-3"};
  for (int k = 0; k < 400; ++k) {
    const SolveOptions options = cases.Options();
    const Text equation = equations[cases.Below(std::size(equations))];
    ExpectWellFormed(equation, options);
  }
}

}  // namespace
}  // namespace jelk
