// Where a part's lines go as they are written: a list that keeps them, or the
// output panel, which shows each line as it comes so that no part holds the
// lines of a long solve.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace jelk {

class LineSink {
 public:
  virtual ~LineSink() = default;
  // A raw line. It is read during the call only: the writer may reuse its
  // storage.
  virtual void Write(TextView line) = 0;

  // Whether the sink shows lines in display form: then a writer that knows
  // the display form of a line may give it so (WriteShown) and never build
  // the raw line.
  virtual bool TakesShown() const { return false; }
  // A line in display form, in UTF-8, standing for a raw line of rawLength
  // characters (what the budget counts). Only called when TakesShown() is
  // true.
  virtual void WriteShown(std::string_view shown, std::size_t rawLength) {
    static_cast<void>(shown);
    static_cast<void>(rawLength);
  }
};

// A sink that keeps every line, in order.
class LineList final : public LineSink {
 public:
  void Write(TextView line) override { lines.emplace_back(line); }

  std::vector<Text> lines;
};

}  // namespace jelk
