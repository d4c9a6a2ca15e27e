// Plain text files of the text editor and the text viewer, and the text
// search that both (and the news window) use. Texts are 8-bit byte strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace om {

// The lines of a text file as the editor loads them.
struct EditorText {
  std::vector<std::string> lines;
  // True when the file's first line was longer than 1024 characters and held
  // line feeds: the file was taken to have LF-only line ends and split at them.
  bool lineFeedEnds = false;
  // Bytes of the file that are not in lines: what follows a Ctrl-Z (the
  // end-of-text mark). Nothing of the file is lost otherwise.
  size_t droppedBytes = 0;
};

// Longest first line read by the normal path; a longer one with line feeds
// marks a file with LF-only line ends.
constexpr size_t kLongestFirstLine = 1024;

// Splits a file's bytes into the editor's lines. Lines end at CR (an LF right
// after it belongs to the line end); a lone LF is an ordinary character, except
// in a first line longer than 1024 characters, which is cut at every LF. An
// empty file gives one empty line.
EditorText SplitEditorText(const std::string& bytes);

// Reads a file for the editor; throws IoError when it cannot be read.
EditorText ReadEditorFile(const std::string& fileName);

// The bytes the editor saves: every line followed by CR LF, the last one too.
// No lines, or one empty line, give an empty file.
std::string JoinEditorLines(const std::vector<std::string>& lines);

// Writes the lines; throws IoError when the file cannot be written.
void WriteEditorFile(const std::string& fileName, const std::vector<std::string>& lines);

// The lines of a file as the viewer shows them (the system's read rules);
// throws IoError when it cannot be read.
std::vector<std::string> ReadViewerFile(const std::string& fileName);

// Quotes a selection for a reply: every line of it starts with "> "; a line
// break at its very end is not followed by "> ". Line breaks are CR LF.
std::string ReplyFormat(std::string_view selection);

// Upper case of the letters a to z only.
std::string UpperAZ(std::string_view s);

// Position of What in Text from From (0-based) on, or npos. Without
// CaseSensitive the letters a to z match their capitals. An empty What never
// matches.
size_t FindText(std::string_view text, std::string_view what, bool caseSensitive, size_t from = 0);

// The search in a list of lines: the first line from LastHit + 1 on that
// contains What; -1 when there is none (the next search starts at the top).
int32_t SearchLines(const std::vector<std::string>& lines, std::string_view what, bool caseSensitive,
                    int32_t lastHit);

// The search in a memo's text. LastHit is -1 or the 1-based position right
// after the previous match; the search runs from there (from the start for -1)
// to the end. Returns the 1-based position of the match, or 0 when not found.
int64_t SearchMemoText(std::string_view text, std::string_view what, bool caseSensitive, int64_t lastHit);

}  // namespace om
