// Equations with x once, of +, -, ·, :, powers and roots, zero and negative
// operands among them, zero groups such as (3-3) and operands without a value
// such as (1:0): the result Jelk states must be the whole true solution set,
// worked out here by undoing each operation on the way to x (an even power
// has two roots), with each number within the accuracy of the options, or a
// refusal.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "solve/solve_command.h"

namespace jelk {
namespace {

constexpr double kNoValue = std::numeric_limits<double>::quiet_NaN();

// An operand as typed, and its value: NaN for one without a value.
struct Operand {
  const char* text;
  double value;
};

// One operation of the x side, outermost first: op(inner, c) when xFirst,
// op(c, inner) otherwise; negate alone is -(inner).
struct Layer {
  char op = '+';
  bool xFirst = true;
  bool negate = false;
  Operand c{"0", 0};
};

struct Equation {
  std::vector<Layer> layers;
  Operand n{"0", 0};
  std::string typed;
};

// A value of x, and whether it is the number Jelk computes (not rounded).
struct Value {
  double v = 0;
  bool exact = true;
};

// A solution set: none, some numbers, every number, or every number but some.
struct Set {
  enum class Kind { kNone, kValues, kEvery, kEveryBut, kUnknown };
  Kind kind = Kind::kNone;
  std::vector<Value> values;  // kValues
  std::vector<double> excluded;
  bool fuzzy = false;  // a decision rested on a value that the options round
};

Set None() { return Set{}; }
Set One(double v, bool exact) { return Set{Set::Kind::kValues, {Value{v, exact}}, {}, false}; }
Set Every() { return Set{Set::Kind::kEvery, {}, {}, false}; }
Set Unknown() { return Set{Set::Kind::kUnknown, {}, {}, false}; }

bool IsWhole(double c) { return std::floor(c) == c; }
bool IsEveryKind(const Set& s) {
  return s.kind == Set::Kind::kEvery || s.kind == Set::Kind::kEveryBut;
}

bool Near(double a, double b) { return std::abs(a - b) <= 1e-3 + 1e-3 * std::abs(b); }

// The numbers ascending, those near each other as one: Jelk writes values
// equal to its places as one.
std::vector<double> Distinct(std::vector<double> numbers) {
  std::sort(numbers.begin(), numbers.end());
  std::vector<double> distinct;
  for (const double n : numbers) {
    if (distinct.empty() || !Near(n, distinct.back())) distinct.push_back(n);
  }
  return distinct;
}

// The union of the sets of two values of an x side. Every value of the x side
// and some numbers beside is more than the test works out.
Set Union(const Set& a, const Set& b) {
  Set u;
  if (a.kind == Set::Kind::kUnknown || b.kind == Set::Kind::kUnknown) {
    u = Unknown();
  } else if (a.kind == Set::Kind::kNone) {
    u = b;
  } else if (b.kind == Set::Kind::kNone) {
    u = a;
  } else if (a.kind == Set::Kind::kValues && b.kind == Set::Kind::kValues) {
    u = a;
    u.values.insert(u.values.end(), b.values.begin(), b.values.end());
  } else if (IsEveryKind(a) && IsEveryKind(b) && Distinct(a.excluded) == Distinct(b.excluded)) {
    u = a;
  } else {
    u = Unknown();
  }
  u.fuzzy = a.fuzzy || b.fuzzy;
  return u;
}

Set SolveFrom(const Equation& e, std::size_t i, const Set& target);
Set SolveOne(const Equation& e, std::size_t i, double v, bool exact);
Set UndoLayer(const Equation& e, std::size_t i, double v, bool exact);

// The values of layer i's x side that are defined, but those where its inner
// group is 0. Where the inner group is 0 for every defined value, none is
// left.
Set EveryButInnerZero(const Equation& e, std::size_t i) {
  Set every = SolveFrom(e, i + 1, Every());
  const Set zero = SolveFrom(e, i + 1, One(0, true));
  if (every.kind == Set::Kind::kNone || zero.kind == Set::Kind::kNone) return every;
  if (every.kind == Set::Kind::kUnknown || zero.kind == Set::Kind::kUnknown) return Unknown();
  if (zero.kind == Set::Kind::kEvery) return None();
  if (zero.kind == Set::Kind::kEveryBut) {
    // The inner group is 0 wherever it is defined.
    const bool covered =
        every.kind == Set::Kind::kEveryBut && Distinct(every.excluded) == Distinct(zero.excluded);
    return covered ? None() : Unknown();
  }
  every.kind = Set::Kind::kEveryBut;
  for (const Value& value : zero.values) every.excluded.push_back(value.v);
  every.fuzzy = every.fuzzy || zero.fuzzy;
  return every;
}

// Every value of the x side of layer i on: the inner group may be any value
// for which the layer is defined.
Set SolveEvery(const Equation& e, std::size_t i) {
  const Layer& l = e.layers[i];
  const double c = l.c.value;
  if (std::isnan(c)) return None();
  switch (l.op) {
    case ':':
      if (l.xFirst) return c == 0 ? None() : SolveFrom(e, i + 1, Every());
      return EveryButInnerZero(e, i);
    case '/':
      if (c == 0 || (IsWhole(c) && c > 0)) return SolveFrom(e, i + 1, Every());
      if (IsWhole(c)) return EveryButInnerZero(e, i);
      return Unknown();
    case '\\':
      return c == 0 ? None() : Unknown();
    default:
      return SolveFrom(e, i + 1, Every());
  }
}

// Whether undoing layer i decides on v being 0 or 1, or on its sign.
bool Decides(const Layer& l, double v) {
  if (l.op == '*' || l.op == ':') return l.c.value == 0 || (l.op == ':' && !l.xFirst);
  if (l.op == '/' || l.op == '\\') return l.c.value == 0 || std::abs(v) < 1e-6;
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
  if (l.negate) return SolveFrom(e, i + 1, One(-v, exact));
  const double c = l.c.value;
  if (std::isnan(c)) return None();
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
    case '/': {
      if (c == 0) return v == 1 ? SolveFrom(e, i + 1, Every()) : None();
      const bool even = IsWhole(c) && std::fmod(c, 2) == 0;
      if (v < 0) {
        if (!IsWhole(c) || even) return None();
        return SolveFrom(e, i + 1, One(-std::pow(-v, 1 / c), false));
      }
      if (v == 0) return c < 0 ? None() : SolveFrom(e, i + 1, One(0, exact));
      const double root = std::pow(v, 1 / c);
      Set set = SolveFrom(e, i + 1, One(root, false));
      if (even) set = Union(set, SolveFrom(e, i + 1, One(-root, false)));
      // A root that the options write as 0 is one value with its negative.
      set.fuzzy = set.fuzzy || (even && root < 1e-6);
      return set;
    }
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
  } else if (target.kind == Set::Kind::kEveryBut) {
    set = Unknown();  // not met: exclusions come from the layers themselves
  } else {
    set = None();
    for (const Value& value : target.values) {
      set = Union(set, SolveOne(e, i, value.v, value.exact));
    }
  }
  set.fuzzy = set.fuzzy || target.fuzzy;
  return set;
}

// The operands: numbers, zero as a group, and groups without a value (a
// quotient by zero, a root of a negative number, which Jelk may refuse).
const Operand kOperands[] = {
    {"0", 0},
    {"0", 0},
    {"1", 1},
    {"2", 2},
    {"3", 3},
    {"4", 4},
    {"5", 5},
    {"0.5", 0.5},
    {"1.5", 1.5},
    {"-1", -1},
    {"-2", -2},
    {"-3", -3},
    {"-0.5", -0.5},
    {"(3-3)", 0},
    {"(1:0)", kNoValue},
    {"(2+2)", 4},
    {"((0-4)\\2)", kNoValue},
};
// The exponents: even and odd, whole and not, and exponent groups.
const Operand kExponents[] = {
    {"0", 0},   {"1", 1},   {"2", 2}, {"3", 3},     {"0.5", 0.5}, {"1.5", 1.5},
    {"-1", -1}, {"-2", -2}, {"4", 4}, {"(1+1)", 2}, {"(4-1)", 3},
};
// The number sides.
const Operand kNumberSides[] = {
    {"0", 0},       {"1", 1},   {"2", 2},   {"4", 4},   {"9", 9},       {"16", 16},
    {"0.25", 0.25}, {"-1", -1}, {"-2", -2}, {"-8", -8}, {"-0.5", -0.5}, {"1.5", 1.5},
};

// The equation of layers given innermost first, with number side n.
Equation Build(const std::vector<Layer>& innerFirst, const Operand& n) {
  Equation e;
  std::string side = "x";
  bool bare = true;  // a negated group stands as it is: "(-(" would be a double parenthesis
  for (const Layer& l : innerFirst) {
    if (l.negate) {
      side = "-(" + side + ")";
      bare = true;
      continue;
    }
    const std::string op = l.op == '*' ? "·" : std::string(1, l.op);
    const std::string inner = bare ? side : "(" + side + ")";
    side = l.xFirst ? inner + op + l.c.text : l.c.text + op + inner;
    bare = false;
  }
  e.layers.assign(innerFirst.rbegin(), innerFirst.rend());
  e.n = n;
  e.typed = side + "=" + n.text;
  return e;
}

template <typename T, std::size_t N>
const T& Pick(std::mt19937& random, const T (&items)[N]) {
  return items[std::uniform_int_distribution<std::size_t>(0, N - 1)(random)];
}

Equation RandomEquation(std::mt19937& random) {
  static const char kOps[] = {'+', '-', '*', ':', '/', '\\'};
  const int depth = std::uniform_int_distribution<int>(1, 3)(random);
  std::vector<Layer> innerFirst;
  for (int k = 0; k < depth; ++k) {
    Layer l;
    l.op = Pick(random, kOps);
    const bool power = l.op == '/' || l.op == '\\';
    l.xFirst = power || std::uniform_int_distribution<int>(0, 1)(random) == 0;
    l.c = power ? Pick(random, kExponents) : Pick(random, kOperands);
    innerFirst.push_back(l);
    if (k + 1 < depth && std::uniform_int_distribution<int>(0, 5)(random) == 0) {
      Layer negate;
      negate.negate = true;
      innerFirst.push_back(negate);
    }
  }
  const bool powerSide = innerFirst.back().op == '/';
  return Build(innerFirst, powerSide ? Pick(random, kNumberSides) : Pick(random, kOperands));
}

// "x=-3.000 eller x=3.000" or "Alle tall utenom -2.000 og 2.000." taken apart.
std::vector<double> NumbersOf(std::string text, const std::string& separator) {
  std::vector<double> numbers;
  while (true) {
    const std::size_t end = text.find(separator);
    numbers.push_back(std::stod(text.substr(0, end)));
    if (end == std::string::npos) return numbers;
    text.erase(0, end + separator.size());
  }
}

// The result Jelk states, read from the line under the last "Utfall:".
std::optional<Set> StatedResult(const SolveOutcome& outcome) {
  if (outcome.kind != SolveOutcome::Kind::kLines) return std::nullopt;
  const std::vector<Text> lines = outcome.Lines();
  const auto label = std::find(lines.rbegin(), lines.rend(), u"Utfall:");
  const std::string line = ToUtf8(*(label - 1)).substr(2);
  if (line == "Ingen utfall.") return None();
  if (line == "Alle tall.") return Every();
  const std::string but = "Alle tall utenom ";
  Set set;
  if (line.starts_with(but)) {
    set.kind = Set::Kind::kEveryBut;
    set.excluded = NumbersOf(line.substr(but.size()), " og ");
    return set;
  }
  set.kind = Set::Kind::kValues;
  for (const double v : NumbersOf(line, " eller x=")) set.values.push_back(Value{v, true});
  return set;
}

std::vector<double> ValuesOf(const Set& set) {
  std::vector<double> values;
  for (const Value& value : set.values) values.push_back(value.v);
  return values;
}

// Two lists of numbers are the same set: as many, each near its partner.
void ExpectSameNumbers(const std::vector<double>& stated, const std::vector<double>& truth) {
  const std::vector<double> a = Distinct(stated);
  const std::vector<double> b = Distinct(truth);
  ASSERT_EQ(a.size(), b.size()) << "stated " << a.size() << " numbers, true " << b.size();
  for (std::size_t k = 0; k < a.size(); ++k) {
    EXPECT_TRUE(Near(a[k], b[k])) << a[k] << " vs " << b[k];
  }
  // Jelk writes each value once.
  EXPECT_EQ(a.size(), stated.size());
}

struct Tally {
  int ran = 0;
  int solved = 0;
  int refused = 0;
  int unchecked = 0;
  int severalValues = 0;
};

SolveOptions PreciseOptions() {
  SolveOptions options;
  options.showPlaceCalculation = u"0";
  options.showTallyCalculation = u"0";
  options.intermediatePlaces = u"12";
  options.finalPlaces = u"12";
  options.smallestPlace = u"-12";
  options.placeCount = u"12";
  return options;
}

void CheckAgainstTruth(const Equation& e, const SolveOptions& options, Tally& tally) {
  ++tally.ran;
  const Set truth = std::isnan(e.n.value) ? None() : SolveFrom(e, 0, One(e.n.value, true));
  const SolveOutcome outcome = SolveEquation(FromUtf8(e.typed), options);
  const std::optional<Set> stated = StatedResult(outcome);
  if (!stated) {
    ++tally.refused;
    return;
  }
  ++tally.solved;
  // A decision on a value that the options round, or a set of values the
  // results cannot state, is not checked.
  if (truth.fuzzy || truth.kind == Set::Kind::kUnknown) {
    ++tally.unchecked;
    return;
  }
  SCOPED_TRACE(e.typed);
  ASSERT_EQ(stated->kind, truth.kind);
  if (truth.kind == Set::Kind::kValues) {
    if (Distinct(ValuesOf(truth)).size() > 1) ++tally.severalValues;
    ExpectSameNumbers(ValuesOf(*stated), ValuesOf(truth));
  }
  if (truth.kind == Set::Kind::kEveryBut) ExpectSameNumbers(stated->excluded, truth.excluded);
}

void Report(const char* name, const Tally& tally) {
  std::cout << name << ": " << tally.ran << " equations, " << tally.solved << " solved ("
            << tally.unchecked << " not checked, " << tally.severalValues
            << " with several values), " << tally.refused << " refused\n";
}

TEST(TrueResult, RandomEquationsGetTheirWholeSolutionSet) {
  const SolveOptions options = PreciseOptions();
  std::mt19937 random(21);
  Tally tally;
  for (int k = 0; k < 10000; ++k) CheckAgainstTruth(RandomEquation(random), options, tally);
  Report("random", tally);
  // Most equations are solved and checked, so the cases above are not vacuous.
  EXPECT_GT(tally.solved, 2 * tally.refused);
  EXPECT_GT(tally.solved, 4 * tally.unchecked);
  EXPECT_GT(tally.severalValues, 100);
}

// Every equation of two layers of +, -, · and : beside x, the operands zero,
// a zero group and groups without a value among them: sums beside x with an
// operand that has no value, and quotients by zero groups nested.
TEST(TrueResult, ZeroGroupsAndOperandsWithoutValueInTwoLayers) {
  static const char kOps[] = {'+', '-', '*', ':'};
  static const Operand kSmall[] = {
      {"0", 0}, {"(3-3)", 0}, {"2", 2}, {"-1", -1}, {"(1:0)", kNoValue}, {"((0-4)\\2)", kNoValue},
  };
  static const Operand kSides[] = {{"0", 0}, {"2", 2}, {"(1-1)", 0}};
  const SolveOptions options = PreciseOptions();
  std::vector<Layer> layers;
  for (const char op : kOps) {
    for (const bool xFirst : {true, false}) {
      for (const Operand& c : kSmall) {
        Layer l;
        l.op = op;
        l.xFirst = xFirst;
        l.c = c;
        layers.push_back(l);
      }
    }
  }
  Tally tally;
  for (const Layer& inner : layers) {
    for (const Layer& outer : layers) {
      for (const Operand& n : kSides) CheckAgainstTruth(Build({inner, outer}, n), options, tally);
    }
  }
  Report("two layers", tally);
  EXPECT_GT(tally.solved, 2 * tally.refused);
  EXPECT_GT(tally.solved, 4 * tally.unchecked);
}

}  // namespace
}  // namespace jelk
