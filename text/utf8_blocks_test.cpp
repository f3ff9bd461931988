#include "text/utf8_blocks.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "testing/kept_blocks.h"

namespace jelk {
namespace {

// So many lines of so many "·" (two bytes each), then an "x".
std::vector<std::string> Lines(std::size_t count, std::size_t dots) {
  std::string line;
  for (std::size_t k = 0; k < dots; ++k) line += "\u00B7";
  return std::vector<std::string>(count, line + "x");
}

std::vector<std::string> Concatenated(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> lines;
  for (const std::vector<std::string>& part : parts)
    lines.insert(lines.end(), part.begin(), part.end());
  return lines;
}

// Every other line comes as a text, the others in UTF-8.
void AppendAll(Utf8Blocks& blocks, const std::vector<std::string>& lines) {
  for (std::size_t k = 0; k < lines.size(); ++k) {
    if (k % 2 == 0) {
      blocks.AppendUtf8Line(lines[k]);
    } else {
      blocks.AppendLine(FromUtf8(lines[k]));
    }
  }
}

// With a sink, the text holds one block at a time, and the sink takes the
// same text as the blocks would hold without one, packed into 64 KiB blocks;
// a line longer than that takes a block of its size (on Linux rounded up to
// huge pages, so the count is left open there).
TEST(Utf8Blocks, ASinkTakesTheBlocksAsTheyAreFilled) {
  constexpr std::size_t kOpen = 0;
  const struct {
    const char* name;
    std::vector<std::string> lines;
    std::size_t blocks;  // with a line of 82 bytes, 799 lines fill a block
  } cases[] = {
      {"one line", {"x"}, 1},
      {"empty lines", {"", "", "x", ""}, 1},
      {"a block just full", Lines(1, (1 << 16) / 2 - 1), 1},
      {"one line past a block", Lines(800, 40), 2},
      {"several blocks", Lines(799 * 40 + 1, 40), 41},
      {"a line longer than a block",
       Concatenated({Lines(400, 60), Lines(1, 1100000), Lines(20000, 30), Lines(1, 1100000)}),
       kOpen},
  };
  for (const auto& c : cases) {
    Utf8Blocks held;
    AppendAll(held, c.lines);
    KeptBlocks sink;
    Utf8Blocks streamed(&sink);
    AppendAll(streamed, c.lines);
    EXPECT_LE(streamed.Views().size(), 1u) << c.name;
    streamed.Flush();
    EXPECT_TRUE(streamed.Empty()) << c.name;
    EXPECT_EQ(sink.text, held.Joined()) << c.name;
    if (c.blocks != kOpen) {
      EXPECT_EQ(sink.blocks, c.blocks) << c.name;
    }
  }
  KeptBlocks sink;
  Utf8Blocks nothing(&sink);
  nothing.Flush();
  EXPECT_EQ(sink.blocks, 0u);
}

TEST(Utf8Blocks, BlocksAppendedToATextWithASinkGoToIt) {
  KeptBlocks sink;
  Utf8Blocks streamed(&sink);
  streamed.AppendUtf8Line("a");
  Utf8Blocks later;
  later.AppendUtf8Line("b");
  streamed.AppendBlocks(std::move(later));
  EXPECT_TRUE(streamed.Empty());
  EXPECT_EQ(sink.text, "a\nb\n");
  EXPECT_EQ(sink.blocks, 2u);
}

TEST(Utf8Blocks, WithoutASinkFlushKeepsTheLines) {
  Utf8Blocks held;
  held.AppendLine(u"x\u00B7y");
  held.Flush();
  EXPECT_EQ(held.Joined(), "x\u00B7y\n");
  EXPECT_EQ(held.Lines(), std::vector<Text>{u"x\u00B7y"});
}

}  // namespace
}  // namespace jelk
