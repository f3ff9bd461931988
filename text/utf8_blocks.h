// A long text in UTF-8 held in blocks of whole lines, so that it grows
// without being copied and costs the machine little to hold.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "text/text.h"

namespace jelk {

// Where the blocks of a long text go when it is not to be held whole: a
// front end that moves the text elsewhere (out of a WebAssembly module's
// memory, which never shrinks) takes each block as it is filled.
class Utf8BlockSink {
 public:
  virtual ~Utf8BlockSink() = default;
  // A block of whole lines, each followed by "\n". It is read during the call
  // only: its memory then takes the lines that follow.
  virtual void Take(std::string_view block) = 0;
};

// The first block takes 64 KiB, enough for most solutions; the later ones
// 2 MiB. Memory the kernel hands out is filled a page at a time, and the
// first touch of each 4 KiB page costs a fault that takes longer than writing
// the page: a 2 MiB block is therefore aligned and, on Linux, offered for a
// huge page, so that holding megabytes of text costs a few faults. A line
// longer than a block gets a block of its own size.
//
// With a sink, a full block goes to the sink and its memory is used again, so
// that the text holds one block of 64 KiB at a time (or of a longer line);
// Flush hands over the last one.
class Utf8Blocks {
 public:
  Utf8Blocks() = default;
  explicit Utf8Blocks(Utf8BlockSink* sink) : sink_(sink) {}

  // Appends the line and "\n", into the last block when it has room.
  void AppendLine(TextView line);
  void AppendUtf8Line(std::string_view line);
  // Appends the blocks of a later text; with a sink, they go to it at once.
  void AppendBlocks(Utf8Blocks&& later);
  // Gives the sink the lines not given to it yet; without a sink, keeps them.
  void Flush();

  bool Empty() const { return blocks_.empty(); }
  // The blocks in order, each a run of whole lines.
  std::vector<std::string_view> Views() const;
  // The text in one piece.
  std::string Joined() const;
  // The lines, each without its "\n".
  std::vector<Text> Lines() const;

 private:
  struct Free {
    void operator()(char* memory) const;
  };
  struct Block {
    std::unique_ptr<char[], Free> memory;
    std::size_t size = 0;
    std::size_t capacity = 0;
  };
  static Block MakeBlock(std::size_t capacity);
  // The last block, with room for so many more bytes.
  Block& RoomFor(std::size_t bytes);

  Utf8BlockSink* sink_ = nullptr;
  std::vector<Block> blocks_;
};

}  // namespace jelk
