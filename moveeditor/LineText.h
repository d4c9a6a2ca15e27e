// Lines kept one after another in one text, each found by where it starts.
// The check makes the raw lines of a move in natural display anew each time:
// written here they need no string of their own, and the check splits them
// into words where they lie.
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
  explicit LineText(const std::vector<std::string>& Lines) {
    size_t size = 0;
    for (const std::string& line : Lines) size += line.size();
    Reserve(size, Lines.size());
    for (const std::string& line : Lines) AddLine(line);
  }

  // Room for Bytes bytes in Lines lines, so that adding them moves nothing.
  void Reserve(size_t Bytes, size_t Lines) {
    if (Bytes > capacity_) Regrow(Bytes);
    starts_.reserve(Lines);
  }
  // Room at the end for a new line of Size bytes, for the caller to write;
  // Slack bytes more past them may be written too, as the next line's.
  char* AddLine(size_t Size, size_t Slack = 0) {
    if (Size + Slack > capacity_ - size_) Regrow(std::max(2 * capacity_, size_ + Size + Slack));
    char* const at = text_.get() + size_;
    starts_.push_back(static_cast<uint32_t>(size_));
    size_ += Size;
    return at;
  }
  void AddLine(std::string_view Line) {
    char* const at = AddLine(Line.size());
    if (!Line.empty()) std::memcpy(at, Line.data(), Line.size());
  }

  int Count() const { return static_cast<int>(starts_.size()); }
  std::string_view Line(int i) const {
    const auto k = static_cast<size_t>(i);
    const size_t end = k + 1 < starts_.size() ? starts_[k + 1] : size_;
    return std::string_view(text_.get() + starts_[k], end - starts_[k]);
  }
  // All the lines, one after another.
  const char* Data() const { return text_.get(); }
  size_t Size() const { return size_; }

 private:
  void Regrow(size_t capacity) {
    auto text = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ > 0) std::memcpy(text.get(), text_.get(), size_);
    text_ = std::move(text);
    capacity_ = capacity;
  }

  std::unique_ptr<char[]> text_;
  size_t size_ = 0, capacity_ = 0;
  std::vector<uint32_t> starts_;
};

}  // namespace om
