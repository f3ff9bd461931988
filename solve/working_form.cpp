#include "solve/working_form.h"

#include <cstddef>
#include <vector>

#include "text/bracket_table.h"
#include "text/character_runs.h"
#include "text/notation.h"

namespace jelk {
namespace {

// The brackets of a text as a chain from which matched pairs are taken out.
// Only brackets are ever removed, so the distance between two neighbouring
// brackets that remain is one more than the other characters between them,
// which a prefix count gives without rewriting the text after each removal.
class BracketChain {
 public:
  explicit BracketChain(const Text& text)
      : brackets_(FindBrackets(u"()", text)),
        none_(brackets_.size()),
        partner_(PairBrackets(brackets_)),
        previous_(none_),
        next_(none_),
        removed_(text.size(), false),
        others_before_(text.size() + 1, 0) {
    for (std::size_t k = 0; k < text.size(); ++k) {
      const bool bracket = text[k] == u'(' || text[k] == u')';
      others_before_[k + 1] = others_before_[k] + (bracket ? 0 : 1);
    }
    for (std::size_t k = 0; k < none_; ++k) {
      previous_[k] = k == 0 ? none_ : k - 1;
      next_[k] = k + 1;
    }
    const std::size_t equals = text.find(u'=');
    equals_ = equals == Text::npos ? 0 : equals + 1;
  }

  // Removes, while any is left, the first outer pair of a doubled pair:
  // "(" directly before (or one sign before) the "(" of a group, and ")"
  // directly after its ")", never a pair around the "=".
  void RemoveDoubledPairs() {
    std::size_t k = 0;
    while (k != none_) {
      const std::size_t outer_close = DoubledPairClose(k);
      if (outer_close == none_) {
        k = next_[k];
        continue;
      }
      // Only the bracket before the removed one can start a new doubled pair.
      const std::size_t resume = previous_[k] != none_ ? previous_[k] : next_[k];
      Unlink(k);
      Unlink(outer_close);
      k = resume;
    }
  }

  Text Remaining(const Text& text) const {
    Text out;
    out.reserve(text.size());
    for (std::size_t k = 0; k < text.size(); ++k) {
      if (!removed_[k]) out += text[k];
    }
    return out;
  }

 private:
  bool Opening(std::size_t k) const { return k != none_ && brackets_[k].opening; }
  bool Closing(std::size_t k) const { return k != none_ && !brackets_[k].opening; }

  // The number of characters other than brackets between brackets a and b.
  std::size_t Gap(std::size_t a, std::size_t b) const {
    return others_before_[brackets_[b].position - 1] - others_before_[brackets_[a].position];
  }

  // The outer ")" of the doubled pair that opens at bracket i, or none.
  std::size_t DoubledPairClose(std::size_t i) const {
    const std::size_t inner_open = next_[i];
    if (!Opening(i) || !Opening(inner_open) || Gap(i, inner_open) > 1) return none_;
    const std::size_t inner_close = partner_[inner_open];
    if (inner_close == kNoPartner) return none_;
    const std::size_t outer_close = next_[inner_close];
    if (!Closing(outer_close) || Gap(inner_close, outer_close) != 0) return none_;
    const bool around_equals = equals_ != 0 && brackets_[i].position < equals_ &&
                               brackets_[inner_close].position > equals_;
    return around_equals ? none_ : outer_close;
  }

  void Unlink(std::size_t k) {
    removed_[brackets_[k].position - 1] = true;
    if (previous_[k] != none_) next_[previous_[k]] = next_[k];
    if (next_[k] != none_) previous_[next_[k]] = previous_[k];
  }

  std::vector<Bracket> brackets_;
  std::size_t none_;
  std::vector<std::size_t> partner_;  // the matching bracket, or kNoPartner
  std::vector<std::size_t> previous_;
  std::vector<std::size_t> next_;
  std::vector<bool> removed_;               // per character of the text
  std::vector<std::size_t> others_before_;  // characters other than brackets before each place
  std::size_t equals_ = 0;                  // 1-based position of the "=", 0 when none
};

// Whether a "(" that follows the text before needs the sign "+" in front:
// at the start, after "(", or after an operation that follows a group.
bool NeedsSign(const Text& before) {
  if (before.empty()) return true;
  if (before.back() == u'(') return true;
  return before.size() >= 3 && IsOneOf(before.back(), kOperationSignsWithEquals) &&
         before[before.size() - 2] == u')';
}

}  // namespace

Text WrapSides(const Text& equation) {
  const std::size_t equals = equation.find(u'=');
  if (equals == Text::npos) return Joined({u"(", equation, u")"});
  const TextView sides(equation);
  return Joined({u"(", sides.substr(0, equals), u")=(", sides.substr(equals + 1), u")"});
}

Text WrapNumbers(const Text& text) {
  Text out;
  std::size_t done = 0;
  for (const Run& run : FindRuns(kNumberCharacters, text, true)) {
    out.append(text, done, run.start - done);
    out += u'(';
    out.append(text, run.start, run.length);
    out += u')';
    done = run.start + run.length;
  }
  out.append(text, done);
  return out;
}

Text RemoveDoubledParentheses(const Text& text) {
  BracketChain chain(text);
  chain.RemoveDoubledPairs();
  return chain.Remaining(text);
}

Text InsertSigns(const Text& text) {
  Text out;
  out.reserve(text.size() * 2);
  for (const char16_t c : text) {
    if (c == u'(' && NeedsSign(out)) out += u'+';
    out += c;
  }
  return out;
}

Text BuildWorkingForm(const Text& equation) {
  return InsertSigns(RemoveDoubledParentheses(WrapNumbers(WrapSides(equation))));
}

bool IsWellFormedWorkingForm(TextView w) {
  // Reads group "=" group, where a group is a sign, "(", a body and ")", and a
  // body is a number, the unknown or a group, followed by any number of
  // operations each with a group. Iterative, so that no nesting is too deep.
  enum class Expect { kGroup, kBodyStart, kAfterItem };
  Expect expect = Expect::kGroup;
  std::size_t depth = 0;
  std::size_t sides = 0;
  std::size_t i = 0;
  while (i < w.size()) {
    const char16_t c = w[i];
    switch (expect) {
      case Expect::kGroup:
        if ((c != u'+' && c != u'-') || CharAt(w, static_cast<std::ptrdiff_t>(i) + 2) != u'(') {
          return false;
        }
        ++depth;
        i += 2;
        expect = Expect::kBodyStart;
        break;
      case Expect::kBodyStart:
        if (kNumberCharacterSet.Has(c)) {
          while (i < w.size() && kNumberCharacterSet.Has(w[i])) ++i;
          expect = Expect::kAfterItem;
        } else {
          expect = Expect::kGroup;
        }
        break;
      case Expect::kAfterItem:
        if (c == u')') {
          ++i;
          if (--depth > 0) break;
          ++sides;
          if (sides == 2) return i == w.size();
          if (CharAt(w, static_cast<std::ptrdiff_t>(i) + 1) != u'=') return false;
          ++i;
          expect = Expect::kGroup;
        } else if (kOperationSignSet.Has(c)) {
          ++i;
          expect = Expect::kGroup;
        } else {
          return false;
        }
        break;
    }
  }
  return false;
}

Refusal FindWorkingFormRefusal(const Text& workingForm) {
  if (workingForm.find(u"()") != Text::npos) return Refusal::kEmptySide;
  if (workingForm.find(u")(") != Text::npos) return Refusal::kMissingOperation;
  if (!IsWellFormedWorkingForm(workingForm)) return Refusal::kStrayOperation;
  return Refusal::kNone;
}

}  // namespace jelk
