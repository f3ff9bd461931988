// jelk-cli [OPTIONS] [--] EQUATION: the lines the output panel would show.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/jelk_cli.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace {

// Whether a person may be typing at standard input. Under Node, emscripten's
// C library takes every standard stream for a terminal; Node itself knows.
bool InputIsTerminal() {
#ifdef __EMSCRIPTEN__
  return EM_ASM_INT({ return require('tty').isatty(0) ? 1 : 0; }) == 1;
#else
  return isatty(STDIN_FILENO) == 1;
#endif
}

}  // namespace

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return jelk::RunCli(arguments, std::cin, std::cout, std::cerr, InputIsTerminal());
}
