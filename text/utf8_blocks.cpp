/*
 * Packs lines of UTF-8 into large heap blocks and hands them out as views, one string, decoded
 * lines or calls to a sink. Both append methods ask RoomFor for the block to write into, put the
 * line and its "\n" at its end, then store the new size. RoomFor decides what happens to a full
 * block: without a sink it stays and a new one follows, with a sink it is handed over and
 * refilled. The last lines reach the sink only through Flush.
 */
#include "text/utf8_blocks.h"

#include <algorithm>
#include <cstdlib>
#include <new>
#include <string>
#include <utility>

// The huge pages of Linux; a WebAssembly module's memory has none.
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#define JELK_HUGE_PAGES 1
#include <sys/mman.h>
#endif

namespace jelk {
namespace {

constexpr std::size_t kFirstBlock = std::size_t{1} << 16;
constexpr std::size_t kHugeBlock = std::size_t{1} << 21;

}  // namespace

// Blocks come from malloc or aligned_alloc, and free releases both; delete[] must not be used on
// them.
void Utf8Blocks::Free::operator()(char* memory) const { std::free(memory); }

Utf8Blocks::Block Utf8Blocks::MakeBlock(std::size_t capacity) {
  Block block;
  void* memory = nullptr;
#if defined(JELK_HUGE_PAGES)
  if (capacity >= kHugeBlock) {
    // Rounds up to a multiple of the alignment: 2,200,002 bytes become 4,194,304.
    capacity = (capacity + kHugeBlock - 1) / kHugeBlock * kHugeBlock;
    memory = std::aligned_alloc(kHugeBlock, capacity);
    if (memory != nullptr) madvise(memory, capacity, MADV_HUGEPAGE);
  }
#endif
  if (memory == nullptr) memory = std::malloc(capacity);
  if (memory == nullptr) throw std::bad_alloc();
  block.memory.reset(static_cast<char*>(memory));
  block.capacity = capacity;
  return block;
}

Utf8Blocks::Block& Utf8Blocks::RoomFor(std::size_t bytes) {
  if (!blocks_.empty() && blocks_.back().capacity - blocks_.back().size >= bytes) {
    return blocks_.back();
  }
  // A text that gives its blocks away holds one, so it stays small.
  const bool small = blocks_.empty() || sink_ != nullptr;
  const std::size_t capacity = std::max(small ? kFirstBlock : kHugeBlock, bytes);
  if (sink_ != nullptr && !blocks_.empty()) {
    Block& full = blocks_.back();
    if (full.size > 0) sink_->Take({full.memory.get(), full.size});
    // Reset only after Take has returned, since the next line overwrites the same memory.
    full.size = 0;
    if (full.capacity >= capacity) return full;
    blocks_.pop_back();  // too small for the line: it gets one of its size
  }
  blocks_.push_back(MakeBlock(capacity));
  return blocks_.back();
}

void Utf8Blocks::AppendLine(TextView line) {
  // Utf8Room is an upper bound, so a block can count as full with some bytes unused; the 1 is for
  // "\n".
  Block& block = RoomFor(Utf8Room(line) + 1);
  char* end = WriteUtf8(block.memory.get() + block.size, line);
  *end++ = '\n';
  block.size = static_cast<std::size_t>(end - block.memory.get());
}

void Utf8Blocks::AppendUtf8Line(std::string_view line) {
  Block& block = RoomFor(line.size() + 1);
  char* end = std::copy(line.begin(), line.end(), block.memory.get() + block.size);
  *end++ = '\n';
  block.size = static_cast<std::size_t>(end - block.memory.get());
}

void Utf8Blocks::AppendBlocks(Utf8Blocks&& later) {
  for (Block& block : later.blocks_) blocks_.push_back(std::move(block));
  later.blocks_.clear();
  Flush();
}

void Utf8Blocks::Flush() {
  if (sink_ == nullptr) return;
  for (const Block& block : blocks_) {
    if (block.size > 0) sink_->Take({block.memory.get(), block.size});
  }
  blocks_.clear();
}

std::vector<std::string_view> Utf8Blocks::Views() const {
  std::vector<std::string_view> views;
  views.reserve(blocks_.size());
  // The views point into the blocks, so they must not be used after a Flush to a sink or a refill.
  for (const Block& block : blocks_) views.emplace_back(block.memory.get(), block.size);
  return views;
}

std::string Utf8Blocks::Joined() const {
  std::string text;
  for (const std::string_view view : Views()) text += view;
  return text;
}

std::vector<Text> Utf8Blocks::Lines() const {
  std::vector<Text> lines;
  for (const std::string_view block : Views()) {
    std::size_t start = 0;
    // No line spans two blocks, so each block is split alone.
    for (std::size_t end = block.find('\n'); end != std::string_view::npos;
         start = end + 1, end = block.find('\n', start)) {
      lines.push_back(FromUtf8(block.substr(start, end - start)));
    }
  }
  return lines;
}

}  // namespace jelk
