// Runs jelk-cli on every case of golden/ and compares what it prints and its
// exit code with the case's expected files: NAME.args (the arguments, one a
// line), NAME.out, NAME.err and NAME.code.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::vector<std::string> ReadArguments(const fs::path& path) {
  std::vector<std::string> arguments;
  std::istringstream lines(ReadFile(path));
  for (std::string line; std::getline(lines, line);) arguments.push_back(line);
  return arguments;
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(JELK_GOLDEN_DIR)) {
    if (entry.path().extension() == ".args") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

struct CliRun {
  int code = -1;
  std::string out;
  std::string err;
};

// Runs jelk-cli with its standard output and error in two temporary files.
CliRun RunCli(const std::vector<std::string>& arguments) {
  const fs::path dir = fs::temp_directory_path();
  const std::string stem = "jelk_golden_" + std::to_string(getpid());
  const fs::path outPath = dir / (stem + ".out");
  const fs::path errPath = dir / (stem + ".err");

  std::vector<char*> argv;
  std::string program = JELK_CLI_PATH;
  argv.push_back(program.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  CliRun run;
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.code = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  fs::remove(outPath);
  fs::remove(errPath);
  return run;
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, MatchesItsExpectedFiles) {
  const fs::path base = fs::path(JELK_GOLDEN_DIR) / GetParam();
  const CliRun run = RunCli(ReadArguments(base.string() + ".args"));
  EXPECT_EQ(run.code, std::atoi(ReadFile(base.string() + ".code").c_str()));
  EXPECT_EQ(run.out, ReadFile(base.string() + ".out"));
  EXPECT_EQ(run.err, ReadFile(base.string() + ".err"));
}

INSTANTIATE_TEST_SUITE_P(Cases, Golden, testing::ValuesIn(CaseNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
                               '_');
                           return name;
                         });

}  // namespace
