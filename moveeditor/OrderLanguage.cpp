#include "OrderLanguage.h"

#include <algorithm>
#include <span>
#include <stdexcept>

#include "ShortBytes.h"
#include "TextRoutines.h"

namespace om {

const std::array<const char*, NaturalCommandCount> NaturalCommandNames = {
    "Add group to fleet",
    "Break off a group from a fleet",
    "Break off ships from a group",
    "Change area covered by the turn map",
    "Change the name of your race",
    "Change your address",
    "Claim ownership of a planet (GalaxyNG only!)",
    "Create a fleet",
    "Declare peace on another race",
    "Declare war on another race",
    "Design a new ship type",
    "Erase a fleet",
    "Erase a ship type",
    "Give address of all players",
    "Give address of player",
    "Intercept ships at planet with a fleet",
    "Intercept ships at planet with a group",
    "Load cargo onto a group of ships",
    "Merge fleet1 into fleet2",
    "New name for a fleet",
    "New name for a shiptype",
    "Quit the game",
    "Rename planet",
    "Scrap old ships",
    "Send message",
    "Send fleet to a planet",
    "Send group to a planet",
    "Set option AUTOUNLOAD",
    "Set option FLEETTABLES",
    "Set option NAMECASE",
    "Set option PRODTABLE",
    "Set option SORTGROUPS",
    "Set option TWOCOL",
    "Set option UNDERSCORES",
    "Set production for a planet",
    "Set or delete a route",
    "Set password",
    "Unload a group's cargo",
    "Upgrade a group of ships",
    "Toggle between full and standard reports",
    "Adopt a defensive (guarding) posture",
    "Change status of a planet",
    "Set options",
    "Load cargo and send group to a planet",
    "Delete password",
};

const std::array<const char*, RawCommandCount> RawCommandNames = {
    "@ (Send message)",
    "A (Declare peace on another race)",
    "B (Break off a group from a fleet)",
    "B (Break off ships from a group)",
    "C (Change the name of your race)",
    "D (Create a fleet)",
    "D (Design a new ship type)",
    "E (Erase a fleet)",
    "E (Erase a ship type)",
    "F (Give address of player)",
    "G (Upgrade a group of ships)",
    "I (Intercept ships at planet with a fleet)",
    "I (Intercept ships at planet with a group)",
    "J (Add group to fleet)",
    "J (Merge fleet1 into fleet2)",
    "L (Load cargo onto a group of ships)",
    "M (Change area covered by the turn map)",
    "N (Rename planet)",
    "O (Set option AUTOUNLOAD)",
    "O (Set option FLEETTABLES)",
    "O (Set option NAMECASE)",
    "O (Set option PRODTABLE)",
    "O (Set option SORTGROUPS)",
    "O (Set option TWOCOL)",
    "O (Set option UNDERSCORES)",
    "P (Set production for a planet)",
    "Q (Quit the game)",
    "R (Set or delete a route)",
    "S (Send fleet to a planet)",
    "S (Send group to a planet)",
    "T (New name for a fleet)",
    "T (New name for a shiptype)",
    "U (Unload a group's cargo)",
    "V (Claim ownership of a planet (GalaxyNG only!))",
    "W (Declare war on another race)",
    "X (Scrap old ships)",
    "Y (Delete password)",
    "Y (Set password)",
    "Z (Change your address)",
    "F (Toggle between Full and standard reports)",
    "H (Adopt a defensive (guarding) posture)",
    "K (Change status at a planet)",
    "  (Set options)",
    "L + S (Load cargo and send group to planet)",
};

namespace {

constexpr std::array<int, NaturalCommandCount> kRawOfNatural = {
    13, 2,  3,  16, 4,  38, 33, 5,  1,  34, 6,  7,  8,  NoRawCommand, 9,
    11, 12, 15, 14, 30, 31, 26, 17, 35, 0,  28, 29, 18, 19, 20,
    21, 22, 23, 24, 25, 27, 37, 32, 10, 39, 40, 41, 42, 43, 36,
};

const std::vector<uint8_t> kNaturalStandard = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  44, 10, 11, 12,
                                               13, 14, 15, 16, 17, 43, 18, 19, 20, 21, 22, 23, 24, 25,
                                               26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
const std::vector<uint8_t> kNaturalBlind = {0,  40, 1,  2,  3,  41, 4,  5,  7,  8,  9,  44, 10, 11, 12, 15, 16,
                                            17, 43, 18, 19, 20, 21, 22, 23, 25, 26, 42, 34, 35, 36, 39, 37, 38};
const std::vector<uint8_t> kRawStandard = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13,
                                           14, 15, 43, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26,
                                           27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38};
const std::vector<uint8_t> kRawBlind = {1,  2,  3,  4,  5,  6,  7,  8,  39, 10, 40, 11, 12, 13, 14, 41, 15,
                                        43, 16, 17, 42, 25, 26, 27, 28, 29, 30, 31, 32, 34, 35, 36, 37, 38};

std::string_view DropLast(std::string_view s) { return s.empty() ? s : s.substr(0, s.size() - 1); }

// An order's words before the first ";" and its comment from the ";" on ("" without one).
struct CommentedLine {
  std::string_view words;
  std::string_view comment;
};

CommentedLine SplitAtComment(std::string_view line) {
  const size_t semi = CommentStart(line);
  if (semi == std::string_view::npos) return {line, {}};
  return {line.substr(0, semi), line.substr(semi)};
}

// A group number, or "MAX" for the group split off last.
bool IsGroupWord(std::string_view w) { return IsIntegerText(w) || EqualIgnoringCase(w, "MAX"); }

const char* const kToggleSentence = "Toggle between \"Full reports\" and \"standard\" reports";

// How the editor writes a sentence, and the order it stands for. The
// sentence has its words one blank apart and "*" for each word of the order
// ("Send group * to planet *"); the order names those words "$1", "$2"...
// in the sentence's order, "$1-" for the word without its last character,
// "$A" for the amount's keyword that GalaxyNG needs (a blank elsewhere).
// Where the sentence's reading turns on one of its words, that word is named:
// allWord, whose value "all" gives orderForAll; guardedWord, whose values in
// guards the sentence's reading does not cover (such a line is read word by
// word). The sentences that are not here (a ship type's design, the options,
// Quit, Toggle) are read word by word too: they are few in a move.
struct SentenceRow {
  const char* sentence;
  const char* order;
  const char* orderForAll = nullptr;
  uint8_t allWord = 0;
  uint8_t guardedWord = 0;
  std::array<std::string_view, 2> guards{};
  // The order takes an arrival-time comment along, after this gap.
  const char* commentGap = nullptr;
};

const SentenceRow kSentences[] = {
    {"Add * ships of group * to fleet *", "J $2 $3 $1", "J $2 $3", 1},
    {"Adopt a defensive (guarding) posture towards race *", "H $1"},
    {"Break off * ships from group *", "B $2 $1", nullptr, 0, 1, {"group"}},
    {"Break off group * from it's current fleet", "B $1 FLEET"},
    {"Break off group * from fleet *", "B $1 $2"},
    {"Break off * ships from group * from fleet *", "B $2 $3 $1", nullptr, 0, 1, {"group"}},
    {"Create fleet *", "D FLEET $1"},
    {"Claim ownership of planet *", "V $1"},
    {"Change the name of your race to *", "C $1"},
    {"Change area covered by turn map to x: * y: * size: *", "M $1 $2 $3"},
    {"Change your address to *", "Z $1"},
    {"Change status of planet * to * for race *", "K $1 $2 $3"},
    {"Declare war on race *", "W $1"},
    {"Declare peace on race *", "A $1"},
    {"Delete * route from planet *", "R $2 $1"},
    {"Delete password", "Y"},
    {"Erase fleet *", "E $1"},
    {"Erase ship type *", "E $1"},
    {"Erase status of planet *", "K $1"},
    {"Give adress of player *", "F $1"},
    {"Give address of player *", "F $1"},
    {"Intercept ships at planet * with * ships of group *", "I $3 $1 $2", "I $3 $1", 2, 2, {"fleet"}, " "},
    {"Intercept ships at planet * with fleet *", "I $2 $1", nullptr, 0, 0, {}, " "},
    {"Load cargo * onto * ships of group *", "L $3 $1 $2", "L $3 $1", 2, 1, {"cargo"}},
    {"Load * cargo * onto * ships of group *", "L $4 $2 $3$A$1", "L $4 $2$A$1", 3},
    {"Merge fleet * into fleet *", "J $1 $2"},
    {"New name for fleet * *", "T $1- $2"},
    {"New name for shiptype * *", "T $1- $2"},
    {"Rename planet * to *", "N $1 $2"},
    {"Recall group *", "H $1"},
    {"Recall fleet *", "H $1"},
    {"Send group * to planet *", "S $1 $2 ", nullptr, 0, 0, {}, ""},
    {"Send fleet * to planet *", "S $1 $2 ", nullptr, 0, 0, {}, ""},
    {"Send * ships of group * to planet *", "S $2 $3 $1 ", nullptr, 0, 1, {"group", "fleet"}, ""},
    {"Set production of planet * to *", "P $1 $2"},
    {"Set production of planet * to * drive tech: * weapon tech: * shields tech: * cargo tech: *",
     "P $1 $2 $3 $4 $5 $6"},
    {"Set * route from planet * to planet *", "R $2 $1 $3", nullptr, 0, 1, {"option", "production"}},
    {"Set password to *", "Y $1"},
    {"Scrap * ships of group *", "X $2 $1", "X $2", 1},
    {"Unload * ships of group *", "U $2 $1", "U $2", 1},
    {"Upgrade * ships of group *", "G $2 $1", "G $2", 1},
};

// What a byte is to a sentence's word: a blank, "#" or ";" ends it (a "#"
// or ";" may begin a comment or end the orders, so that such a line is read
// word by word), and none of them, nor a double quote, begins one.
constexpr uint8_t EndsWord = 1, BeginsNoWord = 2;
constexpr std::array<uint8_t, 256> kByteKinds = [] {
  std::array<uint8_t, 256> kinds{};
  for (int c = 0; c < 256; ++c) {
    const bool ends = IsBlank(static_cast<unsigned char>(c)) || c == '#' || c == ';';
    kinds[static_cast<size_t>(c)] = static_cast<uint8_t>((ends ? EndsWord : 0) | (ends || c == '"' ? BeginsNoWord : 0));
  }
  return kinds;
}();
uint8_t KindOf(char c) { return kByteKinds[static_cast<unsigned char>(c)]; }

uint64_t Head(std::string_view s) { return HeadBytes(s.data(), s.size()); }

// The amount's keyword as GalaxyNG needs it, as eight bytes.
const uint64_t kAmountText = Head(" AMOUNT ");

// A sentence row made ready for reading lines: the pieces of the sentence's
// text between its order words, and the pieces of the order.
class SentenceForm {
 public:
  static constexpr size_t MaxOrderWords = 8;
  // A word of a line (a string_view that needs no setting up).
  struct Word {
    const char* data;
    size_t size;
    operator std::string_view() const { return {data, size}; }
  };
  // The order's words, and after them an empty one.
  using OrderWords = std::array<Word, MaxOrderWords + 1>;

  explicit SentenceForm(const SentenceRow& row) : row_(row) {
    const std::string_view form = row.sentence;
    size_t runStart = 0;
    WordCursor tokens(form);
    for (std::string_view token = tokens.Next(); !token.empty(); token = tokens.Next()) {
      if (token != "*") continue;
      const size_t at = static_cast<size_t>(token.data() - form.data());
      if (runCount_ == MaxOrderWords) throw std::logic_error("a sentence form with too many words of the order");
      runs_[runCount_++] = form.substr(runStart, at - runStart);
      runStart = at + 1;
    }
    runs_[runCount_++] = form.substr(runStart);
    if (form.find_first_of("#;\"") != std::string_view::npos)
      throw std::logic_error("a sentence form with a byte that its reading does not cover");
    // The text after a word of the order begins with a blank, or there is
    // none: so Match turns down a word that a "#" or ";" ends by that text
    // (or by the blanks alone that may follow the last word).
    for (size_t k = 1; k < runCount_; ++k)
      if (!runs_[k].empty() && !IsBlank(runs_[k][0]))
        throw std::logic_error("a sentence form with a word of the order that no blank ends");
    const size_t headSize = std::min<size_t>(runs_[0].size(), 8);
    head_ = Head(runs_[0].substr(0, headSize));
    headMask_ = headSize == 8 ? ~uint64_t{0} : (uint64_t{1} << (8 * headSize)) - 1;
    order_ = Order(row.order);
    if (row.orderForAll) orderForAll_ = Order(row.orderForAll);
  }

  bool KeepsComment() const { return row_.commentGap != nullptr; }

  // True when Line reads as this form: its text matched byte for byte, each
  // word of the order one that needs no quotes and holds no "#" or ";", and
  // nothing but blanks after the last. Found then holds the order's words.
  // Head is that of the line.
  bool Match(std::string_view line, uint64_t head, OrderWords& found) const {
    if ((head & headMask_) != head_) return false;
    const char* const text = line.data();
    const size_t size = line.size();
    size_t p = runs_[0].size();
    if (size < p || !SameBytes(text, runs_[0].data(), p)) return false;
    for (size_t k = 1; k < runCount_; ++k) {
      // A word of the order; one in quotes is read by the quote rule. One
      // that a "#" or ";" ends matches no text after it: that begins with a
      // blank, or there is none and only blanks may follow.
      if (p == size || (KindOf(text[p]) & BeginsNoWord)) return false;
      const size_t start = p;
      while (++p < size && !(KindOf(text[p]) & EndsWord)) {
      }
      found[k - 1] = {text + start, p - start};
      const std::string_view run = runs_[k];
      if (size - p < run.size() || !SameBytes(text + p, run.data(), run.size())) return false;
      p += run.size();
    }
    for (; p < size; ++p)
      if (!IsBlank(text[p])) return false;
    return true;
  }

  // The order of the words Found, with Comment after it (when the form takes
  // one along), written where Room(its size) says; false, nothing written,
  // when a guarded word has a value the form does not cover.
  // Room's texts have Slack bytes more than asked for, which may be written.
  static constexpr size_t Slack = 16;
  // Out gives the room (Out.Room(size)) and takes the order's words as they
  // are written (Out.Word(start, size), from the order's beginning).
  template <typename Out>
  bool Order(const TurnData& t, const OrderWords& found, const char* lineEnd, std::string_view comment,
             Out& out) const {
    if (row_.guardedWord) {
      const std::string_view w = found[row_.guardedWord - 1u];
      for (std::string_view guard : row_.guards)
        if (!guard.empty() && w == guard) return false;
    }
    const Pieces& order = row_.allWord && std::string_view(found[row_.allWord - 1u]) == "all" ? orderForAll_ : order_;
    // GalaxyNG reads a fourth number as a ship count: the amount needs its keyword.
    const std::string_view gap = comment.empty() ? std::string_view() : std::string_view(row_.commentGap);
    Write(order, found, IsGalaxyNG(t), lineEnd, gap, comment, out);
    return true;
  }

 private:
  struct Pieces;

  // The order of these pieces and words, with Gap and Comment after it, into
  // Out; its size.
  template <typename Out>
  static size_t Write(const Pieces& order, const OrderWords& found, bool amountWord, const char* lineEnd,
                      std::string_view gap, std::string_view comment, Out& out) {
    // The size first, so that each piece is written once where it stays.
    size_t size = order.fixedSize + (amountWord ? 7 * order.amounts : 0) + gap.size() + comment.size();
    for (size_t k = 0; k < order.count; ++k) size += found[order.pieces[k].word].size;
    char* const start = out.Room(size);
    char* to = start;
    // A piece's text is written as the eight bytes it is kept in, a word of
    // up to sixteen bytes as eight or sixteen where the line has them: the
    // bytes past a piece are written over by the next, or lie in the slack.
    for (size_t k = 0; k < order.count; ++k) {
      const Piece& piece = order.pieces[k];
      const bool amount = piece.amount && amountWord;
      const size_t at = static_cast<size_t>(to - start);
      StoreBytes(to, amount ? kAmountText : piece.text);
      if (amount) out.Word(at + 1, 6);  // " AMOUNT "
      for (size_t j = 0; !amount && j < piece.textWords; ++j)
        out.Word(at + piece.textWord[j].first, piece.textWord[j].second);
      to += amount ? 8 : piece.size;
      const Word w = found[piece.word];
      const size_t n = w.size - piece.drop;
      if (n > 0) out.Word(static_cast<size_t>(to - start), n);
      if (n <= 8 && w.data + 8 <= lineEnd) {
        StoreBytes(to, LoadBytes<uint64_t>(w.data));
      } else if (n <= 16 && w.data + 16 <= lineEnd) {
        StoreBytes(to, LoadBytes<uint64_t>(w.data));
        StoreBytes(to + 8, LoadBytes<uint64_t>(w.data + 8));
      } else {
        CopyBytes(to, w.data, n);
      }
      to += n;
    }
    CopyBytes(to, gap.data(), gap.size());
    CopyBytes(to + gap.size(), comment.data(), comment.size());
    return size;
  }

  // Where the words of a sample order go, for the test that they are the
  // words its text splits into.
  struct SampleOut {
    std::string text;
    std::vector<std::pair<size_t, size_t>> words;
    char* Room(size_t n) {
      text.resize(n + Slack);
      return text.data();
    }
    void Word(size_t start, size_t n) { words.emplace_back(start, n); }
  };

  // A piece of an order: a text of up to eight bytes (the amount's keyword,
  // or a blank, for "$A"), then an order word with its last Drop bytes left
  // out. A piece without a word of its own takes NoWord's, which is empty.
  struct Piece {
    uint64_t text = 0;
    uint8_t size = 0;
    bool amount = false;
    uint8_t word = NoWord;
    uint8_t drop = 0;
    // The words of the text (of the blank, for "$A"): where each starts, its size.
    uint8_t textWords = 0;
    std::array<std::pair<uint8_t, uint8_t>, 4> textWord{};
  };
  static constexpr uint8_t NoWord = MaxOrderWords;
  static constexpr size_t MaxPieces = 12;
  struct Pieces {
    std::array<Piece, MaxPieces> pieces{};
    size_t count = 0;
    // The size of all texts (a blank for each amount's keyword) less the
    // bytes the words drop: the order's size but for its words'.
    size_t fixedSize = 0;
    size_t amounts = 0;
  };

  Pieces Order(std::string_view order) const {
    Pieces made;
    size_t p = 0;
    while (p < order.size()) {
      if (made.count == MaxPieces) throw std::logic_error("an order of too many pieces");
      Piece& piece = made.pieces[made.count++];
      if (order.substr(p, 2) == "$A") {
        piece.amount = true;
        piece.text = Head(" ");
        piece.size = 1;
        p += 2;
      } else {
        const size_t end = std::min({order.find('$', p), order.size(), p + 8});
        piece.text = Head(order.substr(p, end - p));
        piece.size = static_cast<uint8_t>(end - p);
        p = end;
      }
      made.fixedSize += piece.size;
      made.amounts += piece.amount ? 1 : 0;
      if (p == order.size() || order[p] != '$' || order.substr(p, 2) == "$A") continue;
      const size_t word = p + 1 < order.size() ? static_cast<size_t>(order[p + 1] - '1') : MaxOrderWords;
      if (word >= runCount_ - 1) throw std::logic_error("an order naming a word its sentence does not have");
      piece.word = static_cast<uint8_t>(word);
      piece.drop = p + 2 < order.size() && order[p + 2] == '-' ? 1 : 0;
      made.fixedSize -= piece.drop;
      p += 2 + piece.drop;
    }
    for (size_t k = 0; k < made.count; ++k) {
      Piece& piece = made.pieces[k];
      const std::string_view text(reinterpret_cast<const char*>(&piece.text), piece.size);
      WordCursor words(text);
      for (std::string_view w = words.Next(); !w.empty(); w = words.Next()) {
        if (piece.textWords == piece.textWord.size()) throw std::logic_error("an order piece of too many words");
        piece.textWord[piece.textWords++] = {static_cast<uint8_t>(w.data() - text.data()), static_cast<uint8_t>(w.size())};
      }
    }
    // The words given as an order is written must be those its text splits
    // into: no piece's word may run into the text beside it.
    static const char sampleWord[] = "ww";
    OrderWords sample;
    for (Word& w : sample) w = {sampleWord, 2};
    sample[MaxOrderWords] = {sampleWord, 0};
    for (const bool amountWord : {false, true}) {
      SampleOut written;
      written.text.resize(Write(made, sample, amountWord, sampleWord + 2, {}, {}, written));
      WordCursor split(written.text);
      for (const auto& [start, n] : written.words)
        if (split.Next() != std::string_view(written.text).substr(start, n))
          throw std::logic_error("an order whose words run into each other");
      if (!split.Next().empty()) throw std::logic_error("an order whose words run into each other");
    }
    return made;
  }

  // What a line is matched against first, and the row's own fields, kept
  // here beside the pieces that the reading of a line goes on to.
  uint64_t head_ = 0;      // the first eight bytes of the sentence (fewer when the first run is shorter)
  uint64_t headMask_ = 0;  // which of them
  size_t runCount_ = 0;
  std::array<std::string_view, MaxOrderWords + 1> runs_;  // before the first word of the order, between two, after the last
  const SentenceRow row_;
  Pieces order_, orderForAll_;
};

// The sentences by their first letter.
inline std::span<const SentenceForm> FormsOf(char letter) {
  using Forms = std::vector<SentenceForm>;
  static const std::array<Forms, 26> byLetter = [] {
    std::array<Forms, 26> f;
    for (const SentenceRow& row : kSentences) f[static_cast<size_t>(row.sentence[0] - 'A')].emplace_back(row);
    return f;
  }();
  if (letter < 'A' || letter > 'Z') return {};
  return byLetter[static_cast<size_t>(letter - 'A')];
}

// The order of a line that reads as one of the sentences the editor writes,
// as the translation word by word would give it, written into Out (as
// SentenceForm::Order does); false, nothing written, for any other line. Such a line holds
// no "#" and, but for a comment after a Send or Intercept order, no ";": it
// ends no orders and has no comment.
template <typename Out>
bool SentenceOrder(const TurnData& t, std::string_view line, Out& out) {
  if (line.empty()) return false;
  const std::span<const SentenceForm> forms = FormsOf(line[0]);
  if (forms.empty()) return false;
  SentenceForm::OrderWords found;
  found[SentenceForm::MaxOrderWords] = {line.data(), 0};
  const uint64_t head = Head(line);
  const char* const lineEnd = line.data() + line.size();
  for (const SentenceForm& form : forms)
    if (form.Match(line, head, found) && form.Order(t, found, lineEnd, {}, out)) return true;
  // An arrival-time comment after a Send or Intercept order.
  if (line[0] != 'S' && line[0] != 'I') return false;
  const CommentedLine c = SplitAtComment(line);
  if (c.comment.empty() || c.comment.find('#') != std::string_view::npos) return false;
  for (const SentenceForm& form : forms)
    if (form.KeepsComment() && form.Match(c.words, head, found) && form.Order(t, found, lineEnd, c.comment, out))
      return true;
  return false;
}

std::string RawSentence(const TurnData& t, char letter, const LineWords& words, const LineWords& order);
std::string NaturalSentence(const TurnData& t, std::string_view line, std::string_view w1, const LineWords& words);

// The sentences are built from views of the line's words, each in one piece.
// An arrival-time comment after a Send or Intercept order goes along as it
// stands, and those orders read the words before it; the other orders read
// the whole line's words, which is split again only when it has a comment.
std::string TranslateRaw(const TurnData& t, std::string_view line) {
  const char letter = line[0];
  const CommentedLine c = SplitAtComment(line);
  const LineWords order(c.words);
  auto ow = [&](int n) { return order.Word(n); };
  switch (letter) {
    case 'I': {
      const std::string_view gap = c.comment.empty() ? "" : " ";
      if (IsIntegerText(ow(2))) {
        const std::string_view n = ow(4).empty() ? "all" : ow(4);
        return Joined({"Intercept ships at planet ", ow(3), " with ", n, " ships of group ", ow(2), gap, c.comment});
      }
      return Joined({"Intercept ships at planet ", ow(3), " with fleet ", ow(2), gap, c.comment});
    }
    case 'S':
      if (order.Count() >= 4)
        return Joined({"Send ", ow(4), " ships of group ", ow(2), " to planet ", ow(3), " ", c.comment});
      return Joined({IsGroupWord(ow(2)) ? "Send group " : "Send fleet ", ow(2), " to planet ", ow(3), " ", c.comment});
    case 'Q': return "Quit the game";
    default: break;
  }
  if (c.comment.empty()) return RawSentence(t, letter, order, order);
  return RawSentence(t, letter, LineWords(line), order);
}

// The sentence of the other orders, from the whole line's words and those
// before its comment.
std::string RawSentence(const TurnData& t, char letter, const LineWords& words, const LineWords& order) {
  auto w = [&](int n) { return words.Word(n); };
  switch (letter) {
    case 'A': return Joined({"Declare peace on race ", w(2)});
    case 'C': return Joined({"Change the name of your race to ", w(2)});
    case 'H':
      // GalaxyNG recalls a group or fleet in hyperspace with it.
      if (IsGalaxyNG(t)) return Joined({IsGroupWord(w(2)) ? "Recall group " : "Recall fleet ", w(2)});
      return Joined({"Adopt a defensive (guarding) posture towards race ", w(2)});
    case 'N': return Joined({"Rename planet ", w(2), " to ", w(3)});
    case 'V': return Joined({"Claim ownership of planet ", w(2)});
    case 'W': return Joined({"Declare war on race ", w(2)});
    case 'Z': return Joined({"Change your address to ", w(2)});
    case 'D':
      if (EqualIgnoringCase(w(2), "FLEET")) return Joined({"Create fleet ", w(3)});
      return Joined({"Design the new shiptype ", w(2), " drive: ", w(3), " attacks: ", w(4), " weapons: ", w(5),
                     " shields: ", w(6), " cargo: ", w(7)});
    case 'B':
      if (EqualIgnoringCase(w(3), "FLEET")) return Joined({"Break off group ", w(2), " from it's current fleet"});
      if (IsIntegerText(w(3))) return Joined({"Break off ", w(3), " ships from group ", w(2)});
      if (!w(4).empty()) return Joined({"Break off ", w(4), " ships from group ", w(2), " from fleet ", w(3)});
      return Joined({"Break off group ", w(2), " from fleet ", w(3)});
    case 'E': return Joined({IsOwnShipType(t, w(2)) ? "Erase ship type " : "Erase fleet ", w(2)});
    case 'T':
      return Joined({IsOwnShipType(t, w(2)) ? "New name for shiptype " : "New name for fleet ", w(2), ": ", w(3)});
    case 'F': return Joined({"Give adress of player ", w(2)});
    case 'G':
    case 'U':
    case 'X': {
      const char* verb = letter == 'G' ? "Upgrade " : letter == 'U' ? "Unload " : "Scrap ";
      if (!w(3).empty()) return Joined({verb, w(3), " ships of group ", w(2)});
      return Joined({verb, "all ships of group ", w(2)});
    }
    case 'J':
      if (IsGroupWord(w(2))) {
        const std::string_view n = w(4).empty() ? "all" : w(4);
        return Joined({"Add ", n, " ships of group ", w(2), " to fleet ", w(3)});
      }
      return Joined({"Merge fleet ", w(2), " into fleet ", w(3)});
    case 'K':
      if (order.Count() == 2) return Joined({"Erase status of planet ", w(2)});
      return Joined({"Change status of planet ", w(2), " to ", w(3), " for race ", w(4)});
    case 'L': {
      // "L g c [n] [m]", or with the keyword GalaxyNG reads: "L g c [n] AMOUNT m".
      std::string_view n = w(4), m = w(5);
      if (EqualIgnoringCase(n, "AMOUNT"))
        n = {};
      else if (EqualIgnoringCase(m, "AMOUNT"))
        m = w(6);
      if (n.empty()) n = "all";
      if (!m.empty()) return Joined({"Load ", m, " cargo ", w(3), " onto ", n, " ships of group ", w(2)});
      return Joined({"Load cargo ", w(3), " onto ", n, " ships of group ", w(2)});
    }
    case 'M': return Joined({"Change area covered by turn map to x: ", w(2), " y: ", w(3), " size: ", w(4)});
    case 'O': {
      if (EqualIgnoringCase(w(2), "XCENTER") || EqualIgnoringCase(w(2), "YCENTER"))
        return Joined({"Set option ", w(2), " ", w(3)});
      // GalaxyNG also takes "OFF" for "NO".
      const bool off = EqualIgnoringCase(w(2), "NO") || EqualIgnoringCase(w(2), "OFF");
      const std::string_view option = w(off ? 3 : 2), turn = w(off ? 4 : 3);
      const bool forecast = EqualIgnoringCase(option, "FORECAST") && !turn.empty();
      return Joined({"Set option ", option, off ? " off" : " on", forecast ? " turn report " : "",
                     forecast ? turn : ""});
    }
    case 'P':
      if (w(4).empty()) return Joined({"Set production of planet ", w(2), " to ", w(3)});
      return Joined({"Set production of planet ", w(2), " to ", w(3), " drive tech: ", w(4), " weapon tech: ", w(5),
                     " shields tech: ", w(6), " cargo tech: ", w(7)});
    case 'R':
      if (!w(4).empty()) return Joined({"Set ", w(3), " route from planet ", w(2), " to planet ", w(4)});
      return Joined({"Delete ", w(3), " route from planet ", w(2)});
    case 'Y':
      if (!w(2).empty()) return Joined({"Set password to ", w(2)});
      return "Delete password";
    default: return {};
  }
}

// "Unload (Upgrade, Scrap) all ships of group g" or "... n ships of group g".
std::string ShipsOfGroup(std::string_view letter, const LineWords& w) {
  if (w.Word(2) == "all") return Joined({letter, w.Word(6)});
  return Joined({letter, w.Word(6), " ", w.Word(2)});
}

// A sentence is told by its first word, and its words are read at their places.
std::string TranslateNatural(const TurnData& t, std::string_view line) {
  if (line == "#End") return "#END";
  if (EqualIgnoringCase(line, "#END")) return "#End";
  const CommentedLine c = SplitAtComment(line);
  const LineWords order(c.words);
  auto ow = [&](int n) { return order.Word(n); };
  // The first word is that of the order: one that a comment cuts short, or
  // none, begins no sentence either way.
  const std::string_view w1 = ow(1);
  if (w1.empty()) return {};
  if (w1 == "Send") {
    if (ow(2) == "group" || ow(2) == "fleet") return Joined({"S ", ow(3), " ", ow(6), " ", c.comment});
    return Joined({"S ", ow(6), " ", ow(9), " ", ow(2), " ", c.comment});
  }
  if (w1 == "Intercept") {
    const std::string_view gap = c.comment.empty() ? "" : " ";
    if (ow(7) == "fleet") return Joined({"I ", ow(8), " ", ow(5), gap, c.comment});
    if (ow(7) == "all") return Joined({"I ", ow(11), " ", ow(5), gap, c.comment});
    return Joined({"I ", ow(11), " ", ow(5), " ", ow(7), gap, c.comment});
  }
  if (c.comment.empty()) return NaturalSentence(t, line, w1, order);
  return NaturalSentence(t, line, w1, LineWords(line));
}

// The order of the other sentences, which begin with W1, from the whole line's words.
std::string NaturalSentence(const TurnData& t, std::string_view line, std::string_view w1, const LineWords& words) {
  auto w = [&](int n) { return words.Word(n); };
  if (EqualIgnoringCase(w1, "#GALAXY")) return TranslateHeader(line, w(2) != "game:");
  switch (w1[0]) {
    case 'A':
      if (w1 == "Add") {
        if (w(2) == "all") return Joined({"J ", w(6), " ", w(9)});
        return Joined({"J ", w(6), " ", w(9), " ", w(2)});
      }
      if (w1 == "Adopt") return Joined({"H ", w(8)});
      return {};
    case 'B':
      if (w1 != "Break") return {};
      if (w(3) == "group" && w(8) == "fleet") return Joined({"B ", w(4), " FLEET"});
      if (w(3) != "group") {
        if (!w(8).empty()) return Joined({"B ", w(7), " ", w(10), " ", w(3)});
        return Joined({"B ", w(7), " ", w(3)});
      }
      return Joined({"B ", w(4), " ", w(7)});
    case 'C':
      if (w1 == "Claim") return Joined({"V ", w(5)});
      if (w1 == "Create") return Joined({"D FLEET ", w(3)});
      if (w1 != "Change") return {};
      if (w(3) == "name") return Joined({"C ", w(8)});
      if (w(2) == "area") return Joined({"M ", w(9), " ", w(11), " ", w(13)});
      if (w(3) == "address") return Joined({"Z ", w(5)});
      if (w(2) == "status") return Joined({"K ", w(5), " ", w(7), " ", w(10)});
      return {};
    case 'D':
      if (w1 == "Declare") {
        if (w(2) == "peace") return Joined({"A ", w(5)});
        if (w(2) == "war") return Joined({"W ", w(5)});
        return {};
      }
      if (w1 == "Design") {
        // Each value is the word after its label; a missing value leaves its
        // label followed by the next one, and stays empty.
        std::array<std::string_view, 5> values;
        const char* const labels[] = {"drive:", "attacks:", "weapons:", "shields:", "cargo:"};
        const int count = words.Count();
        for (size_t l = 0; l < values.size(); ++l) {
          for (int k = 6; k < count; ++k) {
            if (w(k) != labels[l]) continue;
            const std::string_view next = w(k + 1);
            if (next.empty() || next.back() != ':') values[l] = next;
            break;
          }
        }
        return Joined({"D ", w(5), " ", values[0], " ", values[1], " ", values[2], " ", values[3], " ", values[4]});
      }
      if (w1 == "Delete") {
        if (w(3) == "route") return Joined({"R ", w(6), " ", w(2)});
        if (w(2) == "password") return "Y";
      }
      return {};
    case 'E':
      if (w1 != "Erase") return {};
      if (w(2) == "fleet") return Joined({"E ", w(3)});
      if (w(2) == "ship") return Joined({"E ", w(4)});
      if (w(2) == "status") return Joined({"K ", w(5)});
      return {};
    case 'G':
      if (w1 == "Give") return Joined({"F ", w(5)});
      return {};
    case 'L': {
      if (w1 != "Load") return {};
      const bool amount = w(3) == "cargo";
      const std::string_view count = amount ? w(6) : w(5);
      const std::string_view gap = count == "all" ? "" : " ";
      const std::string_view ships = count == "all" ? "" : count;
      if (amount) {
        // GalaxyNG reads a fourth number as a ship count: the amount needs its keyword.
        return Joined({"L ", w(10), " ", w(4), gap, ships, IsGalaxyNG(t) ? " AMOUNT " : " ", w(2)});
      }
      return Joined({"L ", w(9), " ", w(3), gap, ships});
    }
    case 'M':
      if (w1 == "Merge") return Joined({"J ", w(3), " ", w(6)});
      return {};
    case 'N':
      if (w1 == "New") return Joined({"T ", DropLast(w(5)), " ", w(6)});
      return {};
    case 'Q':
      if (w1 == "Quit") return Joined({"Q ", t.OwnRaceName});
      return {};
    case 'R':
      if (w1 == "Rename") return Joined({"N ", w(3), " ", w(5)});
      if (w1 == "Recall") return Joined({"H ", w(3)});
      return {};
    case 'S':
      if (w1 == "Set") {
        if (w(2) == "option") {
          if (EqualIgnoringCase(w(3), "XCENTER") || EqualIgnoringCase(w(3), "YCENTER"))
            return Joined({"O ", w(3), " ", w(4)});
          const bool forecast = EqualIgnoringCase(w(3), "FORECAST") && !w(7).empty();
          return Joined({w(4) == "on" ? "O " : "O NO ", w(3), forecast ? " " : "", forecast ? w(7) : ""});
        }
        if (w(2) == "production") {
          if (w(10).empty()) return Joined({"P ", w(5), " ", w(7)});
          return Joined({"P ", w(5), " ", w(7), " ", w(10), " ", w(13), " ", w(16), " ", w(19)});
        }
        if (w(3) == "route") return Joined({"R ", w(6), " ", w(2), " ", w(9)});
        if (w(2) == "password") return Joined({"Y ", w(4)});
        return {};
      }
      if (w1 == "Scrap") return ShipsOfGroup("X ", words);
      return {};
    case 'T':
      if (w1 == "Toggle") return "F";
      return {};
    case 'U':
      if (w1 == "Unload") return ShipsOfGroup("U ", words);
      if (w1 == "Upgrade") return ShipsOfGroup("G ", words);
      return {};
    default: return {};
  }
}

}  // namespace

bool IsGalaxyNG(const TurnData& t) { return t.GameType == GameTypeNG || t.GameType == GameTypeNG31; }

std::string TranslateHeader(std::string_view Line, bool ToNatural) {
  const std::vector<std::string> words = HeaderWords(Line);
  auto w = [&](size_t n) { return n >= 1 && n <= words.size() ? std::string_view(words[n - 1]) : std::string_view(); };
  auto from = [&](size_t n) {
    std::string rest;
    for (size_t k = n; k <= words.size(); ++k) rest += (k > n ? " " : "") + words[k - 1];
    return rest;
  };
  if (ToNatural) {
    std::string result = Joined({"#Galaxy game: ", w(2), ", racename: ", w(3)});
    if (!w(4).empty()) result += Joined({", password: ", w(4)});
    if (words.size() > 4) result += ", then: " + from(5);
    return result;
  }
  // "#Galaxy game: G, racename: R[, password: P[, then: ...]]": each name is
  // one word followed by its comma, so a name may itself read "game:" or end
  // in ",".
  std::string result = Joined({"#GALAXY ", DropLast(w(3)), " "});
  if (w(6) != "password:") return Joined({result, w(5)});
  result += Joined({DropLast(w(5)), " "});
  if (w(8) != "then:") return Joined({result, w(7)});
  return Joined({result, DropLast(w(7)), " ", from(9)});
}

int RawForNatural(int natural) {
  if (natural < 0 || natural >= NaturalCommandCount) return NoRawCommand;
  return kRawOfNatural[static_cast<size_t>(natural)];
}

int NaturalForRaw(int raw) {
  for (int n = 0; n < NaturalCommandCount; ++n)
    if (kRawOfNatural[static_cast<size_t>(n)] == raw) return n;
  return -1;
}

const std::vector<uint8_t>& CommandListOrder(bool raw, bool blind) {
  if (raw) return blind ? kRawBlind : kRawStandard;
  return blind ? kNaturalBlind : kNaturalStandard;
}

bool IsRawLine(std::string_view Line) { return Line.size() >= 2 && IsBlank(Line[1]); }

size_t CommentStart(std::string_view Line) {
  for (size_t k = Line.find(';'); k != std::string_view::npos; k = Line.find(';', k + 1))
    if (k == 0 || IsBlank(Line[k - 1]) || Line[k - 1] == ',') return k;
  return std::string_view::npos;
}

std::string StripComment(std::string_view Line) { return std::string(Line.substr(0, CommentStart(Line))); }

namespace {

bool IsServerSeparator(char c) { return IsServerBlank(c) || c == ','; }

bool StartsWithIgnoringCase(std::string_view S, std::string_view Prefix) {
  return S.size() >= Prefix.size() && EqualIgnoringCase(S.substr(0, Prefix.size()), Prefix);
}

}  // namespace

bool EndsOrders(std::string_view Line) {
  // A NUL ends the line; one inside the mark makes it no mark either.
  const size_t hash = Line.find('#');
  if (hash == std::string_view::npos || Line.substr(0, hash).find('\0') != std::string_view::npos) return false;
  const std::string_view mark = Line.substr(hash);
  return StartsWithIgnoringCase(mark, "#END") || StartsWithIgnoringCase(mark, "#GALAXY");
}

ServerLine ReadAsServer(std::string_view Line) {
  ServerLine r;
  Line = Line.substr(0, Line.find('\0'));
  const size_t n = Line.size();
  size_t p = 0;
  while (true) {
    while (p < n && IsServerSeparator(Line[p])) ++p;
    if (p == n || Line[p] == ';') break;
    const char open = Line[p];
    if (open == '"' || open == '{') {
      // A command letter is read from the line as it stands.
      if (r.words.empty()) r.sure = false;
      const size_t close = Line.find(open == '"' ? '"' : '}', p + 1);
      if (close == std::string_view::npos) {
        r.sure = false;
        r.words.emplace_back(Line.substr(p));
        break;
      }
      if (open == '"')
        r.words.push_back(SpacesToUnderscores(std::string(Line.substr(p + 1, close - p - 1))));
      else
        r.words.emplace_back(Line.substr(p, close - p + 1));
      p = close + 1;
      if (p < n && !IsServerSeparator(Line[p])) r.sure = false;
      continue;
    }
    const size_t start = p;
    while (p < n && !IsServerSeparator(Line[p])) ++p;
    r.words.emplace_back(Line.substr(start, p - start));
    if (r.words.back().find_first_of("\"{}") != std::string::npos) r.sure = false;
  }
  return r;
}

bool SameToServer(const ServerLine& A, const ServerLine& B) {
  if (!A.sure || !B.sure || A.words.size() != B.words.size()) return false;
  if (A.words.empty()) return true;
  const char letter = UpperCaseLetter(A.words[0][0]);
  if (letter != UpperCaseLetter(B.words[0][0])) return false;
  auto switchWord = [&](const std::string& w) { return letter == 'O' && EqualIgnoringCase(w, "OFF") ? "NO" : w; };
  for (size_t k = 1; k < A.words.size(); ++k) {
    const std::string a = k == 1 ? switchWord(A.words[k]) : A.words[k];
    const std::string b = k == 1 ? switchWord(B.words[k]) : B.words[k];
    if (!EqualIgnoringCase(a, b)) return false;
  }
  return true;
}

std::vector<std::string> HeaderWords(std::string_view Line) {
  std::vector<std::string> words;
  size_t p = 0;
  while (true) {
    while (p < Line.size() && IsServerBlank(Line[p])) ++p;
    if (p == Line.size()) break;
    const size_t start = p;
    while (p < Line.size() && !IsServerBlank(Line[p])) ++p;
    words.emplace_back(Line.substr(start, p - start));
  }
  return words;
}

bool IsOwnShipType(const TurnData& t, std::string_view Name) {
  for (const shiptypeelement& s : t.ShipTypes)
    if (EqualIgnoringCase(s.name, Name) && s.race == t.OwnRaceName) return true;
  return false;
}

namespace {

std::string TranslatedLine(const TurnData& t, std::string_view Line) {
  if (Line.size() < 2) {
    if (Line == "Y") return "Delete password";
    if (Line == "F") return kToggleSentence;
    return {};
  }
  // GalaxyNG's "= name" (the player's real name) has no sentence of its own:
  // it reads the same in both forms.
  if (Line[0] == '=' && IsBlank(Line[1])) return std::string(Line);
  // A line at which the server stops reading is kept as it stands; the end
  // line and a header line have their forms.
  if (EndsOrders(Line)) {
    const std::string first = UpperCase(ExtractWord(Line, 1));
    const bool header = Line[0] == '#' && first == "#GALAXY";
    if (!header && !(first == "#END" && WordCount(Line) == 1)) return std::string(Line);
  }
  if (IsRawLine(Line)) return TranslateRaw(t, Line);
  return TranslateNatural(t, Line);
}

}  // namespace

void TranslateLine(const TurnData& t, std::string_view Line, std::string& Out) {
  // Written on the stack first, so that a short order stays in the string's
  // own bytes.
  struct Kept {
    std::string& out;
    char kept[128];
    size_t size = 0;
    char* Room(size_t n) {
      size = n;
      if (n + SentenceForm::Slack <= sizeof kept) return kept;
      out.resize(n + SentenceForm::Slack);
      return out.data();
    }
    void Word(size_t, size_t) {}
  } into{Out};
  if (!SentenceOrder(t, Line, into))
    Out = TranslatedLine(t, Line);
  else if (into.size + SentenceForm::Slack <= sizeof into.kept)
    Out.assign(into.kept, into.size);
  else
    Out.resize(into.size);
}

bool TranslateLine(const TurnData& t, std::string_view Line, LineText& Out) {
  // The words are given to Out once the line is written.
  struct Into {
    LineText& out;
    LineText::NewWords words{};
    size_t count = 0;
    char* Room(size_t n) { return out.AddLine(n, SentenceForm::Slack, words); }
    void Word(size_t start, size_t n) { words.Put(count++, start, n); }
  } into{Out};
  if (SentenceOrder(t, Line, into)) {
    Out.AddWords(into.count);
    return true;
  }
  const std::string translated = TranslatedLine(t, Line);
  if (translated.empty()) return false;
  Out.AddLine(translated);
  return true;
}

std::string TranslateLine(const TurnData& t, std::string_view Line) {
  std::string translated;
  TranslateLine(t, Line, translated);
  return translated;
}

}  // namespace om
