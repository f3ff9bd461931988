#include "steps/place_rows.h"

#include <algorithm>
#include <cstring>
#include <list>
#include <vector>

#include "digits/digit_string.h"
#include "text/display_form.h"

namespace jelk {
namespace {

// The exponent text read as DigitValue gives it: a digit symbol by its value,
// anything else as a decimal number; an unreadable text counts as 0.
long long ExponentValue(TextView exponent) {
  const bool negative = !exponent.empty() && exponent[0] == u'-';
  const TextView magnitude = !exponent.empty() && (exponent[0] == u'-' || exponent[0] == u'+')
                                 ? exponent.substr(1)
                                 : exponent;
  long long value = 0;
  if (magnitude.size() == 1) {
    value = std::max(SymbolValue(magnitude[0]), 0);
  } else if (!ReadDecimal(magnitude, value)) {
    value = 0;
  }
  return negative ? -value : value;
}

long long DigitCellValue(const Text& digit) {
  if (digit.size() == 1) return std::max(SymbolValue(digit[0]), 0);
  long long value = 0;
  return ReadDecimal(digit, value) ? value : 0;
}

}  // namespace

PlaceRow MakeRow(Text place, Text digit, char16_t sign) {
  PlaceRow row;
  row.place = std::move(place);
  row.digit = std::move(digit);
  row.exponent = ExponentValue(ExponentText(row));
  row.value = DigitCellValue(row.digit);
  row.sign = sign;
  return row;
}

TextView ExponentText(const PlaceRow& row) {
  return TextView(row.place).substr(std::min<std::size_t>(2, row.place.size()));
}

char16_t ExponentSign(TextView exponent) {
  return !exponent.empty() && exponent[0] == u'-' ? u'-' : u'+';
}

TextView ExponentMagnitude(TextView exponent) {
  return ExponentSign(exponent) == u'-' ? exponent.substr(1) : exponent;
}

Text SignedExponent(TextView exponent) {
  return ExponentSign(exponent) == u'-' ? Text(exponent) : Joined({u"+", exponent});
}

void PlaceRows::Group::Remove(Id id) {
  if (ids_[start_] == id) {
    ++start_;
  } else {
    ids_.erase(
        std::lower_bound(ids_.begin() + static_cast<std::ptrdiff_t>(start_), ids_.end(), id));
  }
  if (start_ > ids_.size() / 2) {
    ids_.erase(ids_.begin(), ids_.begin() + static_cast<std::ptrdiff_t>(start_));
    start_ = 0;
  }
}

PlaceRows::PlaceRows(std::vector<PlaceRow> rows, Mark mark, WorkBudget* budget,
                     std::optional<LineForm> written)
    : mark_(std::move(mark)), budget_(budget), written_(written) {
  for (PlaceRow& row : rows) Append(std::move(row));
}

PlaceRows::Id PlaceRows::Append(PlaceRow row) {
  // With its lines off a multiplication holds a row for every pair of digits,
  // and each costs far more than the count of its two tallies: a row is
  // charged about what its slot holds on a 64-bit machine, in characters as
  // the lines are. The charge is fixed, so that the same equation is refused
  // or solved alike on every platform.
  Spend(budget_, kRowCost);
  const Id id = nextId_++;
  const long long exponent = row.exponent;
  if (written_) row.body = RowBody(row, *written_);
  if (mark_ && mark_(row)) marked_.push_back(id);
  if (static_cast<std::size_t>(id) % kChunkSize == 0) chunks_.push_back(std::make_unique<Chunk>());
  SlotOf(id) = Slot{std::move(row), kNone, tail_, true};
  ++ChunkOf(id).live;
  if (tail_ != kNone) SlotOf(tail_).next = id;
  if (head_ == kNone) head_ = id;
  tail_ = id;
  ++count_;

  // An appended row comes last at its exponent, so the first row there stays.
  Group& at = atExponent_[exponent];
  at.Append(id);
  if (at.Size() == 2) shared_.emplace(at[0], exponent);
  return id;
}

void PlaceRows::Delete(Id id) {
  if (remembered_.valid) {
    remembered_.valid = remembered_.deleted.size() < kRememberedDeletions;
    remembered_.deleted.push_back(id);
  }
  const long long exponent = At(id).exponent;
  Group& at = atExponent_[exponent];
  const bool first = at[0] == id;
  at.Remove(id);
  // An emptied group stays, ready for the rows that later moves bring there.
  if (first && at.Size() >= 2) shared_.emplace(at[0], exponent);
  Unlink(id);
  SlotOf(id).alive = false;
  SlotOf(id).row = PlaceRow();
  const std::size_t chunk = static_cast<std::size_t>(id) / kChunkSize;
  if (--chunks_[chunk]->live == 0 && chunk + 1 < chunks_.size()) chunks_[chunk].reset();
}

bool PlaceRows::IsAlive(Id id) const {
  return chunks_[static_cast<std::size_t>(id) / kChunkSize] != nullptr && SlotOf(id).alive;
}

void PlaceRows::Unlink(Id id) {
  const Id before = SlotOf(id).previous;
  const Id after = SlotOf(id).next;
  (before == kNone ? head_ : SlotOf(before).next) = after;
  (after == kNone ? tail_ : SlotOf(after).previous) = before;
  --count_;
}

bool PlaceRows::FindPair(Id& i, Id& j) {
  // The first row with a partner is the first row of some exponent held twice,
  // and its first partner is the second row of that exponent.
  while (!shared_.empty()) {
    const auto [first, exponent] = shared_.top();
    const auto at = atExponent_.find(exponent);
    if (at != atExponent_.end() && at->second.Size() >= 2 && at->second[0] == first) {
      i = first;
      j = at->second[1];
      return true;
    }
    shared_.pop();
  }
  return false;
}

PlaceRows::Id PlaceRows::FirstMarked() {
  while (!marked_.empty() && !IsAlive(marked_.front())) marked_.pop_front();
  return marked_.empty() ? kNone : marked_.front();
}

PlaceRows::Id PlaceRows::FirstAt(long long exponent) const {
  const auto found = atExponent_.find(exponent);
  return found == atExponent_.end() || found->second.Size() == 0 ? kNone : found->second[0];
}

void AppendExponentDisplay(Text& out, TextView exponent) {
  out += ExponentSign(exponent);
  out += u'(';
  out += ExponentMagnitude(exponent);
  out += u')';
}

void AppendPlaceDisplay(Text& out, TextView place) {
  if (place.empty()) return;
  out += u'(';
  out += place[0];
  out += u")/";
  AppendExponentDisplay(out, place.substr(std::min<std::size_t>(2, place.size())));
}

void AppendRowBody(Text& out, const PlaceRow& row) {
  out += u"(+(";
  out += row.digit;
  out += u")·+(+";
  AppendPlaceDisplay(out, row.place);
  out += u"))";
}

namespace {

// A term stands in a line of terms behind another one: "+(+(0)+" term ")=+(0)"
// shows as "0+" term "=0", and the ends are cut off again.
constexpr TextView kTermFrameStart = u"+(+(0)+";
constexpr TextView kTermFrameEnd = u")=+(0)";
// The characters of a row's body besides its cells: "(+(" ")·+(+(" ")/+(" ")))".
constexpr std::size_t kRowBodySigns = 16;

// A framed term's display form, without the frame's ends, in UTF-8 onto shown.
void AppendFramedTerm(std::string& shown, Text framed) {
  framed = DisplayForm(std::move(framed));
  AppendUtf8(shown, TextView(framed).substr(2, framed.size() - 4));
}

// The raw term made of the parts, framed, in one allocation.
Text FramedTerm(std::initializer_list<TextView> parts) {
  std::size_t size = kTermFrameStart.size() + kTermFrameEnd.size();
  for (const TextView part : parts) size += part.size();
  Text framed;
  framed.reserve(size);
  framed += kTermFrameStart;
  for (const TextView part : parts) framed += part;
  framed += kTermFrameEnd;
  return framed;
}

}  // namespace

void AddTerm(FormedText& line, TextView rawTerm) {
  if (line.form == LineForm::kRaw) {
    line.text += rawTerm;
  } else {
    AppendFramedTerm(line.shown, FramedTerm({rawTerm}));
  }
  line.rawLength += rawTerm.size();
}

FormedText MakeBodyText(TextView rawBody, LineForm form) {
  if (form == LineForm::kRaw) return FormedText{form, Text(rawBody), {}, rawBody.size()};
  FormedText body{form, {}, {}, rawBody.size()};
  AppendFramedTerm(body.shown, FramedTerm({u"+", rawBody}));
  return body;
}

FormedText RowBody(const PlaceRow& row, LineForm form) {
  // The body is written into its frame at once: "+" and the body is the term.
  const bool shown = form == LineForm::kShown;
  Text raw;
  raw.reserve(kTermFrameStart.size() + 1 + kRowBodySigns + row.digit.size() + row.place.size() +
              kTermFrameEnd.size());
  if (shown) {
    raw += kTermFrameStart;
    raw += u'+';
  }
  const std::size_t start = raw.size();
  AppendRowBody(raw, row);
  FormedText body{form, {}, {}, raw.size() - start};
  if (!shown) {
    body.text = std::move(raw);
    return body;
  }
  raw += kTermFrameEnd;
  AppendFramedTerm(body.shown, std::move(raw));
  return body;
}

void AppendRowTerm(FormedText& line, char16_t sign, bool first, bool signedTerm,
                   const FormedText& body) {
  const char16_t shownSign = signedTerm ? sign : u'+';
  const char16_t raw[] = {shownSign, u'+'};
  const TextView shown = first ? (shownSign == u'-' ? u"-" : u"") : TextView(raw, 1);
  line.Add(TextView(raw, first ? 1 : 2), shown);
  line.Add(body);
}

void AppendRowTerm(Text& out, const PlaceRow& row, bool first, bool signedTerm) {
  FormedText line{LineForm::kRaw, std::move(out), {}, 0};
  AppendRowTerm(line, row.sign, first, signedTerm, RowBody(row, LineForm::kRaw));
  out = std::move(line.text);
}

namespace {

// The shown terms of a line, the bulk of a long step's output, of the rows
// from `from` on, behind `before` terms: their sizes are added up first, so
// that the line grows once and each term is a sign and one copy of its body.
std::size_t AppendShownRowTerms(FormedText& line, const PlaceRows& rows, PlaceRows::Id from,
                                std::size_t before, bool signedTerms, PlaceRows::Id skip,
                                PlaceRows::Id special, const FormedText& specialBody,
                                std::vector<PlaceRows::ShownTerms::Term>* starts = nullptr) {
  struct Term {
    PlaceRows::Id id;
    char sign;  // '\0' for none
    const FormedText* body;
  };
  std::vector<Term> terms;
  terms.reserve(rows.Count());
  // The bodies of rows that hold none in this form, rarely any: a list, which
  // allocates nothing while empty and keeps each body in place.
  std::list<FormedText> made;
  std::size_t size = line.shown.size();
  for (PlaceRows::Id id = from; id != PlaceRows::kNone; id = rows.Next(id)) {
    if (id == skip) continue;
    const PlaceRow& row = rows.At(id);
    const FormedText* body = &specialBody;
    if (id != special) {
      body = row.body.rawLength > 0 && row.body.form == line.form
                 ? &row.body
                 : &made.emplace_back(RowBody(row, line.form));
    }
    const char shownSign = signedTerms ? static_cast<char>(row.sign) : '+';
    const bool first = before == 0 && terms.empty();
    const char sign = !first || shownSign == '-' ? shownSign : '\0';
    line.rawLength += (first ? 1 : 2) + body->rawLength;
    size += (sign != '\0' ? 1 : 0) + body->shown.size();
    terms.push_back(Term{id, sign, body});
  }
  std::size_t at = line.shown.size();
  line.shown.resize(size);
  for (const Term& term : terms) {
    if (starts != nullptr) starts->push_back({term.id, at, term.body->rawLength});
    if (term.sign != '\0') line.shown[at++] = term.sign;
    std::memcpy(line.shown.data() + at, term.body->shown.data(), term.body->shown.size());
    at += term.body->shown.size();
  }
  return terms.size();
}

// Takes a deleted row's term out of the remembered ones. The first term shows
// no "+" of its own and counts one raw character less.
void RemoveRememberedTerm(PlaceRows::ShownTerms& kept, PlaceRows::Id id) {
  using Term = PlaceRows::ShownTerms::Term;
  const auto found =
      std::lower_bound(kept.terms.begin(), kept.terms.end(), id,
                       [](const Term& term, PlaceRows::Id at) { return term.id < at; });
  if (found == kept.terms.end() || found->id != id) return;  // appended since, or skip
  const bool first = found == kept.terms.begin();
  const std::size_t start = found->start;
  std::size_t end = found + 1 == kept.terms.end() ? kept.shown.size() : (found + 1)->start;
  kept.rawLength -= (first ? 1 : 2) + found->rawLength;
  if (first && end < kept.shown.size()) {
    kept.rawLength -= 1;
    if (kept.shown[end] == '+') ++end;  // the next term's "+" goes with it
  }
  kept.shown.erase(start, end - start);
  const auto next = kept.terms.erase(found);
  for (auto term = next; term != kept.terms.end(); ++term) {
    term->start = term == next ? start : term->start - (end - start);
  }
}

// The shown terms of all rows but skip, from the ones the rows remember: with
// the terms of deleted rows taken out and those of rows appended since added;
// made again when they were of other terms, or after many deletions.
std::size_t AppendRememberedRowTerms(FormedText& line, const PlaceRows& rows, bool signedTerms,
                                     PlaceRows::Id skip) {
  PlaceRows::ShownTerms& kept = rows.Remembered();
  if (!kept.valid || kept.signedTerms != signedTerms || kept.skip != skip) {
    kept.shown.clear();
    kept.rawLength = 0;
    kept.terms.clear();
  } else {
    for (const PlaceRows::Id id : kept.deleted) RemoveRememberedTerm(kept, id);
  }
  kept.deleted.clear();
  FormedText part{LineForm::kShown, {}, std::move(kept.shown), 0};
  const PlaceRows::Id from = kept.terms.empty() ? rows.First() : rows.Next(kept.terms.back().id);
  AppendShownRowTerms(part, rows, from, kept.terms.size(), signedTerms, skip, PlaceRows::kNone,
                      FormedText(), &kept.terms);
  kept.rawLength += part.rawLength;
  kept.shown = std::move(part.shown);
  kept.valid = true;
  kept.skip = skip;
  kept.signedTerms = signedTerms;
  line.shown += kept.shown;
  line.rawLength += kept.rawLength;
  return kept.terms.size();
}

}  // namespace

std::size_t AppendRowTerms(FormedText& line, const PlaceRows& rows, bool signedTerms,
                           PlaceRows::Id skip, PlaceRows::Id special, TextView body) {
  const FormedText specialBody =
      special == PlaceRows::kNone ? FormedText() : MakeBodyText(body, line.form);
  if (line.form == LineForm::kShown && special == PlaceRows::kNone) {
    return AppendRememberedRowTerms(line, rows, signedTerms, skip);
  }
  if (line.form == LineForm::kShown) {
    return AppendShownRowTerms(line, rows, rows.First(), 0, signedTerms, skip, special,
                               specialBody);
  }
  std::size_t written = 0;
  for (PlaceRows::Id id = rows.First(); id != PlaceRows::kNone; id = rows.Next(id)) {
    if (id == skip) continue;
    const PlaceRow& row = rows.At(id);
    if (id == special) {
      AppendRowTerm(line, row.sign, written == 0, signedTerms, specialBody);
    } else if (row.body.rawLength > 0 && row.body.form == line.form) {
      AppendRowTerm(line, row.sign, written == 0, signedTerms, row.body);
    } else {
      AppendRowTerm(line, row.sign, written == 0, signedTerms, RowBody(row, line.form));
    }
    ++written;
  }
  return written;
}

}  // namespace jelk
