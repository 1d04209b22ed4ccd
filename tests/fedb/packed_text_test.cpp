// Packed text: packing by the declared length, unpacking and its refusals,
// the words a caller's array does not hold, and the turning of text words
// on a byte-swapped file, for one text and for the texts of a record.

#include "fedb_fixture.h"

namespace fedbtest {
namespace {

using tw::word_of;

/// W with its four bytes reversed, as a swapped file delivers a text word.
int32_t reversed(int32_t w) {
  const uint32_t u = static_cast<uint32_t>(w);
  return static_cast<int32_t>((u >> 24) | ((u >> 8) & 0xFF00U) | ((u << 8) & 0xFF0000U) | (u << 24));
}

/// The packed words of TEXT.
V pack(std::string text, int32_t* nchar = nullptr) {
  V w(22, -99);
  int32_t n = 0, m = 0;
  PKTX73(text, n, w, m, 1);
  if (nchar) *nchar = n;
  w.resize(static_cast<std::size_t>(m));
  return w;
}

/// File number 1 marked as byte-swapped (found so by the byte-order test).
void swapped_file() { SWFL00(2, 1); }

class PackedText : public FedbTest {};

TEST_F(PackedText, PackingByTheDeclaredLength) {
  struct Case {
    std::string text;
    V words;
    int32_t nchar;
  };
  const std::string hundred(100, 'X');
  V eighty{20501};
  for (int k = 0; k < 20; ++k) eighty.push_back(word_of("XXXX"));
  const Case cases[] = {
      {"SCRATCH ", {2051, word_of("SCRA"), word_of("TCH ")}, 8},
      {"ABCDE", {1283, word_of("ABCD"), word_of("E   ")}, 5},
      {"IEND    ", {2051, word_of("IEND"), word_of("    ")}, 8},
      {"", {2, word_of("    ")}, 0},
      {hundred, eighty, 80},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    int32_t n = -1;
    EXPECT_EQ(pack(c.text, &n), c.words);
    EXPECT_EQ(n, c.nchar);
  }
  // Only the words the array holds are written.
  V two{-1, -1};
  std::string t = "SCRATCH ";
  int32_t n = 0, m = 0;
  PKTX73(t, n, std::span<int32_t>(two.data(), 1), m, 1);
  EXPECT_EQ(two, (V{2051, -1}));
  EXPECT_EQ(m, 3);
}

TEST_F(PackedText, UnpackingAndItsRefusals) {
  struct Case {
    const char* what;
    V words;
    std::size_t length;  ///< of the text unpacked into
    std::string text;
    int32_t nchar, nwords;
  };
  const V long_text = [] {
    V w{84 * 256 + 22};
    for (int k = 0; k < 21; ++k) w.push_back(word_of("ABCD"));
    return w;
  }();
  const Case cases[] = {
      {"a name", {2051, word_of("SCRA"), word_of("TCH ")}, 8, "SCRATCH ", 8, 3},
      {"into a longer text", {1283, word_of("ABCD"), word_of("E   ")}, 10, "ABCDE     ", 5, 3},
      {"into a shorter text", {2051, word_of("SCRA"), word_of("TCH ")}, 6, "SCRATC", 8, 3},
      {"header 0", {0, word_of("SCRA")}, 8, "        ", 0, 0},
      {"one word", {8 * 256 + 1, word_of("SCRA")}, 8, "        ", 0, 1},
      {"too many characters", {9 * 256 + 3, word_of("SCRA"), word_of("TCH ")}, 8, "        ", 0, 3},
      {"too few characters", {1 * 256 + 3, word_of("SCRA"), word_of("TCH ")}, 8, "        ", 0, 3},
      {"a negative header", {-2051, word_of("SCRA"), word_of("TCH ")}, 8, "        ", 0, -3},
      {"more than 20 text words", long_text, 8, "        ", 0, 22},
      {"more words than the array holds", {2051, word_of("SCRA")}, 8, "        ", 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    V words = c.words;
    std::string text(c.length, '?');
    int32_t n = -1, m = -1;
    PKTX73(text, n, words, m, 2);
    EXPECT_EQ(text, c.text);
    EXPECT_EQ(n, c.nchar);
    EXPECT_EQ(m, c.nwords);
  }
  // Any other option does nothing.
  std::string text = "KEEP";
  V w{2051, 0, 0};
  int32_t n = 7, m = 7;
  PKTX73(text, n, w, m, 3);
  EXPECT_EQ(text, "KEEP");
  EXPECT_EQ(n, 7);
  EXPECT_EQ(w, (V{2051, 0, 0}));
}

TEST_F(PackedText, TextWordsTurnedBackOnASwappedFile) {
  const V name = pack("SCRATCH ");
  V w = {name[0], reversed(name[1]), reversed(name[2])};
  V native = w;
  EXPECT_EQ(SWTX73(1, native), 0);
  EXPECT_EQ(native, w);
  swapped_file();
  EXPECT_EQ(SWTX73(1, w), 3);
  EXPECT_EQ(w, name);
  // A damaged header claiming 255 words: only the words held are turned.
  V damaged{255, word_of("ABCD"), word_of("EFGH"), word_of("IJKL")};
  EXPECT_EQ(SWTX73(1, damaged), 255);
  EXPECT_EQ(damaged, (V{255, word_of("DCBA"), word_of("HGFE"), word_of("LKJI")}));
}

TEST_F(PackedText, TheTextsOfARecord) {
  swapped_file();
  const V first = pack("FIRST LINE");
  const V second = pack("SECOND");
  auto scrambled = [](const V& head, const std::vector<V>& texts) {
    V r = head;
    for (const V& t : texts) {
      r.push_back(t[0]);
      for (std::size_t k = 1; k < t.size(); ++k) r.push_back(reversed(t[k]));
    }
    return r;
  };
  auto plain = [](const V& head, const std::vector<V>& texts) {
    V r = head;
    for (const V& t : texts) r.insert(r.end(), t.begin(), t.end());
    return r;
  };
  struct Case {
    const char* name;
    V head;  ///< the words in front of the texts
  };
  for (const Case& c : {Case{"TEXT", {30, 1, 2, 3, 4}}, Case{"DATE    ", {30, 1, 2, 3, 4}}, Case{"TDNODE", {30, 1, 2, 3}},
                        Case{"TDFATDAM", {30, 1, 2, 3}}}) {
    SCOPED_TRACE(c.name);
    V r = scrambled(c.head, {first, second});
    SWRC73(c.name, 1, r, static_cast<int32_t>(r.size()));
    EXPECT_EQ(r, plain(c.head, {first, second}));
  }
  // Other records, and any record of a native file, stay as they are.
  V gnode = scrambled({30, 1, 2, 3}, {first});
  V kept = gnode;
  SWRC73("GNODE", 1, gnode, static_cast<int32_t>(gnode.size()));
  EXPECT_EQ(gnode, kept);
  V text = scrambled({30, 1, 2, 3, 4}, {first});
  kept = text;
  SWRC73("TEXT", 2, text, static_cast<int32_t>(text.size()));
  EXPECT_EQ(text, kept);
  // A text whose header gives no words ends the walk.
  V stop = scrambled({30, 1, 2, 3, 4}, {first});
  stop.push_back(0);
  stop.push_back(reversed(word_of("ABCD")));
  V want = plain({30, 1, 2, 3, 4}, {first});
  want.push_back(0);
  want.push_back(reversed(word_of("ABCD")));
  SWRC73("TEXT", 1, stop, static_cast<int32_t>(stop.size()));
  EXPECT_EQ(stop, want);
  // NW bounds the walk; a record of reals is turned bit for bit.
  V part = scrambled({30, 1, 2, 3, 4}, {first, second});
  std::vector<float> reals(part.size());
  std::memcpy(reals.data(), part.data(), part.size() * 4);
  SWRC73("TEXT", 1, reals, 5 + static_cast<int32_t>(first.size()));
  V back(part.size());
  std::memcpy(back.data(), reals.data(), part.size() * 4);
  V half = plain({30, 1, 2, 3, 4}, {first});
  half.insert(half.end(), part.begin() + static_cast<std::ptrdiff_t>(half.size()), part.end());
  EXPECT_EQ(back, half);
}

}  // namespace
}  // namespace fedbtest
