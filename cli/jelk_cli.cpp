#include "cli/jelk_cli.h"

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>

#include "options/option_table.h"
#include "school/reading.h"
#include "school/school_notation.h"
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
    const bool isSwitch = name == "school-notation" || name == "show-exactness" || name == "help" ||
                          name == "version";
    if (isSwitch && equals != std::string::npos) {
      return UsageError("--" + name + " takes no value");
    }
    if (name == "school-notation" || name == "show-exactness") {
      (name == "school-notation" ? read.schoolNotation : read.showExactness) = true;
      continue;
    }
    if (name == "help" || name == "version") {
      read.kind = name == "help" ? CliArguments::Kind::kHelp : CliArguments::Kind::kVersion;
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
  if (!haveEquation) {
    read.kind = CliArguments::Kind::kNoEquation;
  } else if (read.equation == u"-") {
    read.kind = CliArguments::Kind::kSolveEachLine;
  }
  return read;
}

std::string CliUsage() {
  std::string usage = R"(Usage: jelk-cli [OPTIONS] [--] EQUATION
       jelk-cli [OPTIONS] [-] < FILE

Solves EQUATION for x and prints the lines of the worked solution, as the
output panel of Jelk shows them. Example: jelk-cli 'x+3=5'
"*" may be typed for "·". With --school-notation, EQUATION is read as school
notation (2x+3=11, x/4=3 for a division, x^2, 2,5) and its form in Jelk's
notation solved; x on both sides is collected into one x first, the steps
shown under "Samling:". With - as EQUATION, or with no EQUATION when standard
input is not a terminal, every line of standard input is solved in turn, each
solution followed by an empty line; blank lines and lines starting with # are
skipped. A refused line's number and message go to standard error, and the
highest exit status counts.

Options, each with a value, as --name VALUE or --name=VALUE (flags are 1 or 0),
each beside its name in the options area of Jelk's window, its default last:
)";
  for (const OptionEntry& option : OptionTable()) {
    if (!option.flag.empty()) usage += OptionHelp(option);
  }
  return usage + R"(  --school-notation             read each equation as school notation and solve
                                its form in Jelk's notation: 2x+3=11 as (2·x)+3=11,
                                2x+3=x+5 with x collected as (2-1)·x=5-3
  --show-exactness              after each solution, one line on standard error:
                                exact, approximate (every digit shown was
                                computed) or approximate: N digits computed
  --help                        print this help
  --version                     print the version
  --                            end of the options: the next argument is the equation

Exit status: 0 solved; 1 the equation or the options are refused (message on
standard error); 2 the approximation of a quotient stopped (message on standard
error); 64 the command line is wrong; 74 standard output could not be written.
)";
}

std::string CliVersion() { return "jelk-cli (Jelk) " JELK_VERSION; }

std::string ExactnessWords(const Exactness& exactness) {
  switch (exactness.kind) {
    case Exactness::Kind::kExact:
      return "exact";
    case Exactness::Kind::kApproximate:
      return "approximate";
    case Exactness::Kind::kDigitsNotComputed:
      break;
  }
  const long long n = exactness.computedDigits;
  return "approximate: " + std::to_string(n) + (n == 1 ? " digit" : " digits") + " computed";
}

namespace {

// "*" may be typed for "·", which few keyboards have a key for.
Text TypedEquation(Text equation) {
  std::replace(equation.begin(), equation.end(), u'*', u'\u00B7');
  return equation;
}

// Solves one equation: the panel's lines on out, or its message on err after
// the given prefix. In school notation the equation is translated first, and
// one that cannot be gets the reason why; where x was collected, the
// "Samling:" block stands before the lines.
int SolveAndPrint(const Text& equation, const CliArguments& read, const std::string& prefix,
                  std::ostream& out, std::ostream& err) {
  Text solved = TypedEquation(equation);
  std::string head;
  if (read.schoolNotation) {
    SchoolTranslation translation = TranslateSchoolNotation(equation);
    if (!translation.Translated()) {
      err << prefix << ToUtf8(translation.Reason()) << '\n';
      return kExitMessage;
    }
    solved = std::move(translation.jelkForm);
    head = PanelLinesUtf8(translation.collectionBlock);
  }
  const SolveOutcome outcome = SolveEquation(solved, read.options);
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
  out << head;
  for (const std::string_view block : outcome.panel.Views()) {
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
  if (read.showExactness) {
    // After the output also where both streams go to one terminal.
    out.flush();
    err << prefix << ExactnessWords(outcome.exactness) << '\n';
  }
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

// A line of a file of equations that holds none: blank, or a comment.
bool IsBlankOrComment(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first == std::string_view::npos || line[first] == '#';
}

// Solves every line of in: each solution followed by an empty line, each
// refused line's number and message on err; the highest exit code wins.
// Stops at once when out fails, since nothing more would reach it.
int SolveEachLine(const CliArguments& read, std::istream& in, std::ostream& out,
                  std::ostream& err) {
  int code = kExitLines;
  std::string line;
  bool tooLong = false;
  for (long number = 1; out && ReadInputLine(in, line, tooLong); ++number) {
    const std::string prefix = std::to_string(number) + ": ";
    if (tooLong) {
      err << prefix << "longer than " << kLongestInputLine << " bytes; not solved\n";
      code = std::max(code, kExitMessage);
      continue;
    }
    if (line.ends_with('\r')) line.pop_back();
    if (IsBlankOrComment(line)) continue;
    const int lineCode = SolveAndPrint(FromUtf8(line), read, prefix, out, err);
    if (lineCode == kExitLines) out << '\n';
    code = std::max(code, lineCode);
  }
  return code;
}

// Everything written reaches standard output, or the run fails with the
// reason: a full disk must not pass for a solution.
int CheckWritten(int code, std::ostream& out, std::ostream& err) {
  // A write that failed earlier left its reason in errno; keep it.
  if (out) errno = 0;
  if (out.flush()) return code;
  const int error = errno;
  err << "jelk-cli: standard output could not be written";
  if (error != 0) err << ": " << std::generic_category().message(error);
  err << '\n';
  return kExitOutput;
}

int Run(const CliArguments& read, std::istream& in, bool inIsTerminal, std::ostream& out,
        std::ostream& err) {
  switch (read.kind) {
    case CliArguments::Kind::kHelp:
      out << CliUsage();
      return kExitLines;
    case CliArguments::Kind::kVersion:
      out << CliVersion() << '\n';
      return kExitLines;
    case CliArguments::Kind::kUsageError:
      err << "jelk-cli: " << read.error << "\n\n" << CliUsage();
      return kExitUsage;
    case CliArguments::Kind::kNoEquation:
      // A person at the terminal would wait for nothing: tell them instead.
      if (inIsTerminal) {
        err << "jelk-cli: no equation given\n\n" << CliUsage();
        return kExitUsage;
      }
      [[fallthrough]];
    case CliArguments::Kind::kSolveEachLine:
      return SolveEachLine(read, in, out, err);
    case CliArguments::Kind::kSolve:
      break;
  }
  return SolveAndPrint(read.equation, read, "", out, err);
}

}  // namespace

int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err, bool inIsTerminal) {
  const int code = Run(ReadCliArguments(arguments), in, inIsTerminal, out, err);
  return CheckWritten(code, out, err);
}

}  // namespace jelk
