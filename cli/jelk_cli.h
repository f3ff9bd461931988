// jelk-cli: the solver in a terminal. The arguments are read here and the
// outcome of the solve is written to the two streams with its exit code.
#pragma once

#include <cstddef>
#include <istream>
#include <ostream>
#include <string>
#include <vector>

#include "options/solve_options.h"
#include "text/text.h"

namespace jelk {

// Exit codes of jelk-cli.
inline constexpr int kExitLines = 0;
inline constexpr int kExitMessage = 1;
inline constexpr int kExitStop = 2;
inline constexpr int kExitUsage = 64;

struct CliArguments {
  enum class Kind { kSolve, kHelp, kUsageError };

  Kind kind = Kind::kSolve;
  SolveOptions options;
  Text equation;
  std::string error;  // what is wrong (kUsageError)
};

// Reads the arguments after the program's name: options "--name VALUE" or
// "--name=VALUE", "--" to end them, then the equation and nothing after it.
CliArguments ReadCliArguments(const std::vector<std::string>& arguments);

std::string CliUsage();

// The longest line of standard input that jelk-cli solves, in bytes.
inline constexpr std::size_t kLongestInputLine = 16 * 1024 * 1024;

// Runs jelk-cli on the arguments after the program's name and gives its exit
// code: the panel's lines on out, or a message or usage error on err. With "-"
// as the equation, every line of in is solved in turn.
int RunCli(const std::vector<std::string>& arguments, std::istream& in, std::ostream& out,
           std::ostream& err);

}  // namespace jelk
