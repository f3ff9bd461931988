// The page's module: the solve command for JavaScript, through embind.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>
#include <vector>

#include "app/solve_command.h"
#include "cli/jelk_cli.h"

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

// The panel's text: the lines it shows joined by line breaks.
std::string PanelText(const SolveOutcome& outcome) {
  const std::vector<Text> lines = ShownLines(outcome);
  std::string text;
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k > 0) text += '\n';
    text += ToUtf8(lines[k]);
  }
  return text;
}

// The equation and the options object read as jelk-cli reads its command
// line, so that an option's name means the same field in both.
CliArguments ReadArguments(const std::string& equation, const val& options) {
  std::vector<std::string> arguments;
  const val names = val::global("Object").call<val>("keys", options);
  for (const std::string& name : emscripten::vecFromJSArray<std::string>(names)) {
    arguments.push_back("--" + name + "=" + val::global("String")(options[name]).as<std::string>());
  }
  arguments.push_back("--");
  arguments.push_back(equation);
  return ReadCliArguments(arguments);
}

// solve(equation, options): options holds option texts by jelk-cli's names
// without "--", as {"final-places": "5"}; what it leaves out keeps its
// default. Gives {kind: "lines", text} with the panel's text, or
// {kind: "message" or "stop", message} with the text for the "Feilmelding"
// box. An option name that jelk-cli does not know throws an Error.
val Solve(const std::string& equation, const val& options) {
  const CliArguments read = ReadArguments(equation, options);
  if (read.kind != CliArguments::Kind::kSolve) {
    val::global("Error")
        .new_("jelk: " + (read.error.empty() ? "no such option" : read.error))
        .throw_();
  }
  const SolveOutcome outcome = SolveEquation(read.equation, read.options);
  val result = val::object();
  result.set("kind", std::string(KindName(outcome.kind)));
  if (outcome.kind == SolveOutcome::Kind::kLines) {
    result.set("text", PanelText(outcome));
  } else {
    result.set("message", ToUtf8(outcome.message));
  }
  return result;
}

}  // namespace
}  // namespace jelk

EMSCRIPTEN_BINDINGS(jelk) { emscripten::function("solve", &jelk::Solve); }
