// A block sink for tests: it keeps the text it takes and the number of
// blocks, and checks that each block holds whole lines.
#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "text/utf8_blocks.h"

namespace jelk {

class KeptBlocks final : public Utf8BlockSink {
 public:
  void Take(std::string_view block) override {
    EXPECT_TRUE(!block.empty() && block.back() == '\n');
    text += block;
    ++blocks;
  }

  std::string text;
  std::size_t blocks = 0;
};

}  // namespace jelk
