// The header-record chain: MDHD00 writes a fresh MD-file's chain, and the
// one chain reader walks it for the file selection, the superelement save
// and restore and the flush.
#include "dhs/header_chain.h"

#include <algorithm>
#include <span>
#include <string>

#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "dhs/hdrcom.h"
#include "fedb/fedb.h"
#include "framework/text.h"

namespace tw::dhs {

namespace {
constexpr std::size_t NAME_CHARS = 8;
constexpr int32_t NAME_WORDS = 3;
}  // namespace

bool ChainRecord::is(const char* want) const { return name == tw::padded(want, NAME_CHARS); }

int32_t ChainRecord::version_given(int32_t data3) const {
  if (!is("TAVREK") && !is("SCRATCH")) return 0;
  return count > 3 ? data3 : 1;
}

ChainRecord decode_chain_record(int32_t ifile, int32_t ip, const int32_t (&words)[6]) {
  ChainRecord r;
  r.at = ip;
  std::copy(std::begin(words), std::end(words), std::begin(r.words));
  // Every name of the chain is 8 characters: the count follows its three words.
  const std::span<int32_t> name_words(r.words, NAME_WORDS);
  SWTX73(ifile, name_words);
  r.name.assign(NAME_CHARS, ' ');
  int32_t nchar = 0;
  PKTX73(r.name, nchar, name_words, r.nwords, 2);
  r.count = r.words[NAME_WORDS];
  return r;
}

ChainWalk::ChainWalk(int32_t ifile, ChainRead read) : ifile_(ifile), read_(std::move(read)) {}

bool ChainWalk::read(int32_t ip, int32_t nw, int32_t* buf) {
  if (read_) return read_(ip, nw, buf);
  int32_t p = ip;
  MARS02(ifile_, p, nw, buf);
  return DHSCOM.IERR >= 0;
}

bool ChainWalk::next() {
  if (failed_ || exhausted_ || stuck_) return false;
  if (records_ >= MAX_CHAIN_RECORDS) {
    exhausted_ = true;
    return false;
  }
  if (ip_ < 1 || ip_ > INT32_MAX) {
    stuck_ = true;
    return false;
  }
  // The six words pass through the library's record work buffer.
  int32_t* buf = HDRCOM.IHREC.data();
  const int32_t ip = static_cast<int32_t>(ip_);
  if (!read(ip, 6, buf)) {
    failed_ = true;
    return false;
  }
  int32_t words[6];
  std::copy(buf, buf + 6, words);
  rec_ = decode_chain_record(ifile_, ip, words);
  ++records_;
  if (!versioned_ && rec_.version_given(1) != 0) {
    versioned_ = true;
    int32_t data3 = 1;
    if (rec_.count > 3 && !read(static_cast<int32_t>(rec_.data_at(3)), 1, &data3)) {
      failed_ = true;
      return false;
    }
    version_ = rec_.version_given(data3);
  }
  return true;
}

bool ChainWalk::pass_over() {
  // A count below 1 would leave the walk on the same words.
  if (rec_.count < 1) {
    stuck_ = true;
    return false;
  }
  move_to(static_cast<int64_t>(rec_.at) + 3 + rec_.count);
  return true;
}

bool ChainWalk::follow_extension(int32_t version) {
  const int32_t v = version > 0 ? version : version_;
  move_to(v >= 2 ? rec_.data(1) : rec_.data(2));
  return true;
}

void ChainWalk::move_to(int64_t ip) { ip_ = ip; }

}  // namespace tw::dhs

namespace {

using tw::dhs::entry_word;

/// Writes the record NAME with COUNT - 1 data words DATA at IP of MD-file N,
/// built in the record work buffer.
void write_record(int32_t n, int32_t& ip, const char* name, int32_t count, const int32_t* data) {
  int32_t* buf = HDRCOM.IHREC.data();
  std::string text = tw::padded(name, 8);
  int32_t nchar = 0;
  int32_t nwords = 0;
  PKTX73(text, nchar, std::span<int32_t>(buf, 3), nwords, 1);
  buf[3] = count;
  std::copy(data, data + count - 1, buf + 4);
  MAWS02(n, ip, count + 3, buf);
}

}  // namespace

void MDHD00([[maybe_unused]] int32_t nwr, [[maybe_unused]] std::span<const int32_t> mmdfu,
            [[maybe_unused]] std::span<const int32_t> work) {
  DhsCom& c = DHSCOM;
  for (int32_t n = 1; n <= c.NMDFRQ && c.IERR >= 0; ++n) {
    const int64_t indu = 1 + 19 * static_cast<int64_t>(n - 1);
    // A reserved entry has no file; a direct-access file carries no chain.
    if (entry_word(indu, tw::dhs::E_MXPHYS) == 0 || entry_word(indu, tw::dhs::E_SECCOD) < 0) continue;
    int32_t ip = 1;
    const int32_t scratch[5] = {entry_word(indu, tw::dhs::E_HEAD), entry_word(indu, tw::dhs::E_CODE), 1, 0, 0};
    write_record(n, ip, "SCRATCH", 6, scratch);
    // The account of file n is at 10 n + 1 of CD-array 10; a system opened
    // with fewer than 10 CD-arrays keeps no accounts at all.
    if (tw::dhs::accounts_exist() && ICDR00(10, 10 * n + 1) > 0) {
      int32_t account[10] = {};
      int32_t pos = 10 * n + 1;
      NCDR01(10, pos, 10, account);
      if (c.IERR < 0) return;
      write_record(n, ip, "ALLOCATE", 11, account);
    }
    const int32_t end[4] = {0, 0, 0, 0};
    write_record(n, ip, "IEND", 5, end);
  }
}
