// The findings of a move check: each finding's text is written part by part
// into one buffer while the passes find them, and the finished list is read
// as views into that buffer, one line each, without a string per finding.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ShortBytes.h"

namespace om {

class Findings {
 public:
  // About this many findings of about this size each.
  explicit Findings(size_t expected = 0) {
    Grow(expected * 64);
    ends_.reserve(expected);
  }
  // A list handed on leaves an empty one behind.
  Findings(Findings&& o) noexcept
      : text_(std::move(o.text_)),
        capacity_(std::exchange(o.capacity_, 0)),
        used_(std::exchange(o.used_, 0)),
        ends_(std::move(o.ends_)) {
    o.ends_.clear();
  }
  Findings& operator=(Findings&& o) noexcept {
    text_ = std::move(o.text_);
    capacity_ = std::exchange(o.capacity_, 0);
    used_ = std::exchange(o.used_, 0);
    ends_ = std::move(o.ends_);
    o.ends_.clear();
    return *this;
  }

  // One finding, its parts one after the other. A part is a text or a string
  // literal; a literal's size is known where the finding is written, so that
  // it is copied without a library call.
  template <typename... Parts>
  void Add(const Parts&... parts) {
    const size_t size = (size_t{0} + ... + Size(parts));
    if (capacity_ - used_ < size) Grow(std::max(capacity_ * 2, used_ + size));
    char* at = text_.get() + used_;
    ((at = Put(at, parts)), ...);
    used_ += size;
    ends_.push_back(used_);
  }
  void Add(std::initializer_list<std::string_view> parts) {
    size_t size = 0;
    for (std::string_view part : parts) size += part.size();
    if (capacity_ - used_ < size) Grow(std::max(capacity_ * 2, used_ + size));
    char* at = text_.get() + used_;
    for (std::string_view part : parts) at = Put(at, part);
    used_ += size;
    ends_.push_back(used_);
  }

  size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  // Finding i's text; valid while the findings live and are not added to.
  std::string_view operator[](size_t i) const {
    const size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_.get() + start, ends_[i] - start);
  }

  class const_iterator {
   public:
    using iterator_category = std::input_iterator_tag;  // its items are views made on the fly
    using iterator_concept = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;

    const_iterator() = default;
    std::string_view operator*() const { return (*list_)[i_]; }
    const_iterator& operator++() {
      ++i_;
      return *this;
    }
    const_iterator operator++(int) {
      const_iterator old = *this;
      ++i_;
      return old;
    }
    bool operator==(const const_iterator& o) const { return i_ == o.i_; }

   private:
    friend class Findings;
    const_iterator(const Findings* list, size_t i) : list_(list), i_(i) {}
    const Findings* list_ = nullptr;
    size_t i_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // The findings, one string each.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    lines.reserve(size());
    for (std::string_view line : *this) lines.emplace_back(line);
    return lines;
  }

 private:
  // A literal's text is all of its array but the closing zero.
  template <size_t N>
  static constexpr size_t Size(const char (&)[N]) {
    return N - 1;
  }
  static size_t Size(std::string_view part) { return part.size(); }
  template <size_t N>
  static char* Put(char* at, const char (&literal)[N]) {
    if constexpr (N > 1) std::memcpy(at, literal, N - 1);
    return at + (N - 1);
  }
  static char* Put(char* at, std::string_view part) {
    CopyBytes(at, part.data(), part.size());
    return at + part.size();
  }
  void Grow(size_t capacity) {
    if (capacity <= capacity_) return;
    std::unique_ptr<char[]> grown(new char[capacity]);
    if (used_ > 0) std::memcpy(grown.get(), text_.get(), used_);
    text_ = std::move(grown);
    capacity_ = capacity;
  }

  // The findings' texts, one after the other: a buffer that is only written
  // where a finding goes, never cleared first.
  std::unique_ptr<char[]> text_;
  size_t capacity_ = 0;
  size_t used_ = 0;
  std::vector<size_t> ends_;  // where each one ends in text_
};

}  // namespace om
