// Text files of the editor and viewer, and the line-end conversion of reports,
// from fuzzed bytes (the first byte picks which). The editor's lines save as a
// file that loads to the same lines; a converted report has CR LF line ends
// only, keeps its text and its original as ".bak", and is not converted twice.
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "InformationFiles.h"
#include "TextFiles.h"
#include "TextRoutines.h"

using omfuzz::Check;

namespace {

// The text with a CR put before every LF that has none.
std::string WithCrLf(const std::string& text) {
  std::string out;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string text = omfuzz::Bytes(data + 1, size - 1);
  if (data[0] & 1) {
    const std::string file = omfuzz::ScratchFolder() + "report.txt";
    om::WriteFileAtomically(file, text);
    const bool converted = om::ConvertUnixLineEnds(file);
    const std::string after = omfuzz::FileBytes(file);
    if (converted) {
      Check(omfuzz::FileBytes(file + ".bak") == text, "the .bak copy is not the original");
      Check(after == WithCrLf(text), "the conversion changed more than the line ends");
      Check(!om::ConvertUnixLineEnds(file), "a converted report is converted again");
      Check(omfuzz::FileBytes(file) == after, "a converted report changes on the second look");
    } else {
      Check(after == text, "a report that was not converted changed");
    }
    return 0;
  }
  const om::EditorText loaded = om::SplitEditorText(text);
  Check(!loaded.lines.empty(), "the editor got no line");
  const std::string saved = om::JoinEditorLines(loaded.lines);
  const om::EditorText again = om::SplitEditorText(saved);
  Check(again.lines == loaded.lines, "the editor's lines change on save and load");
  Check(again.droppedBytes == 0, "a saved text holds an end-of-text mark");
  Check(om::JoinEditorLines(again.lines) == saved, "save, load and save again give another file");
  const std::vector<std::string> viewed = om::SplitTextLines(text);
  Check(viewed == loaded.lines || (viewed.empty() && loaded.lines == std::vector<std::string>{""}),
        "the viewer and the editor read different lines");
  return 0;
}
