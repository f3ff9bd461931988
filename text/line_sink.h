// Where a part's lines go as they are written: a list that keeps them, or the
// output panel, which shows each line as it comes so that no part holds the
// lines of a long solve.
#pragma once

#include <vector>

#include "text/text.h"

namespace jelk {

class LineSink {
 public:
  virtual ~LineSink() = default;
  // The line is read during the call only: the writer may reuse its storage.
  virtual void Write(TextView line) = 0;
};

// A sink that keeps every line, in order.
class LineList final : public LineSink {
 public:
  void Write(TextView line) override { lines.emplace_back(line); }

  std::vector<Text> lines;
};

}  // namespace jelk
