// Runs jelk-cli on every case of golden/ and compares what it prints and its
// exit code with the case's transcript, NAME.transcript: the command line as
// typed in a terminal (with standard input as a here-document), then the
// expected standard output, standard error and exit status, each marked:
//
//   $ jelk-cli --final-places 5 'x+3=5'
//   --- stdout
//   Jelk:
//   ...
//   --- stderr
//   --- exit 0
//
// A command line may end in ">/dev/full" (standard output that cannot be
// written), and a case may run Zodezidivo in place of jelk-cli.
//
// With JELK_GOLDEN_REGENERATE=1 in the environment, each case's transcript is
// written anew from what jelk-cli prints now (scripts/regenerate-golden.sh).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPrompt = "$ ";
constexpr std::string_view kCli = "jelk-cli";
constexpr std::string_view kInstaller = "Zodezidivo";
constexpr std::string_view kFullDevice = " >/dev/full";
constexpr std::string_view kHereDocument = " <<'EOF'";
constexpr std::string_view kHereDocumentEnd = "EOF";
constexpr std::string_view kOutMark = "--- stdout";
constexpr std::string_view kErrMark = "--- stderr";
constexpr std::string_view kExitMark = "--- exit ";

struct Transcript {
  std::string program{kCli};
  std::vector<std::string> arguments;
  bool outToFullDevice = false;      // standard output is /dev/full
  std::optional<std::string> input;  // standard input, when the case gives one
  std::string out;
  std::string err;
  int code = 0;
  bool complete = false;  // false for a new case that holds its command line only
};

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

// A word as a POSIX shell reads it back: plain when it is safe, otherwise in
// single quotes, with each ' written as '\''.
std::string ShellQuote(const std::string& word) {
  const bool plain = !word.empty() && std::all_of(word.begin(), word.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) ||
           std::string_view("_-+=.,:/%@").find(c) != std::string_view::npos;
  });
  if (plain) return word;
  std::string quoted = "'";
  for (char c : word) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Splits a command line into words: blanks separate them, '...' quotes
// everything up to the next ', and \ outside quotes takes the next character.
std::vector<std::string> ShellWords(std::string_view line) {
  std::vector<std::string> words;
  std::string word;
  bool inWord = false;
  for (std::size_t k = 0; k < line.size(); ++k) {
    const char c = line[k];
    if (c == ' ') {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
      continue;
    }
    inWord = true;
    if (c == '\'') {
      const std::size_t close = line.find('\'', k + 1);
      word += line.substr(k + 1, close - k - 1);
      k = close == std::string_view::npos ? line.size() : close;
    } else if (c == '\\' && k + 1 < line.size()) {
      word += line[++k];
    } else {
      word += c;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// The lines from position k up to the mark's line, where k ends: the line that
// is the mark, or with a number after it, the line that starts with it.
std::string LinesUntil(const std::vector<std::string>& lines, std::size_t& k,
                       std::string_view mark) {
  const bool numbered = mark.ends_with(' ');
  auto isMark = [&](const std::string& line) {
    return numbered ? line.starts_with(mark) : line == mark;
  };
  std::string text;
  for (; k < lines.size() && !isMark(lines[k]); ++k) text += lines[k] + "\n";
  return text;
}

std::optional<Transcript> ParseTranscript(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  if (lines.empty() || !lines[0].starts_with(kPrompt)) return std::nullopt;

  Transcript transcript;
  std::string command = lines[0].substr(kPrompt.size());
  std::size_t k = 1;
  if (command.ends_with(kHereDocument)) {
    command.resize(command.size() - kHereDocument.size());
    transcript.input = LinesUntil(lines, k, kHereDocumentEnd);
    ++k;
  }
  if (command.ends_with(kFullDevice)) {
    command.resize(command.size() - kFullDevice.size());
    transcript.outToFullDevice = true;
  }
  const std::vector<std::string> words = ShellWords(command);
  if (words.empty() || (words[0] != kCli && words[0] != kInstaller)) return std::nullopt;
  transcript.program = words[0];
  transcript.arguments.assign(words.begin() + 1, words.end());
  if (k == lines.size()) return transcript;
  if (lines[k] != kOutMark) return std::nullopt;
  ++k;
  transcript.out = LinesUntil(lines, k, kErrMark);
  if (k >= lines.size()) return std::nullopt;
  ++k;
  transcript.err = LinesUntil(lines, k, kExitMark);
  if (k >= lines.size()) return std::nullopt;
  transcript.code = std::atoi(lines[k].c_str() + kExitMark.size());
  transcript.complete = true;
  return transcript;
}

std::string FormatTranscript(const Transcript& transcript) {
  std::string text = std::string(kPrompt) + transcript.program;
  for (const std::string& argument : transcript.arguments) text += " " + ShellQuote(argument);
  if (transcript.outToFullDevice) text += kFullDevice;
  if (transcript.input) {
    text += std::string(kHereDocument) + "\n" + *transcript.input + std::string(kHereDocumentEnd);
  }
  text += "\n" + std::string(kOutMark) + "\n" + transcript.out;
  text += std::string(kErrMark) + "\n" + transcript.err;
  text += std::string(kExitMark) + std::to_string(transcript.code) + "\n";
  return text;
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(JELK_GOLDEN_DIR)) {
    if (entry.path().extension() == ".transcript") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The jelk-cli that runs the cases: the one built beside this runner, or the
// program that JELK_CLI names, such as a script that runs the jelk-cli
// compiled to JavaScript under Node.
std::string CliProgram() {
  const char* named = std::getenv("JELK_CLI");
  return named != nullptr && *named != '\0' ? named : JELK_CLI_PATH;
}

// The program a case runs, or the empty text when this build has none.
std::string ProgramPath(std::string_view program) {
  if (program == kCli) return CliProgram();
#ifdef JELK_ZODEZIDIVO_PATH
  return JELK_ZODEZIDIVO_PATH;
#else
  return "";
#endif
}

// Runs the case's program with standard input, output and error in temporary
// files (or output to /dev/full), and gives what it printed and its exit code.
Transcript RunCase(const Transcript& given) {
  const std::vector<std::string>& arguments = given.arguments;
  const std::optional<std::string>& input = given.input;
  const fs::path dir = fs::temp_directory_path();
  const std::string stem = "jelk_golden_" + std::to_string(getpid());
  const fs::path inPath = dir / (stem + ".in");
  const fs::path outPath = dir / (stem + ".out");
  const fs::path errPath = dir / (stem + ".err");
  std::ofstream(inPath, std::ios::binary) << input.value_or("");

  std::vector<char*> argv;
  std::string program = ProgramPath(given.program);
  argv.push_back(program.data());
  std::vector<std::string> copies = arguments;
  for (std::string& argument : copies) argv.push_back(argument.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input ? inPath.c_str() : "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1,
                                   given.outToFullDevice ? "/dev/full" : outPath.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0600);
  Transcript run = given;
  run.code = -1;
  pid_t pid = 0;
  if (posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ) == 0) {
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) run.code = WEXITSTATUS(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = ReadFile(outPath);
  run.err = ReadFile(errPath);
  fs::remove(inPath);
  fs::remove(outPath);
  fs::remove(errPath);
  return run;
}

TEST(GoldenFolder, HoldsOnlyTranscripts) {
  for (const fs::directory_entry& entry : fs::directory_iterator(JELK_GOLDEN_DIR)) {
    const std::string extension = entry.path().extension().string();
    EXPECT_TRUE(extension == ".transcript" || entry.path().filename() == "README.md")
        << entry.path().filename() << " is no transcript: see tests/golden/README.md";
  }
}

TEST(Transcript, ReadsBackWhatItWrites) {
  Transcript transcript;
  transcript.arguments = {"--intermediate-places", " -1", "", "it's", "x=12·5"};
  transcript.input = "x+3=5\n\nx=y\n";
  transcript.out = "Jelk:\n--- stdout\n";
  transcript.err = "1: Jelket skal ha ett likhetstegn.\n";
  transcript.code = 64;
  transcript.outToFullDevice = true;
  const std::string text = FormatTranscript(transcript);
  EXPECT_EQ(text.substr(0, text.find('\n')),
            "$ jelk-cli --intermediate-places ' -1' '' 'it'\\''s' 'x=12·5' >/dev/full <<'EOF'");
  const std::optional<Transcript> read = ParseTranscript(text);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->arguments, transcript.arguments);
  EXPECT_EQ(read->input, transcript.input);
  EXPECT_EQ(read->out, transcript.out);
  EXPECT_EQ(read->err, transcript.err);
  EXPECT_EQ(read->code, transcript.code);
  EXPECT_TRUE(read->outToFullDevice);
  EXPECT_EQ(read->program, "jelk-cli");
  EXPECT_TRUE(read->complete);

  const std::optional<Transcript> commandOnly = ParseTranscript("$ jelk-cli 'x+3=5'\n");
  ASSERT_TRUE(commandOnly.has_value());
  EXPECT_EQ(commandOnly->arguments, std::vector<std::string>{"x+3=5"});
  EXPECT_FALSE(commandOnly->complete);
  EXPECT_FALSE(commandOnly->outToFullDevice);
  const std::optional<Transcript> installer = ParseTranscript("$ Zodezidivo --help\n");
  ASSERT_TRUE(installer.has_value());
  EXPECT_EQ(installer->program, "Zodezidivo");
  EXPECT_EQ(installer->arguments, std::vector<std::string>{"--help"});
  EXPECT_FALSE(ParseTranscript("x+3=5\n").has_value());
  EXPECT_FALSE(ParseTranscript("$ rm -rf /\n").has_value());
}

class Golden : public testing::TestWithParam<std::string> {};

TEST_P(Golden, MatchesItsTranscript) {
  const fs::path path = fs::path(JELK_GOLDEN_DIR) / (GetParam() + ".transcript");
  const std::optional<Transcript> expected = ParseTranscript(ReadFile(path));
  ASSERT_TRUE(expected.has_value()) << path << " is not a transcript";
  if (ProgramPath(expected->program).empty()) GTEST_SKIP() << expected->program << " is not built";
  const Transcript run = RunCase(*expected);
  if (std::getenv("JELK_GOLDEN_REGENERATE") != nullptr) {
    ASSERT_TRUE(run.out.empty() || run.out.ends_with('\n')) << "output without a final newline";
    ASSERT_TRUE(run.err.empty() || run.err.ends_with('\n')) << "error without a final newline";
    std::ofstream(path, std::ios::binary) << FormatTranscript(run);
    return;
  }
  ASSERT_TRUE(expected->complete) << path << " has no expected output: regenerate it";
  EXPECT_EQ(run.code, expected->code);
  EXPECT_EQ(run.out, expected->out);
  EXPECT_EQ(run.err, expected->err);
}

// The largest output known: the product of eighteen and fourteen nines with
// every step written, some 24.6 million characters of raw lines. Its display
// form is counted on the budget as well, so each run ends with its lines or
// with the budget's message, never later.
TEST(LargestOutput, EndsWithItsLinesOrTheBudgetsMessage) {
  const std::string equation = "x=" + std::string(18, '9') + "·" + std::string(14, '9');
  for (const char* keepOptionalSigns : {"0", "1"}) {
    Transcript given;
    given.arguments = {"--keep-optional-signs", keepOptionalSigns, equation};
    const Transcript run = RunCase(given);
    if (run.code == 0) {
      EXPECT_TRUE(run.out.starts_with("Jelk:\n")) << keepOptionalSigns;
      EXPECT_EQ(run.err, "");
    } else {
      EXPECT_EQ(run.code, 1) << keepOptionalSigns;
      EXPECT_EQ(run.out, "");
      EXPECT_EQ(run.err, "I denne utgaven av jelkforskriften blir utregningen for lang.\n");
    }
  }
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
