#include "cli/jelk_cli.h"

#include <algorithm>
#include <string_view>

#include "options/option_table.h"
#include "solve/solve_command.h"

namespace jelk {
namespace {

CliArguments UsageError(std::string error) {
  CliArguments arguments;
  arguments.kind = CliArguments::Kind::kUsageError;
  arguments.error = std::move(error);
  return arguments;
}

// The help's lines of one option: its name with the kind of value and the
// window's label beside it, then what it does and its default.
std::string OptionHelp(const OptionEntry& option) {
  std::string name =
      "  --" + std::string(option.flag) + (option.kind == OptionKind::kFlag ? " 0|1" : " N");
  name.resize(std::max<std::size_t>(name.size() + 2, 32), ' ');
  return name + ToUtf8(option.label) + " (" +
         ToUtf8(option.block.substr(0, option.block.size() - 1)) + ")\n" + std::string(32, ' ') +
         std::string(option.help) + " (" + ToUtf8(option.defaultText) + ")\n";
}

}  // namespace

CliArguments ReadCliArguments(const std::vector<std::string>& arguments) {
  CliArguments read;
  bool optionsEnded = false;
  bool haveEquation = false;
  for (std::size_t k = 0; k < arguments.size(); ++k) {
    const std::string& argument = arguments[k];
    if (haveEquation) return UsageError("unexpected argument after the equation: " + argument);
    if (!optionsEnded && argument == "--") {
      optionsEnded = true;
      continue;
    }
    if (optionsEnded || !argument.starts_with("--")) {
      read.equation = FromUtf8(argument);
      haveEquation = true;
      continue;
    }
    const std::size_t equals = argument.find('=');
    const std::string name = argument.substr(2, equals == std::string::npos ? equals : equals - 2);
    if (name == "help") {
      if (equals != std::string::npos) return UsageError("--help takes no value");
      read.kind = CliArguments::Kind::kHelp;
      return read;
    }
    const OptionEntry* option = FindOption(name);
    if (option == nullptr) return UsageError("unknown option --" + name);
    std::string value;
    if (equals != std::string::npos) {
      value = argument.substr(equals + 1);
    } else if (k + 1 < arguments.size()) {
      value = arguments[++k];
    } else {
      return UsageError("option --" + name + " needs a value");
    }
    if (option->kind == OptionKind::kFlag && value != "0" && value != "1") {
      return UsageError("option --" + name + " takes 0 or 1, not '" + value + "'");
    }
    read.options.*(option->field) = FromUtf8(value);
  }
  if (!haveEquation) return UsageError("no equation given");
  return read;
}

std::string CliUsage() {
  std::string usage = R"(Usage: jelk-cli [OPTIONS] [--] EQUATION

Solves EQUATION for x and prints the lines of the worked solution, as the
output panel of Jelk shows them. Example: jelk-cli 'x+3=5'
"*" may be typed for "·". With - as EQUATION, every line of standard input is
solved in turn, each solution followed by an empty line; a refused line's
number and message go to standard error, and the highest exit status counts.

Options, each with a value, as --name VALUE or --name=VALUE (flags are 1 or 0),
each beside its name in the options area of Jelk's window, its default last:
)";
  for (const OptionEntry& option : OptionTable()) {
    if (!option.flag.empty()) usage += OptionHelp(option);
  }
  return usage + R"(  --help                        print this help
  --                            end of the options: the next argument is the equation

Exit status: 0 solved; 1 the equation or the options are refused (message on
standard error); 2 the approximation of a quotient stopped (message on standard
error); 64 the command line is wrong.
)";
}

namespace {

// "*" may be typed for "·", which few keyboards have a key for.
Text TypedEquation(Text equation) {
  std::replace(equation.begin(), equation.end(), u'*', u'\u00B7');
  return equation;
}

// Solves one equation: the panel's lines on out, or its message on err after
// the given prefix.
int SolveAndPrint(const Text& equation, const SolveOptions& options, const std::string& prefix,
                  std::ostream& out, std::ostream& err) {
  const SolveOutcome outcome = SolveEquation(TypedEquation(equation), options);
  switch (outcome.kind) {
    case SolveOutcome::Kind::kMessage:
      err << prefix << ToUtf8(outcome.message) << '\n';
      return kExitMessage;
    case SolveOutcome::Kind::kStop:
      err << prefix << ToUtf8(outcome.message) << '\n';
      return kExitStop;
    case SolveOutcome::Kind::kLines:
      break;
  }
  for (const Text& line : outcome.lines) out << ToUtf8(line) << '\n';
  return kExitLines;
}

// Reads one line without its line end ("\n" or "\r\n"); a line longer than
// kLongestInputLine is read to its end but not kept. Gives false at the end.
bool ReadInputLine(std::istream& in, std::string& line, bool& tooLong) {
  line.clear();
  tooLong = false;
  std::streambuf* buffer = in.rdbuf();
  for (int c = buffer->sbumpc();; c = buffer->sbumpc()) {
    if (c == std::char_traits<char>::eof()) break;
    if (c == '\n') return true;
    if (line.size() < kLongestInputLine) {
      line += static_cast<char>(c);
    } else {
      tooLong = true;
    }
  }
  return !line.empty() || tooLong;
}

// Solves every line of in: each solution followed by an empty line, each
// refused line's number and message on err; the highest exit code wins.
int SolveEachLine(const SolveOptions& options, std::istream& in, std::ostream& out,
                  std::ostream& err) {
  int code = kExitLines;
  std::string line;
  bool tooLong = false;
  for (long number = 1; ReadInputLine(in, line, tooLong); ++number) {
    const std::string prefix = std::to_string(number) + ": ";
    if (tooLong) {
      err << prefix << "longer than " << kLongestInputLine << " bytes; not solved\n";
      code = std::max(code, kExitMessage);
      continue;
    }
    if (line.ends_with('\r')) line.pop_back();
    const int lineCode = SolveAndPrint(FromUtf8(line), options, prefix, out, err);
    if (lineCode == kExitLines) out << '\n';
    code = std::max(code, lineCode);
  }
  return code;
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err) {
  const CliArguments read = ReadCliArguments(arguments);
  switch (read.kind) {
    case CliArguments::Kind::kHelp:
      out << CliUsage();
      return kExitLines;
    case CliArguments::Kind::kUsageError:
      err << "jelk-cli: " << read.error << "\n\n" << CliUsage();
      return kExitUsage;
    case CliArguments::Kind::kSolve:
      break;
  }
  if (read.equation == u"-") return SolveEachLine(read.options, in, out, err);
  return SolveAndPrint(read.equation, read.options, "", out, err);
}

}  // namespace jelk
