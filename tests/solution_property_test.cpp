// Random equations with x once, of +, -, ·, :, powers and roots, zero and
// negative operands among them: the result Jelk states must be the true
// solution set, worked out here by undoing each operation on the way to x, or
// a number within the accuracy of the options, or a refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "solve/solve_command.h"

namespace jelk {
namespace {

// One operation of the x side, outermost first: op(inner, c) when xFirst,
// op(c, inner) otherwise; op '-' with negate alone is -(inner).
struct Layer {
  char op = '+';
  bool xFirst = true;
  bool negate = false;
  double c = 0;
  std::string text;  // c as typed
};

struct Equation {
  std::vector<Layer> layers;
  double n = 0;
  std::string nText;
  std::string typed;
};

// A solution set: none, one number, every number, or every number but some.
struct Set {
  enum class Kind { kNone, kOne, kEvery, kEveryBut, kUnknown };
  Kind kind = Kind::kNone;
  double value = 0;
  std::vector<double> excluded;
  bool exact = true;   // kOne: the value is the one Jelk computes, not rounded
  bool fuzzy = false;  // a decision rested on a value that the options round
};

Set None() { return Set{}; }
Set One(double v, bool exact) { return Set{Set::Kind::kOne, v, {}, exact, false}; }
Set Every() { return Set{Set::Kind::kEvery, 0, {}, true, false}; }
Set Unknown() { return Set{Set::Kind::kUnknown, 0, {}, true, false}; }

bool IsWhole(double c) { return std::floor(c) == c; }

Set SolveFrom(const Equation& e, std::size_t i, const Set& target);
Set SolveOne(const Equation& e, std::size_t i, double v, bool exact);
Set UndoLayer(const Equation& e, std::size_t i, double v, bool exact);

// The values of layer i's x side that are defined, but those where its inner
// group is 0.
Set EveryButInnerZero(const Equation& e, std::size_t i) {
  Set every = SolveFrom(e, i + 1, Every());
  const Set zero = SolveFrom(e, i + 1, One(0, true));
  if (every.kind == Set::Kind::kNone || zero.kind == Set::Kind::kNone) return every;
  if (every.kind == Set::Kind::kUnknown || zero.kind != Set::Kind::kOne) return Unknown();
  every.kind = Set::Kind::kEveryBut;
  every.excluded.push_back(zero.value);
  every.fuzzy = every.fuzzy || zero.fuzzy;
  return every;
}

// Every value of the x side of layer i on: the inner group may be any value
// for which the layer is defined.
Set SolveEvery(const Equation& e, std::size_t i) {
  const Layer& l = e.layers[i];
  switch (l.op) {
    case ':':
      if (l.xFirst) return l.c == 0 ? None() : SolveFrom(e, i + 1, Every());
      return EveryButInnerZero(e, i);
    case '/':
      if (l.c == 0 || (IsWhole(l.c) && l.c > 0)) return SolveFrom(e, i + 1, Every());
      if (IsWhole(l.c)) return EveryButInnerZero(e, i);
      return Unknown();
    case '\\':
      return l.c == 0 ? None() : Unknown();
    default:
      return SolveFrom(e, i + 1, Every());
  }
}

// Whether undoing layer i decides on v being 0 or 1, or on its sign.
bool Decides(const Layer& l, double v) {
  if (l.op == '*' || l.op == ':') return l.c == 0 || (l.op == ':' && !l.xFirst);
  if (l.op == '/' || l.op == '\\') return l.c == 0 || std::abs(v) < 1e-6;
  return false;
}

// Undoes layer i for one value v of its x side.
Set SolveOne(const Equation& e, std::size_t i, double v, bool exact) {
  Set set = UndoLayer(e, i, v, exact);
  set.fuzzy = set.fuzzy || (!exact && Decides(e.layers[i], v));
  return set;
}

Set UndoLayer(const Equation& e, std::size_t i, double v, bool exact) {
  const Layer& l = e.layers[i];
  const double c = l.c;
  if (l.negate) return SolveFrom(e, i + 1, One(-v, exact));
  switch (l.op) {
    case '+':
      return SolveFrom(e, i + 1, One(v - c, exact));
    case '-':
      return SolveFrom(e, i + 1, One(l.xFirst ? v + c : c - v, exact));
    case '*':
      if (c == 0) return v == 0 ? SolveFrom(e, i + 1, Every()) : None();
      return SolveFrom(e, i + 1, One(v / c, false));
    case ':':
      if (l.xFirst) return c == 0 ? None() : SolveFrom(e, i + 1, One(v * c, exact));
      if (c == 0) return v == 0 ? EveryButInnerZero(e, i) : None();
      return v == 0 ? None() : SolveFrom(e, i + 1, One(c / v, false));
    case '/':
      if (c == 0) return v == 1 ? SolveFrom(e, i + 1, Every()) : None();
      if (v < 0) {
        if (!IsWhole(c) || std::fmod(c, 2) == 0) return None();
        return SolveFrom(e, i + 1, One(-std::pow(-v, 1 / c), false));
      }
      if (v == 0 && c < 0) return None();
      return SolveFrom(e, i + 1, One(std::pow(v, 1 / c), false));
    default:  // '\\'
      if (c == 0 || v < 0 || (v == 0 && c < 0)) return None();
      return SolveFrom(e, i + 1, One(std::pow(v, c), false));
  }
}

Set SolveFrom(const Equation& e, std::size_t i, const Set& target) {
  if (target.kind == Set::Kind::kNone || target.kind == Set::Kind::kUnknown) return target;
  Set set;
  if (i == e.layers.size()) {
    set = target;
  } else if (target.kind == Set::Kind::kEvery) {
    set = SolveEvery(e, i);
  } else {
    set = SolveOne(e, i, target.value, target.exact);
  }
  set.fuzzy = set.fuzzy || target.fuzzy;
  return set;
}

// "2", "0.5", or "-3" after an operation.
std::string NumberText(double v) {
  std::string s = std::to_string(v);
  s.erase(s.find_last_not_of('0') + 1);
  if (s.back() == '.') s.pop_back();
  return s;
}

Equation RandomEquation(std::mt19937& random) {
  static const double kOperands[] = {0, 0, 1, 2, 3, 4, 5, 0.5, 1.5, -1, -2, -3, -0.5};
  static const double kExponents[] = {0, 1, 2, 3, 0.5, 1.5, -1, -2};
  static const char kOps[] = {'+', '-', '*', ':', '/', '\\'};
  Equation e;
  const int depth = std::uniform_int_distribution<int>(1, 3)(random);
  std::string side = "x";
  std::vector<Layer> innerFirst;
  bool negated = false;
  for (int k = 0; k < depth; ++k) {
    Layer l;
    l.op = kOps[std::uniform_int_distribution<int>(0, 5)(random)];
    const bool power = l.op == '/' || l.op == '\\';
    l.xFirst = power || std::uniform_int_distribution<int>(0, 1)(random) == 0;
    l.c = power ? kExponents[std::uniform_int_distribution<int>(0, 7)(random)]
                : kOperands[std::uniform_int_distribution<int>(0, 12)(random)];
    l.text = NumberText(l.c);
    const std::string op = l.op == '*' ? "·" : std::string(1, l.op);
    // A negated group stands as it is: "(-(" would be a double parenthesis.
    const bool bare = k == 0 || negated;
    const std::string inner = bare ? side : "(" + side + ")";
    negated = false;
    side = l.xFirst ? inner + op + l.text : l.text + op + inner;
    innerFirst.push_back(l);
    if (k + 1 < depth && std::uniform_int_distribution<int>(0, 5)(random) == 0) {
      Layer negate;
      negate.negate = true;
      side = "-(" + side + ")";
      negated = true;
      innerFirst.push_back(negate);
    }
  }
  e.layers.assign(innerFirst.rbegin(), innerFirst.rend());
  e.n = kOperands[std::uniform_int_distribution<int>(0, 12)(random)];
  e.nText = NumberText(e.n);
  e.typed = side + "=" + e.nText;
  return e;
}

// The result Jelk states, read from the line under the last "Utfall:".
std::optional<Set> StatedResult(const SolveOutcome& outcome) {
  if (outcome.kind != SolveOutcome::Kind::kLines) return std::nullopt;
  const std::vector<Text> lines = outcome.Lines();
  const auto label = std::find(lines.rbegin(), lines.rend(), u"Utfall:");
  std::string line = ToUtf8(*(label - 1)).substr(2);
  if (line == "Ingen utfall.") return None();
  if (line == "Alle tall.") return Every();
  const std::string but = "Alle tall utenom ";
  if (line.starts_with(but)) {
    Set set{Set::Kind::kEveryBut, 0, {std::stod(line.substr(but.size()))}, true};
    return set;
  }
  return One(std::stod(line), true);
}

bool Near(double a, double b) { return std::abs(a - b) <= 1e-3 + 1e-3 * std::abs(b); }

TEST(TrueResult, RandomEquationsGetTheirSolutionSet) {
  SolveOptions options;
  options.showPlaceCalculation = u"0";
  options.showTallyCalculation = u"0";
  options.intermediatePlaces = u"12";
  options.finalPlaces = u"12";
  options.smallestPlace = u"-12";
  options.placeCount = u"12";
  std::mt19937 random(21);
  int solved = 0;
  int refused = 0;
  int unchecked = 0;
  for (int k = 0; k < 10000; ++k) {
    const Equation e = RandomEquation(random);
    const Set truth = SolveFrom(e, 0, One(e.n, true));
    const SolveOutcome outcome = SolveEquation(FromUtf8(e.typed), options);
    const std::optional<Set> stated = StatedResult(outcome);
    if (!stated) {
      ++refused;
      continue;
    }
    ++solved;
    // A decision on a value that the options round, or a set of values the
    // four results cannot state, is not checked.
    if (truth.fuzzy || truth.kind == Set::Kind::kUnknown) {
      ++unchecked;
      continue;
    }
    SCOPED_TRACE(e.typed);
    ASSERT_EQ(stated->kind, truth.kind);
    if (truth.kind == Set::Kind::kOne) {
      EXPECT_TRUE(Near(stated->value, truth.value)) << stated->value << " vs " << truth.value;
    }
    if (truth.kind == Set::Kind::kEveryBut) {
      ASSERT_EQ(truth.excluded.size(), 1u);
      EXPECT_TRUE(Near(stated->excluded[0], truth.excluded[0]));
    }
  }
  // Most equations are solved and checked, so the cases above are not vacuous.
  EXPECT_GT(solved, 2 * refused);
  EXPECT_GT(solved, 4 * unchecked);
}

}  // namespace
}  // namespace jelk
