// The page's module: the solve command with the offers that go with its
// outcome, how Jelk reads a typed text, and the options table for
// JavaScript, through embind.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "offers/option_offers.h"
#include "options/option_table.h"
#include "school/reading.h"
#include "solve/exactness.h"
#include "solve/solve_command.h"
#include "text/utf8_blocks.h"

namespace jelk {
namespace {

using emscripten::val;

const char* KindName(SolveOutcome::Kind kind) {
  switch (kind) {
    case SolveOutcome::Kind::kMessage:
      return "message";
    case SolveOutcome::Kind::kStop:
      return "stop";
    case SolveOutcome::Kind::kLines:
      break;
  }
  return "lines";
}

const char* KindName(OptionKind kind) {
  switch (kind) {
    case OptionKind::kFlag:
      return "flag";
    case OptionKind::kWholeNumber:
      return "number";
    case OptionKind::kPlaceLetter:
      return "place";
    case OptionKind::kBase:
      break;
  }
  return "base";
}

// A run of the module's memory as a Uint8Array that looks into it.
val MemoryView(std::string_view utf8) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  return val(emscripten::typed_memory_view(utf8.size(), bytes));
}

// A block of the panel's text as a JavaScript string, decoded by a
// TextDecoder straight from the module's memory: embind's own conversion of a
// std::string takes a copy and walks it byte by byte in JavaScript, twice.
val DecodedBlock(std::string_view block) {
  return val::global("TextDecoder").new_().call<val>("decode", MemoryView(block));
}

// The blocks of UTF-8 that a sink is given hold up to 64 KiB.
constexpr std::size_t kBlockBytes = std::size_t{1} << 16;

// A new buffer for a block of so many bytes: at least a block's size, so
// that it can take any block when it comes back as a spare.
val NewBuffer(std::size_t bytes) {
  return val::global("ArrayBuffer").new_(std::max(bytes, kBlockBytes));
}

// Each block of the panel's text in UTF-8, copied into an array whose buffer
// holds nothing else: a spare one, the buffer of an earlier text's block that
// the page gave back, while the worker has any, else a new one. In a browser
// a new buffer's memory costs more the first time it is written than the
// copy itself (in Chromium's worker about 3 ms for 640 KB, against 0.04 ms
// into memory written before).
class BlockCopier {
 public:
  // spares: an array of ArrayBuffers, from whose end the copier takes them as
  // it uses them (one too small for its block is left out), or null.
  explicit BlockCopier(val spares) : spares_(spares.isArray() ? std::move(spares) : val::array()) {}

  val operator()(std::string_view block) {
    val buffer = SpareFor(block.size());
    if (buffer.isUndefined()) buffer = NewBuffer(block.size());
    val copy = val::global("Uint8Array").new_(buffer, 0, block.size());
    copy.call<void>("set", MemoryView(block));
    return copy;
  }

 private:
  val SpareFor(std::size_t bytes) {
    while (spares_["length"].as<std::size_t>() > 0) {
      val spare = spares_.call<val>("pop");
      if (spare["byteLength"].as<std::size_t>() >= bytes) return spare;
    }
    return val::undefined();
  }

  val spares_;
};

// The panel's blocks leave the module's memory as they are filled, each
// becoming a JavaScript value at once: the module's memory never shrinks, so
// a long text held there whole would stay the worker's memory for good.
// Copied out, the module holds one block at a time.
class BlocksOut final : public Utf8BlockSink {
 public:
  explicit BlocksOut(std::function<val(std::string_view)> out) : out_(std::move(out)) {}

  void Take(std::string_view block) override { blocks_.call<void>("push", out_(block)); }

  // The panel's blocks: the head's, then the ones taken, the last without
  // the text's last line break.
  val Panel(const Utf8Blocks& head, const char* cut) const {
    val panel = val::array();
    for (const std::string_view block : head.Views()) panel.call<void>("push", out_(block));
    panel = panel.call<val>("concat", blocks_);
    const int count = panel["length"].as<int>();
    if (count > 0) {
      const val last = panel[count - 1];
      panel.set(count - 1, last.call<val>(cut, 0, last["length"].as<int>() - 1));
    }
    return panel;
  }

 private:
  std::function<val(std::string_view)> out_;
  val blocks_ = val::array();
};

// The options by jelk-cli's names; an unknown name throws an Error.
SolveOptions ReadOptions(const val& given) {
  SolveOptions options;
  const val names = val::global("Object").call<val>("keys", given);
  for (const std::string& name : emscripten::vecFromJSArray<std::string>(names)) {
    const OptionEntry* found = FindOption(name);
    if (found == nullptr) val::global("Error").new_("jelk: unknown option " + name).throw_();
    options.*found->field = FromUtf8(val::global("String")(given[name]).as<std::string>());
  }
  return options;
}

// The option changes of an offer as [{flag, text}] by jelk-cli's names, with
// the sentence that names them: {changes, sentence}.
val OfferedChanges(const std::vector<OptionChange>& changes) {
  val list = val::array();
  for (const OptionChange& change : changes) {
    val entry = val::object();
    entry.set("flag", std::string(change.option->flag));
    entry.set("text", ToUtf8(change.text));
    list.call<void>("push", entry);
  }
  val offer = val::object();
  offer.set("changes", list);
  offer.set("sentence", ToUtf8(ChangesSentence(changes)));
  return offer;
}

// Why no options are offered, where the user can do nothing about it, as the
// window says it: the other reasons follow from what is on screen already.
bool SaysWhyNone(OfferRefusal refusal) {
  return refusal == OfferRefusal::kPowerDigits || refusal == OfferRefusal::kOutsideRanges ||
         refusal == OfferRefusal::kTooLong;
}

// An offer of options for JavaScript: {changes, sentence}, or {why} with why
// there is none where the user cannot know it, or {} where nothing needs
// saying.
val OptionOfferOf(const OptionOffer& offer) {
  if (offer.Offers()) return OfferedChanges(offer.changes);
  val none = val::object();
  if (SaysWhyNone(offer.refusal)) none.set("why", ToUtf8(Text(OfferRefusalText(offer.refusal))));
  return none;
}

// What the message box offers beside a refusal, as the window does: for a
// text with a school reading, Jelk's form of it ({rewrite, question, head},
// head the "Samling:" block that the panel shows in front of its solve where
// x was collected); for a solve that the approximation of a quotient stopped,
// the options that solve it or why none do ({fix}).
void AddRefusalOffers(const SolveOutcome& outcome, const Text& equation,
                      const SolveOptions& options, val& result) {
  if (outcome.kind == SolveOutcome::Kind::kMessage) {
    const Offer offer = OfferFor(equation);
    if (!offer.jelkForm.empty()) {
      result.set("rewrite", ToUtf8(offer.jelkForm));
      result.set("question", ToUtf8(OfferQuestion(offer.jelkForm)));
      result.set("head", offer.panelHead);
    }
  }
  if (outcome.kind == SolveOutcome::Kind::kStop) {
    result.set("fix", OptionOfferOf(OfferRefusalFix(equation, options)));
  }
}

// How exact the result is: the line that says it (empty when exact), and
// whether options may compute the digits that were not ("Regn ut flere
// sifre"; a power's limit the line says already).
val ExactnessOf(const Exactness& exactness) {
  val result = val::object();
  result.set("line", ToUtf8(ExactnessLine(exactness)));
  result.set("digitsMissing",
             exactness.kind == Exactness::Kind::kDigitsNotComputed && !exactness.limitedByPowers);
  return result;
}

// The outcome of a solve for JavaScript, with the panel's blocks as out
// gives them, cut at the end by the method cut.
val Outcome(const std::string& equation, const val& options,
            std::function<val(std::string_view)> out, const char* cut) {
  BlocksOut body(std::move(out));
  const Text typed = FromUtf8(equation);
  const SolveOptions read = ReadOptions(options);
  const SolveOutcome outcome = SolveEquation(typed, read, kSolveWorkBudget, &body);
  val result = val::object();
  result.set("kind", std::string(KindName(outcome.kind)));
  if (outcome.kind == SolveOutcome::Kind::kLines) {
    result.set("blocks", body.Panel(outcome.panel, cut));
    result.set("exactness", ExactnessOf(outcome.exactness));
  } else {
    result.set("message", ToUtf8(outcome.message));
    AddRefusalOffers(outcome, typed, read, result);
  }
  return result;
}

// solve(equation, options): options holds option texts by jelk-cli's names
// without "--", as {"final-places": "5"}; what it leaves out keeps its
// default. Gives {kind: "lines", text, exactness: {line, digitsMissing}}
// with the panel's text, or {kind: "message" or "stop", message} with the
// text for the "Feilmelding" box, and what the box offers beside it:
// {rewrite, question, head} for a school reading, {fix} for a stop of the
// approximation, as offerMoreDigits gives it.
val Solve(const std::string& equation, const val& options) {
  val outcome = Outcome(equation, options, DecodedBlock, "slice");
  if (!outcome.hasOwnProperty("blocks")) return outcome;
  outcome.set("text", outcome["blocks"].call<val>("join", std::string()));
  outcome.delete_("blocks");
  return outcome;
}

// solveToBlocks(equation, options, spares): as solve, but {kind: "lines",
// blocks, exactness} with the panel's text in UTF-8, in Uint8Arrays each of
// whole lines (the last without its line break) and each in a buffer that
// holds nothing else: one taken from the end of the array spares (see
// BlockCopier) or a new one. The worker sends that: the blocks' buffers cross
// to the page without a copy, where a string would be copied twice more in
// the worker (joined, then serialized).
val SolveToBlocks(const std::string& equation, const val& options, const val& spares) {
  return Outcome(equation, options, BlockCopier(spares), "subarray");
}

// offerMoreDigits(equation, options): the fewest options changed after which
// every digit the result shows is computed, {changes: [{flag, text}],
// sentence}; or {why} with why there are none, where the user cannot know
// it; or {}.
val MoreDigits(const std::string& equation, const val& options) {
  return OptionOfferOf(OfferMoreDigits(FromUtf8(equation), ReadOptions(options)));
}

// reading(text): how Jelk reads a typed text, for the line under the field:
// {mathMl, spoken} with the line as MathML in HTML and as one plain line
// for a screen reader, both empty when it has no reading.
val ReadingOf(const std::string& typed) {
  const Reading reading = ReadTyped(FromUtf8(typed));
  val result = val::object();
  result.set("mathMl", ToUtf8(ReadingAsMathMl(reading)));
  result.set("spoken", ToUtf8(ReadingAsPlainText(reading)));
  return result;
}

// optionTable(): the options area's rows, each {flag, label, block, default,
// kind}, in the table's order; the base fields have an empty flag.
val OptionRows() {
  val rows = val::array();
  for (const OptionEntry& entry : OptionTable()) {
    val row = val::object();
    row.set("flag", std::string(entry.flag));
    row.set("label", ToUtf8(entry.label));
    row.set("block", ToUtf8(entry.block));
    row.set("default", ToUtf8(entry.defaultText));
    row.set("kind", std::string(KindName(entry.kind)));
    rows.call<void>("push", row);
  }
  return rows;
}

}  // namespace
}  // namespace jelk

EMSCRIPTEN_BINDINGS(jelk) {
  emscripten::function("solve", &jelk::Solve);
  emscripten::function("solveToBlocks", &jelk::SolveToBlocks);
  emscripten::function("offerMoreDigits", &jelk::MoreDigits);
  emscripten::function("reading", &jelk::ReadingOf);
  emscripten::function("optionTable", &jelk::OptionRows);
}
