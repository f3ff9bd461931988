// The guide against the solver: every example of veiledning.html is solved
// through jelk-cli's RunCli and must give what the guide says, and every
// message the solver can show must have its entry, worded as the solver
// words it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/jelk_cli.h"
#include "messages/refusal.h"
#include "offers/option_offers.h"
#include "solve/solve_command.h"
#include "text/text.h"

namespace {

// An example as the guide marks it: <code class="example" data-...>equation</code>.
struct Example {
  std::string equation;
  // data-gives, data-shows, data-options; data-exactness (the line under the
  // field), data-more-digits and data-fix (the options the two buttons set)
  std::map<std::string, std::string> data;
};

std::string ReadGuide() {
  std::ifstream in(JELK_GUIDE_PATH, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

std::string DecodeEntities(std::string text) {
  static const std::pair<std::string, std::string> kEntities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&amp;", "&"}};
  for (const auto& [entity, character] : kEntities) {
    for (std::size_t at = text.find(entity); at != std::string::npos;
         at = text.find(entity, at + character.size())) {
      text.replace(at, entity.size(), character);
    }
  }
  return text;
}

// Line breaks and runs of blanks in the source read as one blank, as a
// browser shows them.
std::string CollapseBlanks(const std::string& text) {
  std::string collapsed;
  for (char c : text) {
    const bool blank = c == ' ' || c == '\n' || c == '\t';
    if (blank && (collapsed.empty() || collapsed.back() == ' ')) continue;
    collapsed += blank ? ' ' : c;
  }
  if (!collapsed.empty() && collapsed.back() == ' ') collapsed.pop_back();
  return collapsed;
}

// The texts of every element that opens with `opening` and closes with `closing`,
// each with the attributes that stand after `opening` in its start tag.
std::vector<std::pair<std::string, std::string>> Elements(const std::string& html,
                                                          const std::string& opening,
                                                          const std::string& closing) {
  std::vector<std::pair<std::string, std::string>> found;
  for (std::size_t at = html.find(opening); at != std::string::npos;
       at = html.find(opening, at + 1)) {
    const std::size_t tagEnd = html.find('>', at);
    const std::size_t end = html.find(closing, tagEnd);
    if (tagEnd == std::string::npos || end == std::string::npos) break;
    found.emplace_back(html.substr(at + opening.size(), tagEnd - at - opening.size()),
                       DecodeEntities(CollapseBlanks(html.substr(tagEnd + 1, end - tagEnd - 1))));
  }
  return found;
}

std::map<std::string, std::string> DataAttributes(const std::string& attributes) {
  std::map<std::string, std::string> data;
  for (std::size_t at = attributes.find("data-"); at != std::string::npos;
       at = attributes.find("data-", at + 1)) {
    const std::size_t equals = attributes.find("=\"", at);
    const std::size_t close = attributes.find('"', equals + 2);
    if (equals == std::string::npos || close == std::string::npos) break;
    data[attributes.substr(at, equals - at)] =
        DecodeEntities(attributes.substr(equals + 2, close - equals - 2));
    at = close;
  }
  return data;
}

std::vector<Example> ExamplesOf(const std::string& html) {
  std::vector<Example> examples;
  for (const auto& [attributes, text] : Elements(html, "<code class=\"example\"", "</code>")) {
    examples.push_back({text, DataAttributes(attributes)});
  }
  return examples;
}

std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::istringstream in(text);
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

struct CliRun {
  int code = 0;
  std::vector<std::string> lines;  // standard output
  std::string message;             // standard error, without its line break
};

std::vector<std::string> Arguments(const Example& example) {
  std::vector<std::string> arguments = Words(
      example.data.count("data-options") != 0 ? example.data.at("data-options") : std::string());
  arguments.push_back("--");
  arguments.push_back(example.equation);
  return arguments;
}

CliRun Solve(const Example& example) {
  const std::vector<std::string> arguments = Arguments(example);
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  CliRun run;
  run.code = jelk::RunCli(arguments, in, out, err);
  std::istringstream lines(out.str());
  for (std::string line; std::getline(lines, line);) run.lines.push_back(line);
  run.message = err.str();
  if (!run.message.empty() && run.message.back() == '\n') run.message.pop_back();
  return run;
}

// What a solve gives, as the guide names it: the message of a refusal or a
// stop, or the result line under the first "Utfall:".
std::string Gives(const CliRun& run) {
  if (run.code != jelk::kExitLines) return run.message;
  for (std::size_t k = 0; k + 1 < run.lines.size(); ++k) {
    if (run.lines[k] == "Utfall:") return run.lines[k + 1];
  }
  return "(no result line)";
}

std::set<std::string> RefusalMessages() {
  std::set<std::string> messages;
  for (std::size_t k = 1; k < jelk::kRefusalCount; ++k) {
    messages.insert(jelk::ToUtf8(jelk::RefusalText(static_cast<jelk::Refusal>(k))));
  }
  return messages;
}

std::set<std::string> MessageEntries(const std::string& html) {
  std::set<std::string> entries;
  for (const auto& [attributes, text] : Elements(html, "<h3 class=\"message\"", "</h3>")) {
    entries.insert(text);
  }
  return entries;
}

TEST(Guide, EveryExampleGivesWhatTheGuideSays) {
  const std::vector<Example> examples = ExamplesOf(ReadGuide());
  ASSERT_GT(examples.size(), 50U) << "the guide's examples were not found";
  for (const Example& example : examples) {
    const std::string options =
        example.data.count("data-options") != 0 ? example.data.at("data-options") + " " : "";
    SCOPED_TRACE(options + example.equation);
    ASSERT_TRUE(example.data.count("data-gives") + example.data.count("data-shows") > 0)
        << "an example that states nothing";
    const CliRun run = Solve(example);
    if (example.data.count("data-gives") != 0) {
      EXPECT_EQ(Gives(run), example.data.at("data-gives"));
    }
    if (example.data.count("data-shows") != 0) {
      const std::string& line = example.data.at("data-shows");
      EXPECT_NE(std::find(run.lines.begin(), run.lines.end(), line), run.lines.end())
          << "the panel lacks the line " << line;
    }
  }
}

// The panel as the guide shows it, <pre class="panel-example"
// data-equation="..." data-options="...">: the lines jelk-cli's output
// begins with, line for line.
TEST(Guide, EveryPanelExampleIsHowThePanelBegins) {
  const std::string html = ReadGuide();
  const std::string opening = "<pre class=\"panel-example\"";
  int found = 0;
  for (std::size_t at = html.find(opening); at != std::string::npos;
       at = html.find(opening, at + 1)) {
    const std::size_t tagEnd = html.find('>', at);
    const std::size_t end = html.find("</pre>", tagEnd);
    ASSERT_NE(end, std::string::npos);
    std::map<std::string, std::string> data =
        DataAttributes(html.substr(at + opening.size(), tagEnd - at - opening.size()));
    ASSERT_EQ(data.count("data-equation"), 1U);
    SCOPED_TRACE(data.at("data-equation"));
    const CliRun run = Solve({data.at("data-equation"), data});
    std::istringstream shown(DecodeEntities(html.substr(tagEnd + 1, end - tagEnd - 1)));
    std::size_t k = 0;
    for (std::string line; std::getline(shown, line); ++k) {
      ASSERT_LT(k, run.lines.size());
      EXPECT_EQ(run.lines[k], line);
    }
    ++found;
  }
  EXPECT_GT(found, 0);
}

// The changes of an offer as jelk-cli's options.
std::string AsOptions(const std::vector<jelk::OptionChange>& changes) {
  std::string options;
  for (const jelk::OptionChange& change : changes) {
    if (!options.empty()) options += " ";
    options += "--" + std::string(change.option->flag) + " " + jelk::ToUtf8(change.text);
  }
  return options;
}

TEST(Guide, EveryExactnessLineAndOfferIsWhatTheWindowShows) {
  int stated = 0;
  for (const Example& example : ExamplesOf(ReadGuide())) {
    const jelk::CliArguments read = jelk::ReadCliArguments(Arguments(example));
    SCOPED_TRACE(example.equation);
    if (example.data.count("data-exactness") != 0) {
      ++stated;
      const jelk::SolveOutcome outcome = jelk::SolveEquation(read.equation, read.options);
      EXPECT_EQ(jelk::ToUtf8(jelk::ExactnessLine(outcome.exactness)),
                example.data.at("data-exactness"));
    }
    if (example.data.count("data-more-digits") != 0) {
      ++stated;
      EXPECT_EQ(AsOptions(jelk::OfferMoreDigits(read.equation, read.options).changes),
                example.data.at("data-more-digits"));
    }
    if (example.data.count("data-fix") != 0) {
      ++stated;
      EXPECT_EQ(AsOptions(jelk::OfferRefusalFix(read.equation, read.options).changes),
                example.data.at("data-fix"));
    }
  }
  EXPECT_GT(stated, 8);
}

TEST(Guide, EveryMessageHasAnEntry) {
  const std::set<std::string> entries = MessageEntries(ReadGuide());
  for (const std::string& message : RefusalMessages()) {
    EXPECT_EQ(entries.count(message), 1U) << "no entry for the message: " << message;
  }
}

// The text of a message's entry, from its heading to the next heading.
std::string EntryText(const std::string& html, const std::string& message) {
  const std::size_t heading = html.find("<h3 class=\"message\">" + message + "</h3>");
  if (heading == std::string::npos) return {};
  const std::size_t next = html.find("<h", heading + 1);
  return html.substr(heading, next - heading);
}

// The entries of the messages that school notation gives most point to the
// section on it, and those where "/" may be meant as a division say that it
// is a power.
TEST(Guide, SchoolNotationEntriesPointToItsSection) {
  const std::string html = ReadGuide();
  ASSERT_NE(html.find("<h2 id=\"skriv-som-i-boka\">Skriv som i boka</h2>"), std::string::npos);
  using jelk::Refusal;
  for (const Refusal refusal : {Refusal::kUnknownInNumber, Refusal::kMixedAddition,
                                Refusal::kForeignCharacter, Refusal::kMissingOperation}) {
    const std::string message = jelk::ToUtf8(jelk::RefusalText(refusal));
    EXPECT_NE(EntryText(html, message).find("href=\"#skriv-som-i-boka\""), std::string::npos)
        << message;
  }
  for (const Refusal refusal :
       {Refusal::kMixedAddition, Refusal::kMixedMultiplication, Refusal::kMixedDivision,
        Refusal::kMixedPower, Refusal::kUnknownAsExponent, Refusal::kOneDivisionInLayer}) {
    const std::string message = jelk::ToUtf8(jelk::RefusalText(refusal));
    EXPECT_NE(EntryText(html, message).find("«/» er opphøying i Jelk, ikke deling"),
              std::string::npos)
        << message;
  }
}

TEST(Guide, EveryEntryIsAMessage) {
  const std::set<std::string> messages = RefusalMessages();
  for (const std::string& entry : MessageEntries(ReadGuide())) {
    EXPECT_EQ(messages.count(entry), 1U) << "an entry that no message has: " << entry;
  }
}

}  // namespace
