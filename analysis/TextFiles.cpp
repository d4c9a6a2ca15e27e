/*
 * Turns a file's bytes into lines for the editor and the viewer and turns lines back into CR LF
 * text. It also quotes selections for replies and searches texts. Reading and writing throw
 * IoError on failure. FindText, which folds only a to z, serves both the line search and the memo
 * search.
 */
#include "TextFiles.h"

#include <algorithm>

#include "TextRoutines.h"

namespace om {

namespace {

constexpr char kCtrlZ = 26;

inline char UpperAZChar(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

}  // namespace

std::vector<std::string> SplitTextLines(std::string_view text) {
  // Without a Ctrl-Z, find gives npos and the min keeps the whole text.
  text = text.substr(0, std::min(text.find(kCtrlZ), text.size()));
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    lines.emplace_back(text.substr(start, end - start));
    // CR LF counts as one break, so "a\r\nb\n" gives "a", "b", while "a\n\nb" gives "a", "", "b".
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  return lines;
}

EditorText SplitEditorText(const std::string& bytes) {
  EditorText result;
  size_t end = bytes.find(kCtrlZ);
  // The count includes the Ctrl-Z itself, but stays 0 when the Ctrl-Z is the last byte. Example:
  // 10 bytes with a Ctrl-Z at index 6 drop 4 bytes.
  if (end != std::string::npos && end + 1 < bytes.size()) result.droppedBytes = bytes.size() - end;
  result.lines = SplitTextLines(bytes);
  if (result.lines.empty()) result.lines.emplace_back();
  return result;
}

EditorText ReadEditorFile(const std::string& fileName) {
  std::string bytes;
  if (!ReadFileBytes(fileName, bytes)) throw IoError("Cannot read file " + fileName + ".");
  return SplitEditorText(bytes);
}

std::string JoinEditorLines(const std::vector<std::string>& lines) {
  if (lines.empty() || (lines.size() == 1 && lines[0].empty())) return {};
  size_t size = 0;
  for (const auto& l : lines) size += l.size() + 2;
  std::string out;
  out.reserve(size);
  for (const auto& l : lines) {
    out += l;
    out += "\r\n";
  }
  return out;
}

void WriteEditorFile(const std::string& fileName, const std::vector<std::string>& lines) {
  if (!WriteFileAtomically(fileName, JoinEditorLines(lines))) throw IoError("Cannot write file " + fileName + ".");
}

std::vector<std::string> ReadViewerFile(const std::string& fileName) {
  std::string bytes;
  if (!ReadFileBytes(fileName, bytes)) throw IoError("Cannot read file " + fileName + ".");
  return SplitTextLines(bytes);
}

std::string ReplyFormat(std::string_view selection) {
  std::string s = "> ";
  s += selection;
  // keep = 2 leaves a final CR LF without a following quote: "a\r\nb\r\n" gives "> a\r\n> b\r\n".
  // Only a CR starts a line break here.
  size_t keep = (s.size() >= 2 && s.compare(s.size() - 2, 2, "\r\n") == 0) ? 2 : 0;
  for (size_t i = 1; i + keep < s.size(); ++i) {
    if (s[i] != '\r') continue;
    size_t after = (i + 1 < s.size() && s[i + 1] == '\n') ? i + 2 : i + 1;
    s.insert(after, "> ");
    i = after + 1;  // continue behind the inserted quote
  }
  return s;
}

std::string UpperAZ(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = UpperAZChar(c);
  return out;
}

size_t FindText(std::string_view text, std::string_view what, bool caseSensitive, size_t from) {
  if (what.empty() || from > text.size()) return std::string_view::npos;
  if (caseSensitive) return text.find(what, from);
  auto it = std::search(text.begin() + static_cast<std::ptrdiff_t>(from), text.end(), what.begin(), what.end(),
                        [](char a, char b) { return UpperAZChar(a) == UpperAZChar(b); });
  return it == text.end() ? std::string_view::npos : static_cast<size_t>(it - text.begin());
}

int32_t SearchLines(const std::vector<std::string>& lines, std::string_view what, bool caseSensitive,
                    int32_t lastHit) {
  if (what.empty()) return -1;
  // The search starts below the last hit and does not wrap around.
  size_t start = lastHit < 0 ? 0 : static_cast<size_t>(lastHit) + 1;
  for (size_t i = start; i < lines.size(); ++i)
    if (FindText(lines[i], what, caseSensitive) != std::string_view::npos) return static_cast<int32_t>(i);
  return -1;
}

int64_t SearchMemoText(std::string_view text, std::string_view what, bool caseSensitive, int64_t lastHit) {
  // The 1-based lastHit becomes a 0-based start. A match at index 4 returns 5.
  int64_t p = lastHit < 1 ? 1 : lastHit;
  size_t at = FindText(text, what, caseSensitive, static_cast<size_t>(p - 1));
  return at == std::string_view::npos ? 0 : static_cast<int64_t>(at) + 1;
}

}  // namespace om
