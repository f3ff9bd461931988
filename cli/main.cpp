// jelk-cli [OPTIONS] [--] EQUATION: the lines the output panel would show.
#include <iostream>
#include <string>
#include <vector>

#include "cli/jelk_cli.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  const int code = jelk::RunCli(arguments, std::cin, std::cout, std::cerr);
  std::cout.flush();
  return code;
}
