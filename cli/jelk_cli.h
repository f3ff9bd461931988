// jelk-cli: the solver in a terminal. The arguments are read here and the
// outcome of the solve is written to the two streams with its exit code.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "options/solve_options.h"
#include "solve/exactness.h"
#include "text/text.h"

namespace jelk {

// Exit codes of jelk-cli.
inline constexpr int kExitLines = 0;
inline constexpr int kExitMessage = 1;
inline constexpr int kExitStop = 2;
inline constexpr int kExitUsage = 64;
inline constexpr int kExitOutput = 74;  // standard output could not be written

struct CliArguments {
  // kSolveEachLine for "-"; kNoEquation when none is given, which reads
  // standard input as "-" does unless a person types at a terminal there.
  enum class Kind { kSolve, kSolveEachLine, kNoEquation, kHelp, kVersion, kUsageError };

  Kind kind = Kind::kSolve;
  SolveOptions options;
  // --school-notation: each equation is read as school notation and its Jelk
  // form solved.
  bool schoolNotation = false;
  Text equation;
  std::string error;  // what is wrong (kUsageError)
  // --show-exactness: after each solution, a line on standard error says how
  // exact its result is.
  bool showExactness = false;
};

// Reads the arguments after the program's name: options "--name VALUE" or
// "--name=VALUE", "--" to end them, then the equation (or "-") and nothing
// after it.
CliArguments ReadCliArguments(const std::vector<std::string>& arguments);

std::string CliUsage();

// The line of --show-exactness: "exact", "approximate" or "approximate: N
// digits computed".
std::string ExactnessWords(const Exactness& exactness);

// The first line of --version: the program, the system and its version.
std::string CliVersion();

// The longest line of standard input that jelk-cli solves, in bytes.
inline constexpr std::size_t kLongestInputLine = 16 * 1024 * 1024;

// Runs jelk-cli on the arguments after the program's name and gives its exit
// code: the panel's lines on out, or a message or usage error on err. With "-"
// as the equation, or none and in not a terminal, every line of in is solved
// in turn, blank lines and lines starting with "#" skipped. Output that cannot
// be written ends the run with kExitOutput.
int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err, bool inIsTerminal = false);

}  // namespace jelk
