// The findings of a move check while the passes find them: each finding's
// text is written part by part into one buffer, and the result's lines are
// made from it in one go once the check is done, each of its exact size.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace om {

class Findings {
 public:
  // About this many findings of about this size each.
  explicit Findings(size_t expected) {
    text_.reserve(expected * 64);
    ends_.reserve(expected);
  }

  // One finding, its parts one after the other.
  void Add(std::initializer_list<std::string_view> parts) {
    for (std::string_view part : parts) text_.append(part);
    ends_.push_back(text_.size());
  }
  void Add(std::string_view text) { Add({text}); }

  // The findings so far, one line each.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    lines.reserve(ends_.size());
    size_t start = 0;
    for (size_t end : ends_) {
      lines.emplace_back(text_, start, end - start);
      start = end;
    }
    return lines;
  }

 private:
  std::string text_;          // the findings' texts, one after the other
  std::vector<size_t> ends_;  // where each one ends in text_
};

}  // namespace om
