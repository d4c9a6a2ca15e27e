// Word, number and line routines used for every report, information file,
// battle file and order line. Texts are byte strings: reports are 8-bit text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace om {

// A blank is a byte 0..32 or 160.
constexpr bool IsBlank(unsigned char c) { return c <= 32 || c == 160; }
constexpr bool IsBlank(char c) { return IsBlank(static_cast<unsigned char>(c)); }

// The N-th (1-based) blank-separated word of Line, or "". Skipped words that
// start with a double quote run to the closing quote; the word returned is
// always cut at its first blank.
std::string ExtractWord(std::string_view Line, int N);
int WordCount(std::string_view Line);

// 10^0 .. 10^15, each exact.
inline constexpr double kPowersOfTen[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// Most numbers read are short decimals ("1234.56", "-0.25"): a sign, then up
// to 15 digits with at most one point among or after them. Reads one from p
// on: true, with p on the first byte after it (the caller tells whether the
// number may end there) and Value set; false, p and Value left alone, when
// the text there starts none. Up to 15 digits make an exact integer, and one
// division by an exact power of ten rounds exactly as from_chars does.
// ReadNumberText and TextToNumber read every short decimal this way.
inline bool ReadShortDecimal(const char*& p, const char* end, double& Value) {
  auto digit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
  const char* q = p;
  const bool negative = q < end && *q == '-';
  if (q < end && (*q == '-' || *q == '+')) ++q;
  // More digits than fit wrap the mantissa around, but such a text is refused below.
  uint64_t mantissa = 0;
  const char* const whole = q;
  while (q < end && digit(*q)) mantissa = mantissa * 10 + static_cast<uint64_t>(*q++ - '0');
  ptrdiff_t digits = q - whole;
  ptrdiff_t decimals = 0;
  if (q < end && *q == '.') {
    const char* const fraction = ++q;
    while (q < end && digit(*q)) mantissa = mantissa * 10 + static_cast<uint64_t>(*q++ - '0');
    decimals = q - fraction;
    digits += decimals;
  }
  if (digits == 0 || digits > 15) return false;
  // A whole number needs no division.
  const double v = decimals == 0 ? static_cast<double>(mantissa) : static_cast<double>(mantissa) / kPowersOfTen[decimals];
  Value = negative ? -v : v;
  p = q;
  return true;
}

// The words of one line one at a time, by the rules of ExtractWord: the N-th
// call of Next gives ExtractWord(Line, N); "" after the last word. For a
// reader that takes a line's words in their order and needs no more than that.
// The line must outlive it.
class WordCursor {
 public:
  explicit WordCursor(std::string_view Line) : p_(Line.data()), end_(Line.data() + Line.size()) {}
  std::string_view Next() {
    SkipBlanks();
    return WordFrom(p_);
  }
  // Next(), reading the word as a short decimal in the same walk: Short tells
  // whether it is one, Value then being its value.
  std::string_view Next(bool& Short, double& Value) {
    SkipBlanks();
    const char* stop = p_;
    double v = 0;
    Short = ReadShortDecimal(stop, end_, v) && (stop == end_ || IsBlank(*stop));
    if (Short) {
      Value = v;
      const std::string_view word(p_, static_cast<size_t>(stop - p_));
      p_ = stop;
      return word;
    }
    return WordFrom(stop);
  }
  // ReadNumberText(Next(), Value) in one walk over the word.
  bool NextNumber(double& Value);

 private:
  void SkipBlanks() {
    while (p_ < end_ && IsBlank(*p_)) ++p_;
  }
  // The word that starts at p_, its bytes up to From known to be no blanks.
  std::string_view WordFrom(const char* From) {
    const char* const start = p_;
    p_ = From;
    while (p_ < end_ && !IsBlank(*p_)) ++p_;
    const std::string_view word(start, static_cast<size_t>(p_ - start));
    // A word that starts with a quote is skipped to the closing one; the word
    // itself still ends at its first blank.
    if (start < end_ && *start == '"') {
      const void* close = std::memchr(start + 1, '"', static_cast<size_t>(end_ - start - 1));
      p_ = close ? static_cast<const char*>(close) + 1 : end_;
    }
    return word;
  }

  const char* p_;
  const char* end_;
};

// The words of one line found in one walk, by the rules of ExtractWord:
// Word(N) equals ExtractWord(Line, N) and Count() equals WordCount(Line). The
// line must outlive it.
class LineWords {
 public:
  // With ReadNumbers the short decimals among the words are read in the same
  // walk, for a row whose numbers are wanted.
  explicit LineWords(std::string_view Line, bool ReadNumbers = false) : line_(Line), numbers_(ReadNumbers) {
    if (ReadNumbers)
      Split<true>();
    else
      Split<false>();
  }
  std::string_view Line() const { return line_; }
  int Count() const { return static_cast<int>(count_); }
  // "" before the first word and after the last.
  std::string_view Word(int N) const {
    if (N < 1 || static_cast<size_t>(N) > count_) return {};
    const Span& s = At(static_cast<size_t>(N) - 1);
    return line_.substr(s.start, s.end - s.start);
  }
  // ReadNumberText(Word(N), Value), without reading the word again where the
  // split read it.
  bool Number(int N, double& Value) const;

 private:
  struct Span {
    size_t start;
    size_t end;
  };
  // A word read in the split as a number.
  struct ReadNumber {
    bool isShortDecimal;
    double value;  // when it is one
  };
  template <bool ReadNumbers>
  void Split();
  const Span& At(size_t k) const { return k < kInline ? inline_[k] : more_[k - kInline]; }
  const ReadNumber& NumberAt(size_t k) const { return k < kInline ? inlineNumbers_[k] : moreNumbers_[k - kInline]; }

  static constexpr size_t kInline = 24;
  std::string_view line_;
  Span inline_[kInline];
  size_t count_ = 0;
  std::vector<Span> more_;
  bool numbers_ = false;  // the split read the numbers
  ReadNumber inlineNumbers_[kInline];
  std::vector<ReadNumber> moreNumbers_;
};

// The whole-number test and reading (below) in full; the inline ones take
// the common cases themselves: plain decimals of up to 9 digits, and words
// that no number form can begin with.
bool ParseIntegerText(std::string_view S, int32_t& Value);
namespace text_detail {
// A decided answer for S, or -1 when the full reading must decide.
inline int QuickInteger(std::string_view S, int32_t& Value) {
  if (S.empty()) return 0;
  const char c = S[0];
  if (c >= '0' && c <= '9') {
    if (S.size() > 9) return -1;
    int32_t v = 0;
    for (const char d : S) {
      if (d < '0' || d > '9') return -1;
      v = v * 10 + (d - '0');
    }
    Value = v;
    return 1;
  }
  // A number begins with its digits, a sign, a hexadecimal mark ("$", "x",
  // "X") or blanks.
  return c == ' ' || c == '+' || c == '-' || c == '$' || c == 'x' || c == 'X' ? -1 : 0;
}
}  // namespace text_detail
inline bool IsIntegerText(std::string_view S) {
  int32_t v = 0;
  const int quick = text_detail::QuickInteger(S, v);
  return quick >= 0 ? quick == 1 : ParseIntegerText(S, v);
}
bool IsNumberText(std::string_view S);

std::string SpacesToUnderscores(std::string S);

// The letters a..z in upper case, every other byte as it stands.
constexpr char UpperCaseLetter(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
std::string UpperCase(std::string_view S);
// UpperCase(A) == UpperCase(B), without the copies. Inline: the checks and
// indexes compare order words with it many times per line.
inline bool EqualIgnoringCase(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i)
    if (UpperCaseLetter(A[i]) != UpperCaseLetter(B[i])) return false;
  return true;
}
std::string ExpandTabs(std::string_view Line);
bool IsOn(std::string_view S);

// The pieces joined into one text, in one allocation.
std::string Joined(std::initializer_list<std::string_view> Parts);

// Leading and trailing bytes 0..32 removed (160 stays).
std::string Trim(std::string_view S);
std::string_view TrimmedView(std::string_view S);

// True when FileName names an existing regular file that can be opened for reading.
bool FileReadable(const std::string& FileName);

// The conversions the row parsers apply to a word without testing it first:
// an accepted text gives its value; otherwise the longest valid leading number
// (0 when there is none).
double TextToNumber(std::string_view S);
int32_t TextToInteger(std::string_view S);
// Test and conversion in one: true when IsNumberText(S) (IsIntegerText(S)),
// Value then being TextToNumber(S) (TextToInteger(S)); Value is left alone otherwise.
bool ReadNumberText(std::string_view S, double& Value);
inline bool ReadIntegerText(std::string_view S, int32_t& Value) {
  const int quick = text_detail::QuickInteger(S, Value);
  return quick >= 0 ? quick == 1 : ParseIntegerText(S, Value);
}

// Cut a stored text field to its first 20 bytes.
std::string Cut20(std::string_view S);

// Names of planets, ship types, fleets and races: the GalaxyNG server takes
// and prints them up to MaxNameLength characters long (it refuses a longer
// one), and they are kept whole and compared plainly.
constexpr size_t MaxNameLength = 21;

// Files written by older versions hold such names cut to 20 characters. The
// name Stored, read from such a file, as the whole name it stands for among
// Known: Stored itself when Known holds it, else the one name of Known that
// Stored is cut from, else Stored.
std::string_view WholeStoredName(std::string_view Stored, const std::vector<std::string_view>& Known);

// The line rules of every report and information file: a line ends at CR; an
// LF right after the CR belongs to the line end; a lone LF is an ordinary
// byte; Ctrl-Z ends the text.

// Text up to its first Ctrl-Z.
std::string_view TextBeforeCtrlZ(std::string_view Text);
// The line of Text (cut by TextBeforeCtrlZ) that starts at Pos, which must lie
// inside Text; Pos moves to the start of the next line.
std::string_view TakeTextLine(std::string_view Text, size_t& Pos);

// Line reader over a whole text held in memory, by the rules above.
class TextReader {
 public:
  TextReader() = default;
  explicit TextReader(std::string text);
  // Reads the whole file; returns false (and an empty reader) when it cannot be read.
  bool Open(const std::string& FileName);
  void SetText(std::string text);

  std::string ReadTextLine();
  bool AtEndOfText() const;
  const std::string& Text() const { return text_; }

 private:
  std::string text_;
  size_t pos_ = 0;
  size_t end_ = 0;  // position of the first Ctrl-Z, or the text's size
};

inline std::string ReadTextLine(TextReader& r) { return r.ReadTextLine(); }
inline bool AtEndOfText(const TextReader& r) { return r.AtEndOfText(); }

// The bytes of a whole file, read into storage of its own that is not cleared
// first (a big game's reports are read at every step). Reading again reuses
// the storage.
class FileContents {
 public:
  // Reads the whole file; false, with no bytes, when it cannot be read.
  bool Read(const std::string& FileName);
  std::string_view Text() const { return {bytes_.get(), size_}; }

 private:
  std::unique_ptr<char[]> bytes_;
  size_t size_ = 0;
  size_t capacity_ = 0;
};

// Whole-file helpers for writers and converters.
bool ReadFileBytes(const std::string& FileName, std::string& out);
// Who may read a file that a save creates; a file that is already there keeps
// its own permissions.
enum class NewFileAccess { Default, OwnerOnly };
// Writes through a temporary file beside the target and renames it over the
// target, so a failure never leaves a half-written file. Returns false on failure.
// With Sync the bytes reach the disk before the rename; files that are rebuilt
// from others (the information files) may skip that wait.
bool WriteFileAtomically(const std::string& FileName, std::string_view bytes,
                         NewFileAccess access = NewFileAccess::Default, bool Sync = true);

}  // namespace om

namespace om {

// A file that must be there could not be opened, read or written. The window
// layer catches it at the end of the action and shows the message.
struct IoError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace om
