// Plain text files of the text editor and the text viewer, and the text
// search that both (and the news window) use. Texts are 8-bit byte strings.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace om {

// The lines of a text written by any program, up to its first Ctrl-Z (the
// end-of-text mark): CR LF, CR and LF each end a line; a line end at the very
// end adds no empty line. An empty text has no lines.
std::vector<std::string> SplitTextLines(std::string_view text);

// The lines of a text file as the editor loads them.
struct EditorText {
  std::vector<std::string> lines;
  // Bytes of the file that are not in lines: what follows a Ctrl-Z (the
  // end-of-text mark). Nothing of the file is lost otherwise.
  size_t droppedBytes = 0;
};

// Splits a file's bytes into the editor's lines (SplitTextLines). An empty
// file gives one empty line.
EditorText SplitEditorText(const std::string& bytes);

// Reads a file for the editor; throws IoError when it cannot be read.
EditorText ReadEditorFile(const std::string& fileName);

// The bytes the editor saves: every line followed by CR LF, the last one too.
// No lines, or one empty line, give an empty file.
std::string JoinEditorLines(const std::vector<std::string>& lines);

// Writes the lines; throws IoError when the file cannot be written.
void WriteEditorFile(const std::string& fileName, const std::vector<std::string>& lines);

// The lines of a file as the viewer shows them (SplitTextLines); throws
// IoError when it cannot be read.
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
