// The findings of a move check: each finding's text is written part by part
// into one buffer while the passes find them, and the finished list is read
// as views into that buffer, one line each, without a string per finding.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace om {

class Findings {
 public:
  // About this many findings of about this size each.
  explicit Findings(size_t expected = 0) {
    text_.reserve(expected * 64);
    ends_.reserve(expected);
  }

  // One finding, its parts one after the other.
  void Add(std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) text_.append(part);
    ends_.push_back(text_.size());
  }
  void Add(std::string_view text) { Add({text}); }

  size_t size() const { return ends_.size(); }
  bool empty() const { return ends_.empty(); }
  // Finding i's text; valid while the findings live and are not added to.
  std::string_view operator[](size_t i) const {
    const size_t start = i == 0 ? 0 : ends_[i - 1];
    return std::string_view(text_).substr(start, ends_[i] - start);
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
  std::string text_;          // the findings' texts, one after the other
  std::vector<size_t> ends_;  // where each one ends in text_
};

}  // namespace om
