// Fills a combo box with texts of the turn data (8-bit, as read) in the order
// of a sorted list: letter case does not count, equal texts keep their order.
// An editable combo keeps its text; no change signal is sent.
#pragma once

#include <string>
#include <vector>

class QComboBox;

namespace om {

void FillSortedCombo(QComboBox* combo, const std::vector<std::string>& items);

}  // namespace om
