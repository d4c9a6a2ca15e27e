// Column layout of the server's report tables: every cell padded to its
// column's width and followed by one blank; text left-aligned, numbers
// right-aligned; the column header centred above its column, the first one
// left-aligned.
#pragma once

#include <string>
#include <vector>

namespace om::gamegen {

class TextTable {
 public:
  // One header word per column; rightAligned[i] for numeric columns.
  TextTable(std::vector<std::string> headers, std::vector<bool> rightAligned);

  void AddRow(std::vector<std::string> cells);
  bool Empty() const { return rows_.empty(); }

  // Header line and rows, each line ended by CR LF.
  void AppendTo(std::string& out) const;

 private:
  std::vector<std::string> headers_;
  std::vector<bool> right_;
  std::vector<std::vector<std::string>> rows_;
};

}  // namespace om::gamegen
