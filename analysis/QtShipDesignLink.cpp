/*
 * Connects the battle window to the ship designer form. It reads the designer's name edit and nine
 * value edits as Latin-1 byte texts, and it fills them the same way, showing and raising the
 * designer first and having it recalculate after all the edits are set.
 */
#include "QtShipDesignLink.h"

#include <QLineEdit>

#include "FormShipDesign.h"
#include "QtLatin1.h"

namespace om {

namespace {

// Edit1 to Edit9, in this order, hold values[0] to values[8] when reading and when writing.
std::array<QLineEdit*, 9> Edits(TFormShipDesign& d) {
  return {d.Edit1, d.Edit2, d.Edit3, d.Edit4, d.Edit5, d.Edit6, d.Edit7, d.Edit8, d.Edit9};
}

}  // namespace

ShipDesignTexts ShipDesignLink::ShipDesignEdits() const {
  ShipDesignTexts texts;
  texts.name = Latin1Bytes(designer_.EditName->text());
  const auto edits = Edits(designer_);
  for (size_t i = 0; i < edits.size(); ++i) texts.values[i] = Latin1Bytes(edits[i]->text());
  return texts;
}

void ShipDesignLink::PutShipDesign(const ShipDesignTexts& texts) {
  designer_.show();
  designer_.raise();
  designer_.EditName->setText(Latin1Text(texts.name));
  const auto edits = Edits(designer_);
  for (size_t i = 0; i < edits.size(); ++i) edits[i]->setText(Latin1Text(texts.values[i]));
  designer_.Recalculate();
}

}  // namespace om
