// jelk-cli [OPTIONS] [--] EQUATION: the lines the output panel would show.
#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli/jelk_cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  return jelk::RunCli(arguments, std::cin, std::cout, std::cerr, isatty(STDIN_FILENO) == 1);
}
