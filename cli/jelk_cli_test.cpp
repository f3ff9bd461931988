/*
 * Tests the command line in two layers: ReadCliArguments on its own, for what each argument turns
 * into, and whole runs through RunCli with string streams in place of the standard ones. Most
 * whole runs go through RunWith, which hands back the exit code and the full text of both streams.
 * Where the solver's own text is not the point, a test compares one run's output with another's,
 * so a change in the panel's wording does not touch it. The runs share no state, so the tests may
 * stand in any order.
 */
#include "cli/jelk_cli.h"

#include <gtest/gtest.h>

#include <optional>
#include <sstream>

namespace jelk {
namespace {

struct CliRun {
  int code;
  std::string out;
  std::string err;
};

// Standard input is a terminal unless the run is given an input.
CliRun RunWith(const std::vector<std::string>& arguments,
               const std::optional<std::string>& input = std::nullopt) {
  // A missing input and an empty one give the same empty stream; what separates them is the
  // terminal flag passed to RunCli. RunWith({}) is therefore a usage error, while RunWith({}, "")
  // is a batch of no lines.
  std::istringstream in(input.value_or(""));
  std::ostringstream out;
  std::ostringstream err;
  const int code = RunCli(arguments, in, out, err, !input.has_value());
  return CliRun{code, out.str(), err.str()};
}

// Mixes the two spellings, "--name VALUE" and "--name=VALUE", because they take different branches
// in the reader: one consumes the next argument, the other cuts at the first "=".
TEST(ReadCliArguments, EveryOptionGoesUnchangedIntoItsField) {
  const CliArguments read = ReadCliArguments({
      "--intermediate-places",
      "4",
      "--final-places=5",
      "--largest-place",
      "6",
      "--smallest-place=-3",
      "--place-count",
      "abc",
      "--round-approximation",
      "1",
      "--round-final=1",
      "--show-place-calculation",
      "0",
      "--show-tally-calculation=0",
      "--show-approximation",
      "1",
      "--show-overview=1",
      "--keep-optional-signs",
      "1",
      "x=5",
  });
  ASSERT_EQ(read.kind, CliArguments::Kind::kSolve);
  EXPECT_EQ(read.equation, u"x=5");
  const SolveOptions& o = read.options;
  EXPECT_EQ(o.intermediatePlaces, u"4");
  EXPECT_EQ(o.finalPlaces, u"5");
  EXPECT_EQ(o.largestPlace, u"6");
  EXPECT_EQ(o.smallestPlace, u"-3");
  // The reader checks values for flags alone, which must be 0 or 1. Other text, even "abc", is
  // passed on as typed and left for the solve to judge.
  EXPECT_EQ(o.placeCount, u"abc");
  EXPECT_EQ(o.roundApproximation, u"1");
  EXPECT_EQ(o.roundFinal, u"1");
  EXPECT_EQ(o.showPlaceCalculation, u"0");
  EXPECT_EQ(o.showTallyCalculation, u"0");
  EXPECT_EQ(o.showApproximation, u"1");
  EXPECT_EQ(o.showOverview, u"1");
  EXPECT_EQ(o.keepOptionalSigns, u"1");
  // No argument above sets the two bases, so they keep their defaults. The usage cases below show
  // --intermediate-base refused as unknown.
  EXPECT_EQ(o.intermediateBase, u"A");
  EXPECT_EQ(o.finalBase, u"A");
}

TEST(ReadCliArguments, TheEquationIsTheFirstArgumentWithoutTwoDashes) {
  // One dash does not start an option, so an equation may begin with a minus sign without "--"
  // before it.
  EXPECT_EQ(ReadCliArguments({"-x=5"}).equation, u"-x=5");
  EXPECT_EQ(ReadCliArguments({"--", "--x=5"}).equation, u"--x=5");
  // An option takes the next argument as its value without looking at it, so this "--" is the
  // value and does not end the options.
  EXPECT_EQ(ReadCliArguments({"--final-places", "--", "x=5"}).options.finalPlaces, u"--");
  EXPECT_EQ(ReadCliArguments({"x·2=5"}).equation, u"x·2=5");
  // An empty argument still counts as a given equation; kNoEquation depends on whether an argument
  // was there, not on its length.
  EXPECT_EQ(ReadCliArguments({""}).kind, CliArguments::Kind::kSolve);
  EXPECT_EQ(ReadCliArguments({"--help"}).kind, CliArguments::Kind::kHelp);
  // --help returns at once, so the "x" after it is never read. After an equation, --help is
  // instead an unexpected argument, as the usage cases below show.
  EXPECT_EQ(ReadCliArguments({"--round-final", "1", "--help", "x"}).kind,
            CliArguments::Kind::kHelp);
  EXPECT_EQ(ReadCliArguments({"--version"}).kind, CliArguments::Kind::kVersion);
  EXPECT_EQ(ReadCliArguments({"-"}).kind, CliArguments::Kind::kSolveEachLine);
  // "--" does not shield "-": the equation's text is compared after the loop, so it still means
  // standard input.
  EXPECT_EQ(ReadCliArguments({"--", "-"}).kind, CliArguments::Kind::kSolveEachLine);
  EXPECT_EQ(ReadCliArguments({"--final-places", "2"}).kind, CliArguments::Kind::kNoEquation);
}

TEST(RunCli, UsageErrorsSayWhatIsWrongAndShowTheUsage) {
  const std::pair<std::vector<std::string>, std::string> cases[] = {
      {{}, "jelk-cli: no equation given\n"},
      {{"--"}, "jelk-cli: no equation given\n"},
      {{"--final-places", "2"}, "jelk-cli: no equation given\n"},
      {{"x=5", "y"}, "jelk-cli: unexpected argument after the equation: y\n"},
      {{"x=5", "--help"}, "jelk-cli: unexpected argument after the equation: --help\n"},
      {{"--colour", "1", "x=5"}, "jelk-cli: unknown option --colour\n"},
      {{"--intermediate-base=B", "x=5"}, "jelk-cli: unknown option --intermediate-base\n"},
      {{"x=5", "--final-places"},
       "jelk-cli: unexpected argument after the equation: --final-places\n"},
      {{"--final-places"}, "jelk-cli: option --final-places needs a value\n"},
      {{"--help=1"}, "jelk-cli: --help takes no value\n"},
      {{"--version=1"}, "jelk-cli: --version takes no value\n"},
      {{"--school-notation=1", "x=5"}, "jelk-cli: --school-notation takes no value\n"},
      {{"--show-exactness=1", "x=5"}, "jelk-cli: --show-exactness takes no value\n"},
      {{"--show-place-calculation", "2", "x=5"},
       "jelk-cli: option --show-place-calculation takes 0 or 1, not '2'\n"},
      {{"--round-final= 1", "x=5"}, "jelk-cli: option --round-final takes 0 or 1, not ' 1'\n"},
      {{"--keep-optional-signs", "", "x=5"},
       "jelk-cli: option --keep-optional-signs takes 0 or 1, not ''\n"},
  };
  for (const auto& [arguments, error] : cases) {
    // Run without an input, hence as at a terminal. The first three cases need that: with piped
    // input they would read lines instead of failing.
    const CliRun run = RunWith(arguments);
    EXPECT_EQ(run.code, kExitUsage) << error;
    EXPECT_EQ(run.out, "");
    // Each expected error ends its own line, and the added line end makes the empty line between
    // the message and the usage.
    EXPECT_EQ(run.err, error + "\n" + CliUsage());
  }
}

TEST(RunCli, ShowExactnessSaysHowExactEachResultIs) {
  const std::pair<std::string, std::string> cases[] = {
      {"x+3=5", "exact\n"},
      {"7*x=100", "approximate: 3 digits computed\n"},
      {"x/2=2", "approximate\n"},
  };
  for (const auto& [equation, line] : cases) {
    const CliRun with = RunWith({"--show-exactness", equation});
    const CliRun without = RunWith({equation});
    EXPECT_EQ(with.code, kExitLines);
    EXPECT_EQ(with.err, line);
    // The output is the same, and without the switch nothing else is said.
    EXPECT_EQ(with.out, without.out);
    EXPECT_EQ(without.err, "");
  }
  // A refusal says only its message; each line of a batch says its number.
  EXPECT_EQ(RunWith({"--show-exactness", "x=y"}).err, "Jelket skal minst ha ett innfallig kest.\n");
  EXPECT_EQ(RunWith({"--show-exactness", "-"}, "x=12:5\nx=y\n12*x=1\n").err,
            "1: exact\n2: Jelket skal minst ha ett innfallig kest.\n3: Det må minst være like "
            "mange tidelinger i utfallsarten ved mellomregning som i mengde arter ved "
            "tilnærmingen. Det er trang for én art i tillegg når avrunding er valgt for "
            "tilnærmingen.\n");
  // Called directly to reach the singular: one computed digit gives "digit", any other count
  // "digits".
  EXPECT_EQ(ExactnessWords(Exactness{Exactness::Kind::kDigitsNotComputed, 1, false}),
            "approximate: 1 digit computed");
}

TEST(RunCli, HelpGoesToStandardOutput) {
  const CliRun run = RunWith({"--help"});
  EXPECT_EQ(run.code, kExitLines);
  EXPECT_EQ(run.out, CliUsage());
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(CliUsage().starts_with("Usage: jelk-cli [OPTIONS] [--] EQUATION\n"));
  // Each option beside the window's label for it.
  EXPECT_NE(CliUsage().find("  --show-place-calculation 0|1  Vis regning om stikktall (Visning)\n"),
            std::string::npos);
  // Here the name and "N" take 20 characters, so twelve spaces fill the column to 32.
  EXPECT_NE(CliUsage().find("  --smallest-place N            Minsteart (Tilnærming ved deling)\n"),
            std::string::npos);
}

// The same unreadable option is refused with exit 1 whichever step reads it
// first; only the approximation's own failures stop with exit 2.
TEST(RunCli, AnUnreadableOptionIsAMessageWhereverItIsRead) {
  // One equation divides and the other does not, so the option is met at different steps of the
  // solve.
  for (const char* equation : {"x=12:5", "x=1+2+3"}) {
    const CliRun run = RunWith({"--intermediate-places", "-1", equation});
    EXPECT_EQ(run.code, kExitMessage) << equation;
    EXPECT_EQ(run.err,
              "Mengde tidelinger i utfallsarten ved mellomregning skal være et heltall fra 0 til "
              "100000.\n");
  }
  // The contrast: this option can be read, but the approximation stops while working with it.
  EXPECT_EQ(RunWith({"--largest-place", "1", "x=1000:1"}).code, kExitStop);
}

TEST(RunCli, AMessageGoesToStandardErrorWithExitOne) {
  const CliRun run = RunWith({"x=y"});
  EXPECT_EQ(run.code, kExitMessage);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Jelket skal minst ha ett innfallig kest.\n");
}

TEST(RunCli, StandardInputLinesAreSolvedInTurn) {
  const CliRun run =
      RunWith({"--show-place-calculation", "0", "--show-tally-calculation", "0", "-"},
              "x=5\r\nx=y\nx=1000:1\n\nx=2");
  EXPECT_EQ(run.code, kExitMessage);
  EXPECT_EQ(run.err, "2: Jelket skal minst ha ett innfallig kest.\n");
  EXPECT_TRUE(run.out.starts_with("Jelk:\nx=5\n")) << run.out;
  // The last line has no line end and is still solved, with the empty line after its solution.
  EXPECT_TRUE(run.out.ends_with("Utfall:\nx=2\n\n")) << run.out;

  const CliRun stopped = RunWith({"--largest-place", "1", "-"}, "x=1000:1\nx=y\n");
  EXPECT_EQ(stopped.code, kExitStop);
  EXPECT_EQ(stopped.out, "");
}

// A teacher's file of equations: comments and blank lines hold no equation,
// so they are neither solved nor refused, and the line numbers stay the file's.
TEST(RunCli, BlankAndCommentLinesAreSkipped) {
  const std::string input = "# Oppgave 1\n\n  \t\r\nx=5\n   # x=y\n#\nx=y\n\t#x=y\n";
  const CliRun run = RunWith({"-"}, input);
  EXPECT_EQ(run.code, kExitMessage);
  EXPECT_EQ(run.err, "7: Jelket skal minst ha ett innfallig kest.\n");
  EXPECT_TRUE(run.out.starts_with("Jelk:\nx=5\n")) << run.out;

  const CliRun onlyComments = RunWith({"-"}, "# ingen likninger her\n\n");
  EXPECT_EQ(onlyComments.code, kExitLines);
  EXPECT_EQ(onlyComments.out, "");
  EXPECT_EQ(onlyComments.err, "");
}

// Piped into jelk-cli without an equation, the input is read as with "-"; at
// a terminal the same command line is a usage error rather than a wait.
TEST(RunCli, WithoutAnEquationStandardInputIsReadUnlessItIsATerminal) {
  const std::vector<std::string> arguments = {"--final-places", "1"};
  const CliRun piped = RunWith(arguments, "x+3=5\n");
  const CliRun dashed = RunWith({"--final-places", "1", "-"}, "x+3=5\n");
  EXPECT_EQ(piped.code, kExitLines);
  EXPECT_EQ(piped.out, dashed.out);
  // "2.0" rather than "2" shows that options given before piped input apply to its lines.
  EXPECT_TRUE(piped.out.ends_with("Utfall:\nx=2.0\n\n")) << piped.out;

  const CliRun atTerminal = RunWith(arguments);
  EXPECT_EQ(atTerminal.code, kExitUsage);
  EXPECT_EQ(atTerminal.out, "");
  EXPECT_TRUE(atTerminal.err.starts_with("jelk-cli: no equation given\n")) << atTerminal.err;

  // Input that is present but empty holds nothing to refuse, so the run succeeds silently.
  const CliRun empty = RunWith({}, "");
  EXPECT_EQ(empty.code, kExitLines);
  EXPECT_EQ(empty.out + empty.err, "");
}

// Output that goes nowhere (a full disk, a closed stream) is a failure: exit
// 74 and a message on standard error, whatever the solve itself gave.
TEST(RunCli, OutputThatCannotBeWrittenFailsTheRun) {
  const struct {
    std::vector<std::string> arguments;
    std::string input;
  } cases[] = {
      {{"x+3=5"}, ""},
      {{"--help"}, ""},
      {{"--version"}, ""},
      {{"-"}, "x+3=5\nx=y\nx=2\n"},
  };
  for (const auto& c : cases) {
    std::istringstream in(c.input);
    std::ostringstream out;
    std::ostringstream err;
    // Set before the run, so every write to out is dropped and the closing flush fails. In the
    // batch case the loop tests out before reading, so no line is solved and "x=y" is not
    // reported.
    out.setstate(std::ios::badbit);
    EXPECT_EQ(RunCli(c.arguments, in, out, err), kExitOutput) << c.arguments[0];
    // Two endings are accepted because errno is cleared only while out is still good. Here it is
    // not, so a value left by an earlier call may add a reason to the message.
    EXPECT_TRUE(err.str().ends_with("jelk-cli: standard output could not be written\n") ||
                err.str().find("jelk-cli: standard output could not be written: ") !=
                    std::string::npos)
        << err.str();
  }
}

TEST(RunCli, VersionGoesToStandardOutput) {
  const CliRun run = RunWith({"--version"});
  EXPECT_EQ(run.code, kExitLines);
  EXPECT_EQ(run.out, CliVersion() + "\n");
  EXPECT_TRUE(run.out.starts_with("jelk-cli (Jelk) ")) << run.out;
}

// A line past the longest that is kept is skipped whole, without holding it.
TEST(RunCli, AnOverlongInputLineIsRefusedAndTheNextIsSolved) {
  // Ten bytes too many: if reading stopped at the limit, the ten leftover ones would turn up as a
  // line of their own before "x=5".
  const std::string input = std::string(kLongestInputLine + 10, '1') + "\nx=5\n";
  const CliRun run = RunWith({"-"}, input);
  EXPECT_EQ(run.code, kExitMessage);
  EXPECT_EQ(run.err,
            "1: longer than " + std::to_string(kLongestInputLine) + " bytes; not solved\n");
  EXPECT_TRUE(run.out.starts_with("Jelk:\nx=5\n"));
}

TEST(RunCli, AnAsteriskIsTakenForTheTimesSign) {
  const CliRun typed = RunWith({"x=2*3"});
  const CliRun dotted = RunWith({"x=2\u00B73"});
  EXPECT_EQ(typed.code, kExitLines);
  EXPECT_EQ(typed.out, dotted.out);
  // The sign is replaced before the solve, so the panel repeats the equation with the dot.
  EXPECT_EQ(typed.out.find('*'), std::string::npos);
}

// The output of --school-notation is that of solving Jelk's form, and one
// that cannot be translated gets the reason, while a batch goes on.
TEST(RunCli, SchoolNotationSolvesJelksForm) {
  EXPECT_TRUE(ReadCliArguments({"--school-notation", "2x=4"}).schoolNotation);
  EXPECT_FALSE(ReadCliArguments({"2x=4"}).schoolNotation);
  const std::pair<std::string, std::string> cases[] = {
      {"2x+3=11", "(2·x)+3=11"}, {"x/4=3", "x:4=3"}, {"x=2·3", "x=2·3"}};
  for (const auto& [school, jelk] : cases) {
    const CliRun translated = RunWith({"--school-notation", "--final-places", "2", school});
    // The expected side runs without the switch, which ties each translation to the form written
    // by hand in the table.
    const CliRun solved = RunWith({"--final-places", "2", jelk});
    EXPECT_EQ(translated.code, kExitLines) << school;
    EXPECT_EQ(translated.out, solved.out) << school;
    EXPECT_EQ(translated.err, "") << school;
  }
  const CliRun refused = RunWith({"--school-notation", "x·x=4"});
  EXPECT_EQ(refused.code, kExitMessage);
  EXPECT_EQ(refused.out, "");
  EXPECT_EQ(refused.err,
            "x står mer enn én gang, og x ganges med x. Jelk samler x-ene bare i likninger av "
            "første grad, som 2x+3=x+5.\n");

  const CliRun batch = RunWith({"--school-notation", "-"}, "2^x=8\n2x=4\n3(x-1)=y\n");
  EXPECT_EQ(batch.code, kExitMessage);
  EXPECT_EQ(batch.err,
            "1: x står i en eksponent, og slike jelk kan ikke Jelk løse.\n"
            "3: Tegnet «y» hører ikke til skolenotasjonen.\n");
  EXPECT_EQ(batch.out, RunWith({"2·x=4"}).out + "\n");
}

// With x more than once, the "Samling:" block stands before the lines of
// the solve of the collected form, in a batch too; a refused collected form
// shows no block.
TEST(RunCli, SchoolNotationShowsTheCollectionFirst) {
  const std::string block =
      "Samling:\n2x + 3 = x + 5\n2x − x = 5 − 3\n(2 − 1)x = 5 − 3\n(2-1)·x=5-3\n\n";
  const CliRun collected = RunWith({"--school-notation", "2x+3=x+5"});
  EXPECT_EQ(collected.code, kExitLines);
  EXPECT_EQ(collected.out, block + RunWith({"(2-1)·x=5-3"}).out);

  const CliRun batch = RunWith({"--school-notation", "-"}, "2x+3=x+5\n2x=4\n");
  // The second equation needs no collecting and shows no block: the block belongs to one equation
  // and is not carried over to the next.
  EXPECT_EQ(batch.out, collected.out + "\n" + RunWith({"2·x=4"}).out + "\n");

  // The block is held back until the solve has given lines, so a failed solve leaves standard
  // output empty. The test leaves open which failing code comes back.
  const CliRun stopped = RunWith({"--school-notation", "--place-count", "0", "x/3+x=2"});
  EXPECT_NE(stopped.code, kExitLines);
  EXPECT_EQ(stopped.out, "");
}

}  // namespace
}  // namespace jelk
