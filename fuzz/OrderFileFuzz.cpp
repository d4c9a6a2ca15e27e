// An order file, or the clipboard text of one, through the move editor's
// loader: whatever it accepts must save as a file that loads back to the same
// move. The first byte picks the game variant, the display form and whether
// the rest is read as a file or as clipboard text (built twice: fuzz_orderfile
// and fuzz_clipboard differ only in ORRIMAP_FUZZ_CLIPBOARD).
#include <cstdint>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "Move.h"

using omfuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const uint8_t mode = data[0];
  om::TurnData turn;
  const int32_t types[] = {om::GameTypeUnknown, om::GameTypeStandard, om::GameTypeBlind, om::GameTypeNG};
  turn.GameType = types[mode & 3];
  const std::string text = omfuzz::Bytes(data + 1, size - 1);
#ifdef ORRIMAP_FUZZ_CLIPBOARD
  const std::vector<std::string> source = om::ClipboardLines(text);
#else
  const std::vector<std::string> source = om::FileLines(text);
#endif
  om::Move move;
  move.natural = (mode & 4) != 0;
  const om::LoadResult first = move.Load(turn, source);
  if (first.kind != om::LoadResult::Ok) return 0;

  // Saved (the order file, and the clipboard text, which is the same bytes) ...
  std::string saved;
  if (!move.FileText(turn, saved).ok) Check(false, "a loaded move cannot be saved");
  // ... and loaded again, in the same display and in the other.
  for (const bool natural : {move.natural, !move.natural}) {
    om::Move again;
    again.natural = natural;
    const om::LoadResult second = again.Load(turn, om::FileLines(saved));
    Check(second.kind == om::LoadResult::Ok, "a saved move does not load");
    Check(second.header.game == first.header.game && second.header.race == first.header.race &&
              second.header.password == first.header.password && again.headerMore == move.headerMore,
          "the header changes on save and load");
    std::string savedAgain;
    Check(again.FileText(turn, savedAgain).ok, "a reloaded move cannot be saved");
    Check(savedAgain == saved, "save, load and save again give another file");
    if (natural == move.natural) Check(again.lines == move.lines, "the move changes on save and load");
    Check(om::ClipboardLines(saved) == om::FileLines(saved), "clipboard and file read a saved move differently");
  }
  return 0;
}
