// The page's module: the solve command and the options table for JavaScript,
// through embind.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "options/option_table.h"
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

// The panel's blocks of UTF-8 with the text's last line break left out.
std::vector<std::string_view> PanelBlocks(const Utf8Blocks& panel) {
  std::vector<std::string_view> blocks = panel.Views();
  if (!blocks.empty()) blocks.back().remove_suffix(1);
  return blocks;
}

// The panel's text: its lines joined by line breaks. The blocks are decoded
// by a TextDecoder straight from the module's memory (embind's own
// conversion of a std::string takes a copy and walks it byte by byte in
// JavaScript, twice) and become JavaScript strings one by one, so that the
// module never holds the text twice. The last line break is left out as the
// last block is decoded: cutting it off the joined string would copy the
// whole text once more.
val PanelText(const Utf8Blocks& panel) {
  val text = val("");
  const val decoder = val::global("TextDecoder").new_();
  for (const std::string_view block : PanelBlocks(panel)) {
    text = text.call<val>("concat", decoder.call<val>("decode", MemoryView(block)));
  }
  return text;
}

// The same text in UTF-8, copied into an array of its own: the worker hands
// its buffer to the page without another copy, and the page decodes it.
val PanelBytes(const Utf8Blocks& panel) {
  const std::vector<std::string_view> blocks = PanelBlocks(panel);
  std::size_t size = 0;
  for (const std::string_view block : blocks) size += block.size();
  val bytes = val::global("Uint8Array").new_(size);
  std::size_t at = 0;
  for (const std::string_view block : blocks) {
    bytes.call<void>("set", MemoryView(block), at);
    at += block.size();
  }
  return bytes;
}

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

// The outcome of a solve for JavaScript, the panel's lines under the name
// lines and in the form that panel gives.
val Outcome(const std::string& equation, const val& options, const char* lines,
            val (*panel)(const Utf8Blocks&)) {
  SolveOutcome outcome = SolveEquation(FromUtf8(equation), ReadOptions(options));
  val result = val::object();
  result.set("kind", std::string(KindName(outcome.kind)));
  if (outcome.kind == SolveOutcome::Kind::kLines) {
    result.set(lines, panel(outcome.panel));
  } else {
    result.set("message", ToUtf8(outcome.message));
  }
  return result;
}

// solve(equation, options): options holds option texts by jelk-cli's names
// without "--", as {"final-places": "5"}; what it leaves out keeps its
// default. Gives {kind: "lines", text} with the panel's text, or
// {kind: "message" or "stop", message} with the text for the "Feilmelding"
// box.
val Solve(const std::string& equation, const val& options) {
  return Outcome(equation, options, "text", PanelText);
}

// solveToBytes(equation, options): as solve, but {kind: "lines", bytes} with
// the panel's text in UTF-8, a Uint8Array of its own. The worker sends that:
// a long text then crosses to the page without a copy, where a string would
// be copied twice more in the worker (joined, then serialized), a peak of
// three times its size beside the module's memory.
val SolveToBytes(const std::string& equation, const val& options) {
  return Outcome(equation, options, "bytes", PanelBytes);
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
  emscripten::function("solveToBytes", &jelk::SolveToBytes);
  emscripten::function("optionTable", &jelk::OptionRows);
}
