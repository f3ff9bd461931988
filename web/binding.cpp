// The page's module: the solve command and the options table for JavaScript,
// through embind.
#include <emscripten/bind.h>
#include <emscripten/val.h>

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

// UTF-8 text as a JavaScript string, decoded by a TextDecoder straight from
// the module's memory: embind's own conversion of a std::string takes a copy
// and walks it byte by byte in JavaScript, twice, slow for a long panel's
// hundreds of kilobytes.
val JsString(const val& decoder, std::string_view utf8) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(utf8.data());
  return decoder.call<val>("decode", val(emscripten::typed_memory_view(utf8.size(), bytes)));
}

// The panel's text: its lines joined by line breaks. The blocks become
// JavaScript strings one by one, so that the module never holds the text
// twice. The last line break is left out of the last block as it is decoded:
// cutting it off the joined string would copy the whole text once more.
val PanelText(const Utf8Blocks& panel) {
  std::vector<std::string_view> blocks = panel.Views();
  if (!blocks.empty()) blocks.back().remove_suffix(1);
  val text = val("");
  const val decoder = val::global("TextDecoder").new_();
  for (const std::string_view block : blocks) {
    text = text.call<val>("concat", JsString(decoder, block));
  }
  return text;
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

// solve(equation, options): options holds option texts by jelk-cli's names
// without "--", as {"final-places": "5"}; what it leaves out keeps its
// default. Gives {kind: "lines", text} with the panel's text, or
// {kind: "message" or "stop", message} with the text for the "Feilmelding"
// box.
val Solve(const std::string& equation, const val& options) {
  SolveOutcome outcome = SolveEquation(FromUtf8(equation), ReadOptions(options));
  val result = val::object();
  result.set("kind", std::string(KindName(outcome.kind)));
  if (outcome.kind == SolveOutcome::Kind::kLines) {
    result.set("text", PanelText(outcome.panel));
  } else {
    result.set("message", ToUtf8(outcome.message));
  }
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
  emscripten::function("optionTable", &jelk::OptionRows);
}
