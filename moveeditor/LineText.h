// Lines kept one after another in one text, each with its words (those of
// its part before the comment, so that a comment never counts). The check
// makes the raw lines of a move in natural display anew each time: written
// here they need no string of their own, and a line written from a sentence
// is given its words as it is written, with no second reading.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace om {

class LineText {
 public:
  LineText() = default;
  // A copy of Lines.
  explicit LineText(const std::vector<std::string>& Lines);

  // Room for Bytes bytes in Lines lines, so that adding them moves nothing.
  void Reserve(size_t Bytes, size_t Lines);
  // A new line of these bytes, split into its words.
  void AddLine(std::string_view Line);
  // Room at the end for a new line of Size bytes, for the caller to write
  // (Slack bytes more past them may be written too, as the next line's);
  // the caller then gives the line's words with AddWord, in order.
  char* AddLine(size_t Size, size_t Slack) {
    if (Size + Slack > capacity_ - size_) Regrow(std::max(2 * capacity_, size_ + Size + Slack));
    char* const at = text_.get() + size_;
    starts_.push_back(static_cast<uint32_t>(size_));
    firstWords_.push_back(static_cast<uint32_t>(words_.size()));
    size_ += Size;
    return at;
  }
  // A word of the line added last, Start bytes from its beginning.
  void AddWord(size_t Start, size_t Size) {
    words_.push_back({static_cast<uint32_t>(starts_.back() + Start), static_cast<uint32_t>(Size)});
  }

  int Count() const { return static_cast<int>(starts_.size()); }
  std::string_view Line(int i) const {
    const auto k = static_cast<size_t>(i);
    const size_t end = k + 1 < starts_.size() ? starts_[k + 1] : size_;
    return std::string_view(text_.get() + starts_[k], end - starts_[k]);
  }
  int WordCount(int i) const {
    if (i < 0 || i >= Count()) return 0;
    const auto k = static_cast<size_t>(i);
    return static_cast<int>((k + 1 < firstWords_.size() ? firstWords_[k + 1] : words_.size()) - firstWords_[k]);
  }
  // Word N (1-based) of line i, "" when the line has fewer words.
  std::string_view Word(int i, int N) const {
    if (N < 1 || N > WordCount(i)) return {};
    const Span& w = words_[firstWords_[static_cast<size_t>(i)] + static_cast<size_t>(N - 1)];
    return std::string_view(text_.get() + w.start, w.size);
  }
  // All the lines, one after another.
  const char* Data() const { return text_.get(); }
  size_t Size() const { return size_; }

 private:
  struct Span {
    uint32_t start;  // in the text
    uint32_t size;
  };
  void Regrow(size_t capacity);

  std::unique_ptr<char[]> text_;
  size_t size_ = 0, capacity_ = 0;
  std::vector<uint32_t> starts_;      // by line: where it starts in the text
  std::vector<uint32_t> firstWords_;  // by line: its first word's place in words_
  std::vector<Span> words_;
};

}  // namespace om
