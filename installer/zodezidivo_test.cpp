// Zodezidivo run as a user runs it: a copy in a scratch directory, started
// by its full path from another working directory.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& contents) {
  std::ofstream(path, std::ios::binary) << contents;
}

// Two files hold the same bytes; a failure names their sizes, not megabytes.
::testing::AssertionResult SameBytes(const fs::path& written, const fs::path& expected) {
  const std::string a = ReadFile(written);
  const std::string b = ReadFile(expected);
  if (a == b) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << written << " (" << a.size() << " bytes) differs from "
                                       << expected << " (" << b.size() << " bytes)";
}

std::string Fingerprint(const fs::directory_entry& entry) {
  if (entry.is_directory()) return "mappe";
  const std::string contents = ReadFile(entry.path());
  return std::to_string(contents.size()) + " bytes, hash " +
         std::to_string(std::hash<std::string>{}(contents));
}

// Every entry under the directory with a fingerprint of its contents, so that
// a comparison also sees files that were changed, added or left behind.
std::map<std::string, std::string> Snapshot(const fs::path& directory) {
  std::map<std::string, std::string> entries;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(directory)) {
    entries[fs::relative(entry.path(), directory).string()] = Fingerprint(entry);
  }
  return entries;
}

struct Outcome {
  int status;
  std::string out;
  std::string err;
};

class Zodezidivo : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string root = (fs::temp_directory_path() / "zodezidivo-XXXXXX").string();
    ASSERT_NE(mkdtemp(root.data()), nullptr);
    root_ = root;
    bin_ = root_ / "bin";
    elsewhere_ = root_ / "elsewhere";
    fs::create_directory(bin_);
    fs::create_directory(elsewhere_);
    fs::copy_file(ZODEZIDIVO_PATH, bin_ / "Zodezidivo");
  }

  void TearDown() override {
    if (root_.empty()) return;
    fs::permissions(bin_, fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }

  // Starts the copy by its full path from elsewhere_, after the shell
  // commands in setup; runAs goes in front of the program, arguments after it.
  Outcome Start(const std::string& setup = "", const std::string& runAs = "",
                const std::string& arguments = "") const {
    const fs::path out = root_ / "out";
    const fs::path err = root_ / "err";
    const std::string command = setup + "cd '" + elsewhere_.string() + "' && " + runAs + "'" +
                                (bin_ / "Zodezidivo").string() + "' " + arguments + " >'" +
                                out.string() + "' 2>'" + err.string() + "'";
    const int status = std::system(command.c_str());
    const int code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return {code, ReadFile(out), ReadFile(err)};
  }

  // A run that cannot write "Jelk.exe" says so, fails, and leaves the
  // directory exactly as it was: no half-written file, no temporary file.
  void ExpectRefusedAndUntouched(const std::string& setup = "",
                                 const std::string& runAs = "") const {
    const auto before = Snapshot(bin_);
    const Outcome run = Start(setup, runAs);
    EXPECT_NE(run.status, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("Kunne ikke skrive «" + (bin_ / "Jelk.exe").string() + "»: "),
              std::string::npos)
        << run.err;
    EXPECT_EQ(Snapshot(bin_), before);
  }

  void PlaceOldFiles() const {
    WriteFile(bin_ / "Jelk.exe", "gammel Jelk");
    WriteFile(bin_ / "Brukeravtale.txt", std::string(4000, 'g'));
  }

  fs::path root_;
  fs::path bin_;        // where the copy of Zodezidivo lies
  fs::path elsewhere_;  // the working directory it is started from
};

TEST_F(Zodezidivo, WritesTheEmbeddedBytesBesideItselfAndSaysNothing) {
  const Outcome run = Start();
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(SameBytes(bin_ / "Jelk.exe", EMBEDDED_JELK_PATH));
  EXPECT_TRUE(SameBytes(bin_ / "Brukeravtale.txt", AGREEMENT_PATH));
  EXPECT_TRUE(fs::is_empty(elsewhere_));
}

// The program to hand over carries no symbols or debugging data.
TEST_F(Zodezidivo, TheJelkItCarriesIsStripped) {
  ASSERT_EQ(Start().status, 0);
  const std::string jelk = ReadFile(bin_ / "Jelk.exe");
  EXPECT_TRUE(
      jelk.starts_with("\x7f"
                       "ELF"));
  EXPECT_EQ(jelk.find(".symtab"), std::string::npos);
  EXPECT_EQ(jelk.find(".debug_info"), std::string::npos);
}

// Any argument, even an empty one, is a question rather than a go-ahead: the
// answer says what a run without arguments does, and nothing is written.
TEST_F(Zodezidivo, AnyArgumentIsAnsweredAndNothingIsWritten) {
  PlaceOldFiles();
  const auto before = Snapshot(bin_);
  for (const char* arguments : {"--help", "-h", "/?", "''", "--install now"}) {
    const Outcome run = Start("", "", arguments);
    EXPECT_EQ(run.status, 64) << arguments;
    EXPECT_EQ(run.out, "") << arguments;
    EXPECT_TRUE(run.err.starts_with("Bruk: Zodezidivo\n")) << run.err;
    EXPECT_EQ(Snapshot(bin_), before) << arguments;
    EXPECT_TRUE(fs::is_empty(elsewhere_)) << arguments;
  }
}

TEST_F(Zodezidivo, ReplacesFilesThatAreThere) {
  PlaceOldFiles();
  fs::permissions(bin_ / "Jelk.exe", fs::perms::owner_read);
  ASSERT_EQ(Start().status, 0);
  EXPECT_TRUE(SameBytes(bin_ / "Jelk.exe", EMBEDDED_JELK_PATH));
  EXPECT_TRUE(SameBytes(bin_ / "Brukeravtale.txt", AGREEMENT_PATH));
  EXPECT_EQ(Snapshot(bin_).size(), 3u);
}

TEST_F(Zodezidivo, JelkIsExecutableAndTheAgreementIsNot) {
  ASSERT_EQ(Start().status, 0);
  EXPECT_EQ(fs::status(bin_ / "Jelk.exe").permissions(), fs::perms(0755));
  EXPECT_EQ(fs::status(bin_ / "Brukeravtale.txt").permissions(), fs::perms(0644));
}

// The agreement keeps its Windows-1252 bytes and CRLF line ends all the way
// from the repository: "ø" is the one byte F8, not UTF-8's C3 B8.
TEST_F(Zodezidivo, TheAgreementStaysInWindows1252) {
  ASSERT_EQ(Start().status, 0);
  const std::string agreement = ReadFile(bin_ / "Brukeravtale.txt");
  EXPECT_NE(agreement.find("Jelk l\xf8ser"), std::string::npos);
  EXPECT_NE(agreement.find("maskinen.\r\n"), std::string::npos);

  EXPECT_EQ(agreement.find('\xc3'), std::string::npos);
}

// The licence's notice goes wherever Jelk goes: the agreement ends with the
// licence, word for word, in the agreement's CRLF lines.
TEST(Agreement, EndsWithTheLicence) {
  std::string licence = ReadFile(LICENSE_PATH);
  for (std::size_t at = licence.find('\n'); at != std::string::npos;
       at = licence.find('\n', at + 2)) {
    licence.insert(at, 1, '\r');
  }
  EXPECT_TRUE(ReadFile(AGREEMENT_PATH).ends_with("\r\n\r\n" + licence));
}

// The failures below stop root as well, which writes into any directory
// whatever its permissions.

// A file cannot be renamed over a directory, so "Jelk.exe" cannot be written.
TEST_F(Zodezidivo, ATargetThatIsADirectoryIsRefused) {
  WriteFile(bin_ / "Brukeravtale.txt", "gammel avtale");
  fs::create_directory(bin_ / "Jelk.exe");
  WriteFile(bin_ / "Jelk.exe" / "innhold", "beholdes");
  ExpectRefusedAndUntouched();
}

// A file size limit far below Jelk's size makes the write fail halfway (the
// limit's signal is ignored, so write() reports it); the old files stay whole.
TEST_F(Zodezidivo, AWriteThatFailsHalfwayLeavesTheOldFiles) {
  PlaceOldFiles();
  ExpectRefusedAndUntouched("ulimit -f 64; trap '' XFSZ; ");
}

// Root writes into a read-only directory, so under root the installer runs
// as the user nobody.
TEST_F(Zodezidivo, ADirectoryThatCannotBeWrittenIsRefused) {
  PlaceOldFiles();
  fs::permissions(root_, fs::perms(0755));
  fs::permissions(bin_, fs::perms(0555));
  ExpectRefusedAndUntouched(
      "", geteuid() == 0 ? "setpriv --reuid=65534 --regid=65534 --clear-groups " : "");
}

}  // namespace
