// The rows of an operation step's place list held as data while the step
// works, and the written forms of rows that its lines are made of.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "text/text.h"
#include "text/work_budget.h"

namespace jelk {

// The forms a step writes a line of terms in: raw, with every optional sign
// and parenthesis, or at once in display form, for a sink that shows lines so.
enum class LineForm { kRaw, kShown };

// A term, a row's body or a whole line of terms as a line of one form holds
// it, and the length of its raw text, which is what the budget counts of
// every line. A shown text is held in UTF-8, as the panel keeps it: a long
// line of terms is then copied into the panel as it stands.
struct FormedText {
  LineForm form = LineForm::kRaw;
  Text text;                  // raw
  std::string shown;          // shown, in UTF-8
  std::size_t rawLength = 0;  // 0: no text made

  // A piece that the raw line writes as raw and the shown line as shown (an
  // ASCII sign or nothing).
  void Add(TextView raw, TextView shownPiece) {
    rawLength += raw.size();
    if (form == LineForm::kRaw) {
      text += raw;
    } else {
      for (const char16_t c : shownPiece) shown += static_cast<char>(c);
    }
  }
  // Another text of the same form, from its position from on, standing for
  // raw raw characters.
  void AddPart(const FormedText& other, std::size_t from, std::size_t raw) {
    rawLength += raw;
    if (form == LineForm::kRaw) {
      text.append(other.text, from);
    } else {
      shown.append(other.shown, from);
    }
  }
  void Add(const FormedText& other) { AddPart(other, 0, other.rawLength); }
  // The length of the text in its form, a position for AddPart.
  std::size_t Size() const { return form == LineForm::kRaw ? text.size() : shown.size(); }
  void Clear(LineForm textForm) {
    form = textForm;
    text.clear();
    shown.clear();
    rawLength = 0;
  }
};

// A term added to a line of terms in the line's form: raw as it stands, or
// shown as the line shows it after a "+" (the display form of the raw term
// in that place).
void AddTerm(FormedText& line, TextView rawTerm);
// A term's body (the term without its leading "+") in the given form.
FormedText MakeBodyText(TextView rawBody, LineForm form);

// One row: a place cell (base symbol, "/", exponent text) and a digit cell,
// with the values that the moves compare, the row's sign in a subtraction,
// and its body as the step's lines write it (when they do: PlaceRows fills
// it, since the cells of a row never change).
struct PlaceRow {
  Text place;
  Text digit;
  long long exponent = 0;  // the exponent text read through DigitValue
  long long value = 0;     // a digit symbol by its value, a longer digit cell as a decimal count
  char16_t sign = u'+';
  FormedText body;
};

PlaceRow MakeRow(Text place, Text digit, char16_t sign = u'+');

// The exponent text of a place cell: the cell without its base symbol and "/".
TextView ExponentText(const PlaceRow& row);
// The sign of an exponent text ("-" when it begins with "-") and the text without that "-".
char16_t ExponentSign(TextView exponent);
TextView ExponentMagnitude(TextView exponent);
// An exponent text with "+" in front unless it begins with "-".
Text SignedExponent(TextView exponent);

// Rows are only deleted or appended at the end, so a row keeps its id and the
// order of ids is the order of rows. Beside the list it keeps the rows of each
// exponent value, for the merge search, and the rows that a mark picks out,
// for the row that the next carry, borrow or split takes. A row's cells never
// change, so its mark is fixed when it is appended.
class PlaceRows {
 public:
  using Id = std::ptrdiff_t;
  static constexpr Id kNone = -1;
  using Mark = std::function<bool(const PlaceRow&)>;

  // What every row appended costs on the budget (see Append).
  static constexpr std::uint64_t kRowCost = 56;

  // With a form, every row appended gets its body in that form.
  PlaceRows(std::vector<PlaceRow> rows, Mark mark, WorkBudget* budget = nullptr,
            std::optional<LineForm> written = std::nullopt);

  std::size_t Count() const { return count_; }
  Id First() const { return head_; }
  Id Next(Id id) const { return SlotOf(id).next; }
  const PlaceRow& At(Id id) const { return SlotOf(id).row; }

  Id Append(PlaceRow row);
  void Delete(Id id);
  // The last row, or kNone.
  Id Last() const { return tail_; }

  // The shown terms of the rows but one (AppendRowTerms), as a line last had
  // them: the lines of one move show mostly the same rows, and a row's term
  // never changes. Deleting a row takes its term out; rows appended since
  // are added to them when next asked.
  struct ShownTerms {
    struct Term {
      Id id;
      std::size_t start;      // in shown, with the sign before the body
      std::size_t rawLength;  // of the body
    };
    bool valid = false;
    Id skip = kNone;
    bool signedTerms = false;
    std::string shown;
    std::size_t rawLength = 0;
    std::vector<Term> terms;  // in row order, which is the order of ids
    std::vector<Id> deleted;  // since they were last asked
  };
  ShownTerms& Remembered() const { return remembered_; }

  // The pair of the merge search: the first row that shares its exponent value
  // with another row, and the first such other row. False when there is none.
  bool FindPair(Id& i, Id& j);
  // The first marked row, or kNone.
  Id FirstMarked();
  // The first row at an exponent value, or kNone.
  Id FirstAt(long long exponent) const;

 private:
  struct Slot {
    PlaceRow row;
    Id next = kNone;
    Id previous = kNone;
    bool alive = true;
  };
  // The rows of one exponent value in row order. The merges take rows from
  // the front, so those are dropped by moving the start.
  class Group {
   public:
    std::size_t Size() const { return ids_.size() - start_; }
    Id operator[](std::size_t k) const { return ids_[start_ + k]; }
    void Append(Id id) { ids_.push_back(id); }
    void Remove(Id id);

   private:
    std::vector<Id> ids_;
    std::size_t start_ = 0;
  };

  // Slots are kept in chunks of consecutive ids; a chunk whose rows are all
  // deleted is given back, so that memory follows the rows still there.
  static constexpr std::size_t kChunkSize = 256;
  struct Chunk {
    std::array<Slot, kChunkSize> slots;
    std::size_t live = 0;
  };

  Slot& SlotOf(Id id) { return ChunkOf(id).slots[static_cast<std::size_t>(id) % kChunkSize]; }
  const Slot& SlotOf(Id id) const {
    return chunks_[static_cast<std::size_t>(id) / kChunkSize]
        ->slots[static_cast<std::size_t>(id) % kChunkSize];
  }
  Chunk& ChunkOf(Id id) { return *chunks_[static_cast<std::size_t>(id) / kChunkSize]; }
  bool IsAlive(Id id) const;
  void Unlink(Id id);

  std::vector<std::unique_ptr<Chunk>> chunks_;
  Id nextId_ = 0;
  Id head_ = kNone;
  Id tail_ = kNone;
  std::size_t count_ = 0;
  // Past so many deletions between two lines the terms are made again.
  static constexpr std::size_t kRememberedDeletions = 16;
  mutable ShownTerms remembered_;
  std::unordered_map<long long, Group> atExponent_;
  // The first row and the value of each exponent that two rows share, smallest
  // row first; entries that a later move made stale are dropped when met.
  using Candidate = std::pair<Id, long long>;
  std::priority_queue<Candidate, std::vector<Candidate>, std::greater<Candidate>> shared_;
  std::deque<Id> marked_;  // in row order, since ids only grow; deleted rows are dropped when met
  Mark mark_;
  WorkBudget* budget_;
  std::optional<LineForm> written_;
};

// "+(" e ")", or "-(" m ")" for an exponent text "-" m.
void AppendExponentDisplay(Text& out, TextView exponent);
// The place display "(" B ")/" and the exponent display; empty for an empty cell.
void AppendPlaceDisplay(Text& out, TextView place);
// A row term without its leading sign: "(+(" d ")·+(+" place display "))".
void AppendRowBody(Text& out, const PlaceRow& row);
// The row's body in the given form.
FormedText RowBody(const PlaceRow& row, LineForm form);
// A row term in a line: in an unsigned line "+" and the body, behind a joining
// "+" unless first; in a signed line the row's sign, then "+" unless first,
// then the body. Shown, the first term keeps only a "-" and a later one its
// sign alone.
void AppendRowTerm(FormedText& line, char16_t sign, bool first, bool signedTerm,
                   const FormedText& body);
// The raw term of a row, as above.
void AppendRowTerm(Text& out, const PlaceRow& row, bool first, bool signedTerm);

// The rows in order as terms of a line, without the row skip and with the row
// special shown by body (a raw body). Gives the number of terms written. The
// rows' own bodies serve when they are in the line's form.
std::size_t AppendRowTerms(FormedText& line, const PlaceRows& rows, bool signedTerms,
                           PlaceRows::Id skip = PlaceRows::kNone,
                           PlaceRows::Id special = PlaceRows::kNone, TextView body = {});

}  // namespace jelk
