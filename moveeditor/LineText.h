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
#include <utility>
#include <vector>

namespace om {

class LineText {
  struct Span {
    uint32_t start;  // in the text
    uint32_t size;
  };

 public:
  LineText() = default;
  // A copy of Lines.
  explicit LineText(const std::vector<std::string>& Lines);
  LineText(LineText&& other) noexcept { *this = std::move(other); }
  LineText& operator=(LineText&& other) noexcept {
    if (this == &other) return *this;
    text_ = std::move(other.text_);
    places_ = std::move(other.places_);
    words_ = std::move(other.words_);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    count_ = std::exchange(other.count_, 0);
    placeCapacity_ = std::exchange(other.placeCapacity_, 0);
    wordCapacity_ = std::exchange(other.wordCapacity_, 0);
    return *this;
  }

  // Room for Bytes bytes in Lines lines, so that adding them moves nothing.
  void Reserve(size_t Bytes, size_t Lines);
  // A new line of these bytes, split into its words.
  void AddLine(std::string_view Line);
  // The words of a line being added, for a caller that writes them all
  // before it gives their count with AddWords: word k is Put(k, start from
  // the line's beginning, size). There is room for as many words as AddWord
  // takes.
  class NewWords {
   public:
    void Put(size_t k, size_t Start, size_t Size) {
      at_[k] = {static_cast<uint32_t>(line_ + Start), static_cast<uint32_t>(Size)};
    }

   private:
    friend class LineText;
    Span* at_ = nullptr;
    size_t line_ = 0;
  };
  // Room at the end for a new line of Size bytes, for the caller to write
  // (Slack bytes more past them may be written too, as the next line's);
  // the caller then gives the line's words with AddWord, in order, or puts
  // them into Words and gives their count with AddWords.
  char* AddLine(size_t Size, size_t Slack, NewWords& Words) {
    if (Size + Slack > capacity_ - size_) Regrow(std::max(2 * capacity_, size_ + Size + Slack));
    // A word and the blank after it take two bytes at least: a line holds
    // no more words than half its size, rounded up.
    if (count_ + 2 > placeCapacity_ || (Size + 1) / 2 > wordCapacity_ - WordsSoFar())
      RegrowLists(count_ + 2, WordsSoFar() + (Size + 1) / 2);
    const size_t start = size_;
    size_ += Size;
    // The place past the last line is where a next one would begin: it
    // becomes the new line's, and the one after it holds the end of the new
    // line's text and, until its words are given, of its words.
    const uint32_t firstWord = places_[count_].firstWord;
    places_[++count_] = {static_cast<uint32_t>(size_), firstWord};
    Words.at_ = words_.get() + firstWord;
    Words.line_ = start;
    return text_.get() + start;
  }
  char* AddLine(size_t Size, size_t Slack) {
    NewWords unused;
    return AddLine(Size, Slack, unused);
  }
  // A word of the line added last, Start bytes from its beginning.
  void AddWord(size_t Start, size_t Size) {
    words_[places_[count_].firstWord++] = {static_cast<uint32_t>(places_[count_ - 1].start + Start),
                                           static_cast<uint32_t>(Size)};
  }
  // Count words put into the line added last.
  void AddWords(size_t Count) { places_[count_].firstWord += static_cast<uint32_t>(Count); }

  int Count() const { return static_cast<int>(count_); }
  std::string_view Line(int i) const {
    const Place* const p = places_.get() + i;
    return std::string_view(text_.get() + p[0].start, p[1].start - p[0].start);
  }
  // A line out of range (a negative one too, read unsigned) has no words.
  int WordCount(int i) const {
    if (static_cast<size_t>(i) >= count_) return 0;
    const Place* const p = places_.get() + i;
    return static_cast<int>(p[1].firstWord - p[0].firstWord);
  }
  // Word N (1-based) of line i, "" when the line has fewer words. Each test
  // is one unsigned comparison: the checks read words many times per line,
  // and inline always (a call of its own costs about as much as the read).
  [[gnu::always_inline]] std::string_view Word(int i, int N) const {
    if (static_cast<size_t>(i) >= count_) return {};
    const Place* const p = places_.get() + i;
    const uint32_t k = static_cast<uint32_t>(N) - 1u;  // N < 1: past any count
    if (k >= p[1].firstWord - p[0].firstWord) return {};
    const Span& w = words_[p[0].firstWord + k];
    return std::string_view(text_.get() + w.start, w.size);
  }
  // All the lines, one after another.
  const char* Data() const { return text_.get(); }
  size_t Size() const { return size_; }

 private:
  // Where a line begins in the text, and its first word's place in words_.
  struct Place {
    uint32_t start;
    uint32_t firstWord;
  };
  size_t WordsSoFar() const { return placeCapacity_ == 0 ? 0 : places_[count_].firstWord; }
  void Regrow(size_t capacity);
  // Room for Places places and Words words at least.
  void RegrowLists(size_t Places, size_t Words);

  std::unique_ptr<char[]> text_;
  // By line, and one more past the last line (count_ + 1 of them once there
  // is room for any): see Place.
  std::unique_ptr<Place[]> places_;
  std::unique_ptr<Span[]> words_;
  size_t size_ = 0, capacity_ = 0;
  size_t count_ = 0, placeCapacity_ = 0, wordCapacity_ = 0;
};

}  // namespace om
