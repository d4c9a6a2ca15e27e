#include "TextRoutines.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

namespace om {

// Below 1, N names the first word.
std::string ExtractWord(std::string_view Line, int N) { return std::string(LineWords(Line).Word(std::max(N, 1))); }

int WordCount(std::string_view Line) { return LineWords(Line).Count(); }

template <bool ReadNumbers>
void LineWords::Split() {
  WordCursor words(line_);
  // Counted here rather than in count_, which the stores into the spans would
  // make the compiler read back for every word.
  size_t count = 0;
  ReadNumber number{false, 0.0};
  auto next = [&] {
    if constexpr (ReadNumbers)
      return words.Next(number.isShortDecimal, number.value);
    else
      return words.Next();
  };
  for (std::string_view w = next(); !w.empty(); w = next()) {
    const size_t start = static_cast<size_t>(w.data() - line_.data());
    const Span word{start, start + w.size()};
    if (count < kInline) {
      inline_[count] = word;
      if constexpr (ReadNumbers) inlineNumbers_[count] = number;
    } else {
      more_.push_back(word);
      if constexpr (ReadNumbers) moreNumbers_.push_back(number);
    }
    ++count;
  }
  count_ = count;
}

template void LineWords::Split<false>();
template void LineWords::Split<true>();

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Parses the integer form; on success stores the value. `prefixOnly` accepts
// the longest valid leading part (used by the conversion).
bool ParseInteger(std::string_view S, int32_t& value, bool prefixOnly) {
  // Most numbers read are plain decimal ones of a few digits; and most other
  // words cannot begin a number of any form, as a whole or as a prefix.
  if (const int quick = text_detail::QuickInteger(S, value); quick >= 0) return quick == 1;
  size_t i = 0;
  const size_t n = S.size();
  while (i < n && S[i] == ' ') ++i;
  if (i >= n) return false;
  // Hexadecimal: "$", "x", "X", "0x", "0X", no sign.
  size_t hexStart = std::string_view::npos;
  if (S[i] == '$' || S[i] == 'x' || S[i] == 'X') {
    hexStart = i + 1;
  } else if (S[i] == '0' && i + 1 < n && (S[i + 1] == 'x' || S[i + 1] == 'X')) {
    hexStart = i + 2;
  }
  if (hexStart != std::string_view::npos) {
    size_t j = hexStart;
    uint64_t v = 0;
    while (j < n && HexValue(S[j]) >= 0) {
      v = v * 16 + static_cast<uint64_t>(HexValue(S[j]));
      if (v > 0xFFFFFFFFull) return false;
      ++j;
    }
    if (j == hexStart) {
      // "0x" without digits: as a decimal prefix it is the number 0.
      if (prefixOnly && S[i] == '0') { value = 0; return true; }
      return false;
    }
    if (j != n && !prefixOnly) return false;
    value = static_cast<int32_t>(static_cast<uint32_t>(v));
    return true;
  }
  bool negative = false;
  if (S[i] == '+' || S[i] == '-') {
    negative = S[i] == '-';
    ++i;
  }
  size_t digitsStart = i;
  int64_t v = 0;
  while (i < n && IsDigit(S[i])) {
    v = v * 10 + (S[i] - '0');
    if (v > 2147483648LL) return false;
    ++i;
  }
  if (i == digitsStart) return false;
  if (i != n && !prefixOnly) return false;
  if (negative) v = -v;
  if (v > 2147483647LL) return false;
  value = static_cast<int32_t>(v);
  return true;
}

// Length of the longest leading part of S (after leading spaces and a sign)
// that has the decimal number form; 0 when that part holds no digit.
size_t NumberPrefix(std::string_view S, bool& hasDigit, size_t& begin) {
  size_t i = 0;
  const size_t n = S.size();
  while (i < n && S[i] == ' ') ++i;
  begin = i;
  if (i < n && (S[i] == '+' || S[i] == '-')) ++i;
  hasDigit = false;
  while (i < n && IsDigit(S[i])) { ++i; hasDigit = true; }
  if (i < n && S[i] == '.') {
    ++i;
    while (i < n && IsDigit(S[i])) { ++i; hasDigit = true; }
  }
  if (i < n && (S[i] == 'e' || S[i] == 'E')) {
    size_t j = i + 1;
    if (j < n && (S[j] == '+' || S[j] == '-')) ++j;
    size_t expDigits = j;
    while (j < n && IsDigit(S[j])) ++j;
    if (j > expDigits) i = j;
  }
  return i;
}

}  // namespace

bool ParseIntegerText(std::string_view S, int32_t& Value) { return ParseInteger(S, Value, false); }

bool IsNumberText(std::string_view S) {
  size_t i = 0;
  const size_t n = S.size();
  while (i < n && S[i] == ' ') ++i;
  if (i < n && (S[i] == '+' || S[i] == '-')) ++i;
  if (i >= n) return false;  // empty, spaces only, or a sign alone
  while (i < n && IsDigit(S[i])) ++i;
  if (i < n && S[i] == '.') {
    ++i;
    while (i < n && IsDigit(S[i])) ++i;
  }
  if (i < n && (S[i] == 'e' || S[i] == 'E')) {
    ++i;
    if (i < n && (S[i] == '+' || S[i] == '-')) ++i;
    size_t expDigits = i;
    while (i < n && IsDigit(S[i])) ++i;
    if (i == expDigits) return false;
  }
  return i == n;
}

namespace {

// A short decimal that is the whole text.
bool ShortDecimal(std::string_view S, double& value) {
  const char* p = S.data();
  const char* const end = p + S.size();
  double v = 0;
  if (!ReadShortDecimal(p, end, v) || p != end) return false;
  value = v;
  return true;
}

}  // namespace

double TextToNumber(std::string_view S) {
  double value = 0.0;
  if (ShortDecimal(S, value)) return value;
  bool hasDigit = false;
  size_t begin = 0;
  size_t end = NumberPrefix(S, hasDigit, begin);
  if (!hasDigit) return 0.0;
  // from_chars reads a point whatever the C library's locale says; it takes
  // no plus sign, and a value out of range leaves 0.
  std::string_view part = S.substr(begin, end - begin);
  if (!part.empty() && part[0] == '+') part.remove_prefix(1);
  std::from_chars(part.data(), part.data() + part.size(), value, std::chars_format::general);
  return value;
}

bool ReadNumberText(std::string_view S, double& Value) {
  // Every short decimal is a number text.
  if (ShortDecimal(S, Value)) return true;
  if (!IsNumberText(S)) return false;
  Value = TextToNumber(S);
  return true;
}


bool WordCursor::NextNumber(double& Value) {
  bool isShort = false;
  const std::string_view word = Next(isShort, Value);
  return isShort || ReadNumberText(word, Value);
}

bool LineWords::Number(int N, double& Value) const {
  if (numbers_ && N >= 1 && static_cast<size_t>(N) <= count_) {
    const ReadNumber& n = NumberAt(static_cast<size_t>(N) - 1);
    if (n.isShortDecimal) {
      Value = n.value;
      return true;
    }
  }
  return ReadNumberText(Word(N), Value);
}

int32_t TextToInteger(std::string_view S) {
  int32_t v = 0;
  if (ParseInteger(S, v, false)) return v;
  // A number followed only by blanks gives that number; otherwise the leading integer.
  if (ParseInteger(S, v, true)) return v;
  return 0;
}

std::string SpacesToUnderscores(std::string S) {
  for (char& c : S)
    if (c == ' ') c = '_';
  return S;
}

std::string ExpandTabs(std::string_view Line) {
  std::string out;
  out.reserve(Line.size());
  size_t column = 1;
  for (char c : Line) {
    if (c == '\t') {
      size_t next = ((column - 1) / 8 + 1) * 8 + 1;
      out.append(next - column, ' ');
      column = next;
    } else {
      out.push_back(c);
      ++column;
    }
  }
  return out;
}

bool IsOn(std::string_view S) { return S == "on"; }

std::string_view TrimmedView(std::string_view S) {
  size_t b = 0, e = S.size();
  while (b < e && static_cast<unsigned char>(S[b]) <= 32) ++b;
  while (e > b && static_cast<unsigned char>(S[e - 1]) <= 32) --e;
  return S.substr(b, e - b);
}

std::string Trim(std::string_view S) { return std::string(TrimmedView(S)); }

bool FileReadable(const std::string& FileName) {
  if (FileName.empty()) return false;
  struct stat st {};
  if (::stat(FileName.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode)) return false;
  std::FILE* f = std::fopen(FileName.c_str(), "rb");
  if (!f) return false;
  std::fclose(f);
  return true;
}

std::string UpperCase(std::string_view S) {
  std::string out(S);
  for (char& c : out) c = UpperCaseLetter(c);
  return out;
}

std::string Joined(std::initializer_list<std::string_view> Parts) {
  size_t size = 0;
  for (std::string_view p : Parts) size += p.size();
  std::string text(size, '\0');
  char* to = text.data();
  for (std::string_view p : Parts) to = std::copy(p.begin(), p.end(), to);
  return text;
}

std::string Cut20(std::string_view S) { return std::string(S.substr(0, 20)); }

std::string_view WholeStoredName(std::string_view Stored, const std::vector<std::string_view>& Known) {
  if (Stored.size() != 20 || std::find(Known.begin(), Known.end(), Stored) != Known.end()) return Stored;
  std::string_view whole = Stored;
  for (std::string_view k : Known) {
    if (k.size() <= 20 || k.size() > MaxNameLength || !k.starts_with(Stored)) continue;
    if (whole != Stored && whole != k) return Stored;  // two whole names: which one is not known
    whole = k;
  }
  return whole;
}

std::string_view TextBeforeCtrlZ(std::string_view Text) { return Text.substr(0, Text.find('\x1a')); }

std::string_view TakeTextLine(std::string_view Text, size_t& Pos) {
  size_t cr = Text.find('\r', Pos);
  if (cr == std::string_view::npos) cr = Text.size();
  const std::string_view line = Text.substr(Pos, cr - Pos);
  Pos = cr + 1;
  if (Pos < Text.size() && Text[Pos] == '\n') ++Pos;
  if (Pos > Text.size()) Pos = Text.size();
  return line;
}

TextReader::TextReader(std::string text) { SetText(std::move(text)); }

void TextReader::SetText(std::string text) {
  text_ = std::move(text);
  pos_ = 0;
  end_ = TextBeforeCtrlZ(text_).size();
}

bool TextReader::Open(const std::string& FileName) {
  std::string bytes;
  if (!ReadFileBytes(FileName, bytes)) {
    SetText({});
    return false;
  }
  SetText(std::move(bytes));
  return true;
}

std::string TextReader::ReadTextLine() {
  if (pos_ >= end_) return {};
  return std::string(TakeTextLine(std::string_view(text_).substr(0, end_), pos_));
}

bool TextReader::AtEndOfText() const { return pos_ >= end_; }

bool FileContents::Read(const std::string& FileName) {
  size_ = 0;
  // Not blocking: a pipe in place of a file is no file, and is refused below.
  const int fd = ::open(FileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat st {};
  bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode);
  // Read in one piece of the size the file has; a file that grows meanwhile is
  // read on to its end.
  size_t capacity = ok ? static_cast<size_t>(st.st_size) + 1 : 0;
  if (ok && capacity > capacity_) {
    bytes_.reset(new char[capacity]);
    capacity_ = capacity;
  }
  while (ok) {
    if (size_ == capacity_) {
      capacity = 2 * capacity_ + 65536;
      std::unique_ptr<char[]> more(new char[capacity]);
      std::memcpy(more.get(), bytes_.get(), size_);
      bytes_ = std::move(more);
      capacity_ = capacity;
    }
    const ssize_t got = ::read(fd, bytes_.get() + size_, capacity_ - size_);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
      break;
    }
    size_ += static_cast<size_t>(got);
  }
  ::close(fd);
  if (!ok) size_ = 0;
  return ok;
}

bool ReadFileBytes(const std::string& FileName, std::string& out) {
  FileContents bytes;
  const bool ok = bytes.Read(FileName);
  out.assign(bytes.Text());
  return ok;
}

bool WriteFileAtomically(const std::string& FileName, std::string_view bytes, NewFileAccess access, bool Sync) {
  static std::mt19937_64 rng{std::random_device{}()};
  // The file being replaced keeps its mode (a private order file stays private).
  struct stat old {};
  const bool replacing = ::stat(FileName.c_str(), &old) == 0 && S_ISREG(old.st_mode);
  const mode_t createMode = access == NewFileAccess::OwnerOnly ? 0600 : 0666;
  std::string tmp;
  int fd = -1;
  for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
    tmp = FileName + ".tmp" + std::to_string(rng() % 1000000000ull);
    fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, createMode);
    if (fd < 0 && errno != EEXIST) return false;
  }
  if (fd < 0) return false;
  bool ok = !replacing || ::fchmod(fd, old.st_mode & 07777) == 0;
  for (size_t put = 0; ok && put < bytes.size();) {
    const ssize_t n = ::write(fd, bytes.data() + put, bytes.size() - put);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0)
      ok = false;
    else
      put += static_cast<size_t>(n);
  }
  if (Sync) ok = ok && ::fsync(fd) == 0;
  ok = (::close(fd) == 0) && ok;
  if (!ok || std::rename(tmp.c_str(), FileName.c_str()) != 0) {
    std::remove(tmp.c_str());
    return false;
  }
  return true;
}

}  // namespace om
