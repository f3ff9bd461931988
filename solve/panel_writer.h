// The output panel's text, built as the raw lines are written, so that a
// solve never holds its raw lines: each line is rewritten for the panel and
// stored in UTF-8 at once.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "text/display_form.h"
#include "text/line_sink.h"
#include "text/text.h"
#include "text/unit_scan.h"
#include "text/utf8_blocks.h"

namespace jelk {

// With keepOptionalSigns the panel shows the raw lines themselves. Otherwise
// every working-form line is shown in display form, repeated lines are merged,
// and a line is dropped that is only the next line with one more character
// (2.000= above 2.000); the one line that a drop moves up is not compared
// again.
class PanelWriter final : public LineSink {
 public:
  // With a sink, the panel's blocks go to it as they are filled (Utf8Blocks).
  explicit PanelWriter(bool keepOptionalSigns, Utf8BlockSink* sink = nullptr)
      : keepOptionalSigns_(keepOptionalSigns), text_(sink) {}

  void Write(TextView raw) override;
  bool TakesShown() const override { return !keepOptionalSigns_; }
  void WriteShown(std::string_view shown, std::size_t rawLength) override;

  // The characters of the raw lines that the display form read: the solve
  // spends them on its budget once it knows that the lines will be shown.
  std::uint64_t CharactersRead() const { return read_; }

  // The panel's lines in UTF-8, each followed by "\n".
  Utf8Blocks Finish() &&;

 private:
  // Whether line shows as the previous raw line and is left out as a repeat.
  bool ShowsAsPrevious(TextView line);
  // The text after the display form's first scan, which removes optional
  // "+": into scratch, or as remembered.
  const Text& WithoutOptionalPlus(TextView text, Text& scratch);
  // Sets incoming_ to the line shown, in UTF-8.
  void ShowInUtf8(TextView raw);
  // The display form of a short line in UTF-8.
  const std::string& ShowShort(TextView raw);
  void Take();
  void Emit(std::string_view line);

  // The display forms of short lines are kept: a step's tally lines come back
  // for every pair of digits, a long division's skeletons for every trial.
  // Bounded, so that a long solve's memory is not spent on them.
  static constexpr std::size_t kRememberedLength = 160;
  static constexpr std::size_t kRememberedLines = 1024;
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(TextView text) const { return std::hash<TextView>{}(text); }
  };
  // Compared as bytes: the standard library compares UTF-16 one unit at a time.
  struct SameText {
    using is_transparent = void;
    bool operator()(TextView a, TextView b) const { return SameUnits(a, b); }
  };
  std::unordered_map<Text, std::string, TextHash, SameText> remembered_;
  // The first scan's results on the short beginnings of lines that may be
  // repeats: a long division's merges ask it of the same few again and again.
  std::unordered_map<Text, Text, TextHash, SameText> plusDropped_;

  const bool keepOptionalSigns_;
  std::uint64_t read_ = 0;
  Text previousRaw_;         // the last line, when it came raw; empty otherwise
  Text prefixes_[2];         // storage for WithoutOptionalPlus
  NumberSkeleton skeleton_;  // of the long line being shown
  Text shownUnits_;          // a raw line's display form, before it is taken
  std::string shownShort_;   // a short line's, once no more are remembered
  std::string incoming_;     // the line being taken, in display form, in UTF-8
  std::string previous_;     // the last line taken; not yet in the text while pending_
  bool havePrevious_ = false;
  bool pending_ = false;
  Utf8Blocks text_;
};

}  // namespace jelk
