// Packed text: texts held among the integer words of the database library.
//
// A packed text of n characters (0 to 80) takes m = (n - 1) / 4 + 2 words:
// the header word n x 256 + m, then the characters four to a word, the first
// in the word's lowest byte, the last word blank-padded.  On a byte-swapped
// file every word is reversed after a read, which restores the integers but
// scrambles the characters; SWTX73 and SWRC73 turn the text words back.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "dhs/dhs.h"
#include "fedb/fedb.h"
#include "fedb/pdgcom.h"
#include "fedb/rlsav.h"
#include "framework/text.h"
#include "main/utilities.h"

namespace {

/// Longest text packed, and the work line the characters pass through.
constexpr int32_t MAX_CHARS = 80;
constexpr std::size_t WORK_LINE = 132;
/// Most text words an unpacked text may have: those of 80 characters.
constexpr int32_t MAX_TEXT_WORDS = 20;

/// True for a header word of m words and n characters that a packed text can have.
bool valid_header(int32_t n, int32_t m) { return m >= 2 && n > 0 && m - 1 <= n && n <= 4 * (m - 1); }

/// Reverses the four bytes of every word of WORDS in place.
void reverse_bytes(std::span<int32_t> words) {
  for (int32_t& w : words) {
    unsigned char b[4];
    std::memcpy(b, &w, 4);
    std::reverse(b, b + 4);
    std::memcpy(&w, b, 4);
  }
}

bool swapped(int32_t ifile) { return SWFL00(0, ifile) > 0; }

/// The names of the predefined name records (code 41), built once.
const std::vector<std::string>& name_records() {
  RlSav& s = RLSAV;
  if (!s.LTDLST) {
    s.LTDLST = true;
    s.CTDLST.clear();
    for (int32_t k = 1; k <= PDGCOM.NPDG; ++k)
      if (PDGCOM.IPDGCD(k) == 41) s.CTDLST.push_back(PDGCOM.CPDGNM(k));
  }
  return s.CTDLST;
}

/// SWRC73 on the record as words.
void swap_record(std::string_view name, int32_t ifile, std::span<int32_t> record, int32_t nw) {
  if (!swapped(ifile)) return;
  int64_t p = 0;
  if (tw::fedb::same_name(name, "DATE") || tw::fedb::same_name(name, "TEXT")) {
    p = 6;
  } else {
    const std::vector<std::string>& list = name_records();
    if (std::none_of(list.begin(), list.end(), [&](const std::string& n) { return tw::fedb::same_name(n, name); }))
      return;
    p = 5;
  }
  const int64_t last = std::min<int64_t>(nw, static_cast<int64_t>(record.size()));
  while (p <= last) {
    const int32_t m = SWTX73(ifile, record.subspan(static_cast<std::size_t>(p - 1), static_cast<std::size_t>(last - p + 1)));
    // A header that gives no words cannot move the walk on.
    if (m < 1) return;
    p += m;
  }
}

}  // namespace

void PKTX73(std::string& text, int32_t& nchar, std::span<int32_t> iwords, int32_t& nwords, int iopt) {
  std::string line(WORK_LINE, ' ');
  if (iopt == 1) {
    const int32_t n = static_cast<int32_t>(std::min<std::size_t>(text.size(), MAX_CHARS));
    // (n - 1) / 4 rounds toward zero, so an empty text still takes a blank word.
    const int32_t m = (n - 1) / 4 + 2;
    line.replace(0, static_cast<std::size_t>(n), text, 0, static_cast<std::size_t>(n));
    nchar = n;
    nwords = m;
    if (iwords.empty()) return;
    iwords[0] = n * 256 + m;
    for (int32_t k = 2; k <= m && static_cast<std::size_t>(k) <= iwords.size(); ++k)
      iwords[static_cast<std::size_t>(k - 1)] = tw::word_of(std::string_view(line).substr(4 * (k - 2), 4));
    return;
  }
  if (iopt != 2) return;
  const int32_t header = iwords.empty() ? 0 : iwords[0];
  const int32_t m = header % 256;
  const int32_t n = header / 256;
  nwords = m;
  nchar = n;
  if (!valid_header(n, m) || m - 1 > MAX_TEXT_WORDS || static_cast<std::size_t>(m) > iwords.size()) {
    text.assign(text.size(), ' ');
    nchar = 0;
    return;
  }
  for (int32_t k = 2; k <= m; ++k) line.replace(4 * (k - 2), 4, tw::text_of_word(iwords[static_cast<std::size_t>(k - 1)]));
  text = tw::padded(line, text.size());
}

int32_t SWTX73(int32_t ifile, std::span<int32_t> iwords) {
  if (!swapped(ifile) || iwords.empty()) return 0;
  const int32_t m = iwords[0] % 256;
  // Only the words the record holds are turned, whatever the header claims.
  const std::size_t held = std::min<std::size_t>(iwords.size(), m > 1 ? static_cast<std::size_t>(m) : 1);
  reverse_bytes(iwords.subspan(1, held - 1));
  return m;
}

void SWRC73(std::string_view name, int32_t ifile, std::span<int32_t> record, int32_t nw) {
  swap_record(name, ifile, record, nw);
}

void SWRC73(std::string_view name, int32_t ifile, std::span<float> record, int32_t nw) {
  if (!swapped(ifile)) return;
  // The words are moved bit for bit: a float record is turned as the integers it holds.
  std::vector<int32_t> words(record.size());
  if (!record.empty()) std::memcpy(words.data(), record.data(), record.size() * 4);
  swap_record(name, ifile, words, nw);
  if (!record.empty()) std::memcpy(record.data(), words.data(), record.size() * 4);
}
