// Allocation accounts and free areas of the MD-files, kept in CD-array 10.
//
// Each allocation file has a ten-word account: the allocated end IPL1 (new
// space is taken there), the limit IPL2, the lowest item IPLU, the current
// free area [IPSL1, IPSL2) and the first block of its free-area list.  A
// free-area block of LB = L - 3 words holds its link (word 0), the count c of
// its pairs in use (word 1) and the pairs (start, end) at words 2k, 2k + 1;
// an empty pair is (0, 0) and never stands at the end of the counted range.
// Every free area lies in [IPLU, IPL1), below the current free area when it
// is listed, and never touches another free area: a release merges with its
// neighbours and gives an area that reaches IPL1 back to the end of the file.
// Areas are counted in items and rounded up to whole sectors; all pointer
// arithmetic is 64-bit, checked against the 32-bit limits of the account.
#include <algorithm>
#include <string>
#include <vector>

#include "dhs/alcsav.h"
#include "dhs/cdscom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "dhs/pool.h"
#include "framework/text.h"

namespace {

using namespace tw::dhs;

/// The CD-array of the accounts.
constexpr int32_t ACCOUNTS = 10;
/// Words written per call when CD-array 10 is laid out.
constexpr int64_t PIECE = 10;
/// Lines of free areas a dump prints unless IPSWAL is above 2.
constexpr int DUMP_LINES = 999;
constexpr int32_t LARGEST_POINTER = 2147483647;

// ---- CD-array 10 ------------------------------------------------------------------

int64_t cd10(int64_t pos) { return ICDR00(ACCOUNTS, word32(pos)); }

void set_cd10(int64_t pos, std::initializer_list<int64_t> values) {
  std::vector<int32_t> w;
  for (int64_t v : values) w.push_back(word32(v));
  int32_t ip = word32(pos);
  NCDW01(ACCOUNTS, ip, static_cast<int32_t>(w.size()), w.data());
}

int64_t account_pos(int64_t f, int word) { return 10 * f + word; }
int64_t account(int64_t f, int word) { return cd10(account_pos(f, word)); }
void set_account(int64_t f, int word, int64_t v) { set_cd10(account_pos(f, word), {v}); }

/// LB, the length of a free-area block (word 2 of CD-array 10).
int64_t block_length() { return cd10(2); }
/// Pairs a block of LB words can hold: a pair is added while 2 c + 4 <= LB.
int64_t pairs_per_block(int64_t lb) { return lb >= 4 ? (lb - 2) / 2 : 0; }

/// The blocks of file F's free-area list, in list order.  The walk ends at a
/// link of 0, at a link outside the array's data or after as many blocks as
/// the array can hold, so a damaged link cannot make it loop.
std::vector<int64_t> list_blocks(int64_t f) {
  std::vector<int64_t> blocks;
  const int64_t lb = block_length();
  if (lb < 4) return blocks;
  // The highest position written in CD-array 10 bounds both the links and their number.
  const int64_t mark = buffer_word(static_cast<int64_t>(CDSCOM.ICDX) + 4 * ACCOUNTS);
  const int64_t limit = mark / lb + 1;
  for (int64_t b = account(f, A_IPRFI); b > 0 && b <= mark && DHSCOM.IERR >= 0 &&
                                        static_cast<int64_t>(blocks.size()) < limit;
       b = cd10(b)) {
    blocks.push_back(b);
  }
  return blocks;
}

/// Count of block B, kept within what a block can hold.
int64_t pair_count(int64_t b, int64_t lb) { return std::clamp<int64_t>(cd10(b + 1), 0, pairs_per_block(lb)); }

struct Pair {
  int64_t block = 0;
  int64_t k = 0;  ///< 1-based pair of the block
  int64_t start = 0;
  int64_t end = 0;
};

/// Visits the counted pairs of F's list in list order until VISIT returns false.
template <class Visit>
void for_each_pair(int64_t f, Visit visit) {
  const int64_t lb = block_length();
  for (int64_t b : list_blocks(f)) {
    const int64_t c = pair_count(b, lb);
    for (int64_t k = 1; k <= c; ++k) {
      if (DHSCOM.IERR < 0) return;
      if (!visit(Pair{b, k, cd10(b + 2 * k), cd10(b + 2 * k + 1)})) return;
    }
  }
}

/// Empties pair P; when it was the last counted pair of its block the count
/// falls past it and past the empty pairs before it, looking at their end
/// words (BY_END) or their start words.
void clear_pair(const Pair& p, bool by_end) {
  set_cd10(p.block + 2 * p.k, {0, 0});
  const int64_t c = pair_count(p.block, block_length());
  if (p.k != c) return;
  int64_t n = c - 1;
  while (n > 0 && cd10(p.block + 2 * n + (by_end ? 1 : 0)) == 0) --n;
  set_cd10(p.block + 1, {n});
}

// ---- messages ---------------------------------------------------------------------

/// One line through the line printer.
void print_line(const std::string& text) {
  std::string line = text;
  PRNT00(line, static_cast<int>(line.size()));
}

/// The dump of a failure: IERR is 0 while the account is printed.
void dump_with_flag_cleared(int64_t f) {
  const int32_t saved = DHSCOM.IERR;
  DHSCOM.IERR = 0;
  ALDP03(word32(f));
  DHSCOM.IERR = saved;
}

// ---- allocation -------------------------------------------------------------------

enum Twin { TWIN_S = 0, TWIN_I = 1, TWIN_D = 2 };
constexpr const char* ALLOC_NAMES[3] = {"IAMS03", "IAMI03", "IAMD03"};
constexpr const char* RELEASE_NAMES[3] = {"REMS03", "REMI03", "REMD03"};

/// n ceil(v / n), for v of 1 or more.
int64_t round_up(int64_t v, int64_t n) { return n * ((v + n - 1) / n); }

class Allocation {
 public:
  Allocation(Twin twin, int32_t& ifile, int32_t nw) : twin_(twin), name_(ALLOC_NAMES[twin]), ifile_(ifile), ifile0_(ifile), nw_(nw) {}
  int32_t run();

 private:
  int64_t try_file(int64_t f, bool reserve);
  int64_t first_fit(int64_t f);
  int32_t fail(int code);
  int32_t done(int64_t start, int64_t f);

  Twin twin_;
  const char* name_;
  int32_t& ifile_;
  int32_t ifile0_;
  int32_t nw_;
  int64_t first_ = 0;  ///< the file asked for, |IFILE|
  int64_t r_ = 0;      ///< the request in items
  int64_t t_ = 1;
};

int64_t Allocation::first_fit(int64_t f) {
  int64_t start = 0;
  for_each_pair(f, [&](const Pair& p) {
    if (p.end - p.start < r_) return true;
    start = p.start;
    const int64_t from = p.start + r_;
    if (p.end - from < 1)
      clear_pair(p, true);
    else
      set_cd10(p.block + 2 * p.k, {from});
    return false;
  });
  return start;
}

/// Steps 4 to 6 on file F: the current free area, the list, the end of the
/// file (below 8/10 of the limit when RESERVE).  The start of the area, or 0.
int64_t Allocation::try_file(int64_t f, bool reserve) {
  DhsCom& c = DHSCOM;
  if (account(f, A_STATE) <= 0 || c.IERR < 0) return 0;
  if (c.IPSWAL > 3) ALDP03(word32(f));
  const int64_t iplu = account(f, A_IPLU);
  const int64_t ipl2 = account(f, A_IPL2);
  const int64_t p1 = account(f, A_IPSL1);
  const int64_t p2 = account(f, A_IPSL2);
  const int64_t u = reserve ? ipl2 / 10 * 8 : ipl2;
  AlcSav& s = ALCSAV;
  s.LASTU[twin_] = u;
  s.LASTLU[twin_] = iplu;
  int64_t start = 0;
  if (p2 - p1 >= r_) {
    start = p1;
    set_account(f, A_IPSL1, p1 + r_);
    if (p2 - (p1 + r_) < 1) FRRE03(word32(f));
  } else if (p1 > iplu) {
    start = first_fit(f);
  }
  if (start == 0 && c.IERR >= 0) {
    const int64_t ipl1 = account(f, A_IPL1);
    s.LASTL1[twin_] = ipl1;
    if (c.IERR >= 0 && ipl1 + r_ <= u) {
      start = ipl1;
      set_account(f, A_IPL1, ipl1 + r_);
    }
  }
  if (c.IERR < 0) return 0;
  if (start > 0 && c.IPSWAL > 3) ALDP03(word32(f));
  return start;
}

int32_t Allocation::done(int64_t start, int64_t f) {
  ifile_ = word32(f);
  const int64_t result = twin_ == TWIN_D ? (start - 1) / t_ + 1 : start;
  if (DHSCOM.IPSWAL > 2)
    trace_line("LEAVING", name_,
               tw::fmt::line("(A,A,I12,A,I5)", {name_, "=", static_cast<long long>(result), " IFILE=", ifile_}));
  return word32(result);
}

int32_t Allocation::fail(int code) {
  DhsCom& c = DHSCOM;
  c.IERR = code;
  const int64_t f = iabs(ifile0_);
  ifile_ = word32(f);
  const std::string args = tw::fmt::line("(A,I5,A,I12)", {"  IFILE=", ifile0_, "  NW=", nw_});
  const bool silent = code == -3 && c.IPSWAL < 0;
  if (!silent) {
    error_header(name_);
    flag_line("ERROR FLAG =", code, 3, args);
  }
  if (code == -3 && !silent) {
    const AlcSav& s = ALCSAV;
    const std::string no_space =
        tw::fmt::line("(5X,A,I5)", {"Allocation not possible or space not available in file", static_cast<long long>(f)});
    put_line(no_space);
    print_line("");
    print_line(" *** Error in DHS file area allocation.");
    print_line(no_space);
    const int64_t u = s.LASTU[twin_];
    if (u - r_ < s.LASTL1[twin_] || u - r_ < s.LASTLU[twin_])
      print_line("     Previous allocation plus the present request will exceed");
    int32_t nbyin = 0;
    IDHS00("NBYIN", nbyin, 2);
    const int64_t gb = (u / 1024 + 1) / 1048576 * nbyin;
    const bool twin_words = twin_ != TWIN_S;
    print_line(tw::fmt::line("(5X,A,I20,A,I10,A)", {"allocation limit", static_cast<long long>(u), " corresponding to",
                                                   static_cast<long long>(gb),
                                                   twin_words ? "GB file size." : "GByte file size."}));
    print_line(tw::fmt::line("(5X,A,I20,A)", {"Largest integer pointer is", LARGEST_POINTER,
                                             twin_words ? " on the current processor." : " on the current version."}));
  }
  if (code != -2 && !silent) {
    put("(5X,A,I5,A)", {"Dump of allocation account of file", static_cast<long long>(f), " is attempted"});
    dump_with_flag_cleared(f);
  }
  if (c.IPSWAL > 2)
    trace_line("LEAVING", name_, tw::fmt::line("(A,A,I12,A,I5)", {name_, "=", 0, " IFILE=", ifile_}));
  return 0;
}

int32_t Allocation::run() {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return 0;
  if (c.IERR > 0) c.IERR = 0;
  if (c.IPSWAL > 2) trace_line("ENTERING", name_, tw::fmt::line("(A,I5,A,I12)", {"IFILE=", ifile0_, " NW=", nw_}));
  first_ = iabs(ifile0_);
  if (ifile0_ == 0 || first_ > c.NMDF || nw_ < 1) return fail(-2);
  const int32_t nws = NWSI02(word32(first_));
  // An entry without a file has no sectors to count by.
  if (nws == 0) return fail(-2);
  const int64_t n = iabs(nws);
  t_ = MDPR02(word32(first_));
  const int64_t units = twin_ == TWIN_D ? t_ * nw_ : nw_;
  if (units < 1) return fail(-2);
  r_ = round_up(units, n);
  if (!accounts_exist()) return fail(-3);

  const bool may_move = ifile0_ < 0;
  int64_t start = try_file(first_, may_move);
  if (start > 0) return done(start, first_);
  if (c.IERR < 0) return fail(-1);
  if (!may_move) return fail(-3);
  // The following MD-files of the same sectors and items.
  for (int64_t g = first_ + 1; g <= c.NMDF; ++g) {
    if (NWSI02(word32(g)) != nws || MDPR02(word32(g)) != t_) continue;
    start = try_file(g, true);
    if (start > 0) return done(start, g);
    if (c.IERR < 0) return fail(-1);
  }
  // The reserve of the first file; a non-allocation file has none.
  if (account(first_, A_STATE) <= 0) return c.IERR < 0 ? fail(-1) : fail(-3);
  c.IERR = 3;
  AlcSav& s = ALCSAV;
  if (!s.LWARNED[twin_]) {
    s.LWARNED[twin_] = true;
    put_line("   * WARNING from " + std::string(name_) + " *");
    put("(5X,A,I5,A)", {"Remaining space in MD-file", ifile0_, " is small."});
  }
  s.LASTLU[twin_] = account(first_, A_IPLU);
  s.LASTU[twin_] = account(first_, A_IPL2);
  const int64_t ipl1 = account(first_, A_IPL1);
  s.LASTL1[twin_] = ipl1;
  if (c.IERR < 0) return fail(-1);
  if (ipl1 + r_ > s.LASTU[twin_]) return fail(-3);
  set_account(first_, A_IPL1, ipl1 + r_);
  if (c.IERR < 0) return fail(-1);
  return done(ipl1, first_);
}

// ---- release ----------------------------------------------------------------------

class Release {
 public:
  Release(Twin twin, int32_t ifile, int32_t ip, int32_t nw)
      : twin_(twin), name_(RELEASE_NAMES[twin]), ifile_(ifile), ip_(ip), nw_(nw) {}
  void run();

 private:
  /// Gives [S, E) back; false for an area that was not allocated.
  bool give_back(int64_t s, int64_t e);
  void fail(int code);
  void warn(int status, const char* text);
  std::string args() const {
    return tw::fmt::line("(A,I5,A,I12,A,I12)", {" IFILE=", ifile_, " IP=", ip_, " NW=", nw_});
  }
  void finish();

  Twin twin_;
  const char* name_;
  int32_t ifile_;
  int32_t ip_;
  int32_t nw_;
};

bool Release::give_back(int64_t s, int64_t e) {
  const int64_t f = ifile_;
  const int64_t p1 = account(f, A_IPSL1);
  const int64_t p2 = account(f, A_IPSL2);
  const int64_t ipl1 = account(f, A_IPL1);
  if (DHSCOM.IERR < 0) return true;
  if ((s > p1 && s < p2) || s == p1) return false;
  if (s == p2) {
    // The area follows the current free area.
    if (e > ipl1) return false;
    if (e < ipl1) {
      set_account(f, A_IPSL2, e);
    } else {
      set_account(f, A_IPL1, p1);
      FRRE03(ifile_);
    }
    return true;
  }
  if (s > p2) {
    if (s >= ipl1 || e > ipl1) return false;
    if (e == ipl1) {
      set_account(f, A_IPL1, s);
    } else {
      if (p1 > 0) FRAL03(ifile_, word32(p1), word32(p2));
      set_cd10(account_pos(f, A_IPSL1), {s, e});
    }
    return true;
  }
  // Below the current free area: joined with it and with listed neighbours.
  if (e > p1) return false;
  const bool joins = e == p1;
  if (joins) e = p2;
  bool overlap = false;
  for_each_pair(f, [&](const Pair& p) {
    if (p.start <= 0) return true;
    if (p.start == s || (p.start < e && p.end > s)) {
      overlap = true;
      return false;
    }
    if (p.end == s) {
      s = p.start;
      clear_pair(p, true);
    } else if (p.start == e) {
      e = p.end;
      clear_pair(p, true);
    }
    return true;
  });
  if (overlap || DHSCOM.IERR < 0) return !overlap;
  if (joins)
    set_cd10(account_pos(f, A_IPSL1), {s, e});
  else
    FRAL03(ifile_, word32(s), word32(e));
  return true;
}

void Release::finish() {
  if (DHSCOM.IPSWAL > 2) trace_line("LEAVING", name_);
}

void Release::fail(int code) {
  DHSCOM.IERR = code;
  error_header(name_);
  flag_line("ERROR FLAG =", code, 3, args());
  put("(5X,A,I5,A)", {"DUMP OF ALLOCATION ACCOUNT OF FILE", ifile_, " IS ATTEMPTED"});
  dump_with_flag_cleared(ifile_);
  finish();
}

void Release::warn(int status, const char* text) {
  DHSCOM.IERR = status;
  warning_header(name_);
  put_line("     " + std::string(text));
  flag_line("STATUS FLAG =", status, 3, args());
  finish();
}

void Release::run() {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return;
  if (c.IERR > 0) c.IERR = 0;
  if (c.IPSWAL > 2)
    trace_line("ENTERING", name_, tw::fmt::line("(A,I5,A,I12,A,I12)", {"IFILE=", ifile_, " IP=", ip_, " NW=", nw_}));
  if (ifile_ < 1 || ifile_ > c.NMDF) return fail(-2);
  const int64_t t = MDPR02(ifile_);
  const int64_t ip = twin_ == TWIN_D ? (static_cast<int64_t>(ip_) - 1) * t + 1 : ip_;
  const int64_t length = twin_ == TWIN_D ? t * nw_ : nw_;
  const int32_t nws = NWSI02(ifile_);
  if (nws == 0) {
    if (twin_ == TWIN_D) return warn(0, "Attempt to release area on file that was not open.");
    return fail(-2);
  }
  const int64_t n = iabs(nws);
  if (ip < 1 || nw_ < 1 || length < 1) return fail(-2);
  const int64_t s = round_up(ip - 1, n) + 1;
  const int64_t e = s + round_up(length, n);
  if (ip != s) return fail(-2);
  if (c.IPSWAL > 3) ALDP03(ifile_);
  const int64_t state = accounts_exist() ? account(ifile_, A_STATE) : 0;
  if (c.IERR < 0) return fail(-1);
  if (state <= 0) {
    if (twin_ == TWIN_D && state == 0) return warn(2, "Attempt to release area on file without allocation.");
    return fail(-2);
  }
  const bool released = give_back(s, e);
  if (c.IERR < 0) return fail(-1);
  if (!released) {
    c.IERR = 1;
    if (c.IPSWAL >= 0) {
      warning_header(name_);
      put_line("     Attempt to release area that was not allocated.");
      flag_line("ERROR FLAG =", 1, 3, args());
    }
  }
  if (c.IPSWAL > 3) {
    ALDP03(ifile_);
    WALK00();
  }
  finish();
}

}  // namespace

namespace tw::dhs {

bool accounts_exist() { return CDSCOM.NCDA >= ACCOUNTS && CDSCOM.MAXCD >= ACCOUNTS && DHSCOM.NCDF == 2; }

int64_t first_free_block(int64_t l, int64_t nmd, int64_t ncda) {
  const int64_t lb = l - 3;
  return lb * ((ncda + 10 * nmd + 9) / lb + 1) + 1;
}

}  // namespace tw::dhs

// ---- opening the accounts -------------------------------------------------------------

namespace {

/// Element I (1-based) of a caller's array, 0 beyond its end.
int32_t element(std::span<const int32_t> a, int64_t i) {
  return i >= 1 && i <= static_cast<int64_t>(a.size()) ? a[static_cast<std::size_t>(i - 1)] : 0;
}

/// Writes V from position POS of CD-array 10, in pieces of at most ten words.
void write_pieces(int64_t pos, const std::vector<int32_t>& v) {
  for (std::size_t at = 0; at < v.size() && DHSCOM.IERR >= 0; at += PIECE) {
    const std::size_t n = std::min<std::size_t>(PIECE, v.size() - at);
    int32_t ip = word32(pos + static_cast<int64_t>(at));
    NCDW01(ACCOUNTS, ip, static_cast<int32_t>(n), const_cast<int32_t*>(v.data() + at));
  }
}

/// The failure of ALOP03 or ALRE03: a CD-array write failed.
void opening_failed(const char* name) {
  DHSCOM.IERR = -1;
  error_return(name, -1);
}

}  // namespace

void ALOP03(int32_t nwr, std::span<const int32_t> mmdfu, std::span<const int32_t> mxlen) {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return;
  // Without CD-array 10 no account can be kept.
  if (!accounts_exist()) return;
  const int64_t l = nwr;
  const int64_t lb = l - 3;
  const int64_t nmd = c.NMDF;
  const int64_t ncda = CDSCOM.NCDA;
  const int64_t fa0 = first_free_block(l, nmd, ncda);

  std::vector<int32_t> global(10, 0);
  global[0] = word32(l);
  global[1] = word32(lb);
  global[9] = word32(10 * nmd + 11);
  write_pieces(1, global);
  int64_t block = fa0;
  std::vector<int32_t> files;
  for (int64_t i = 1; i <= nmd; ++i) {
    const bool allocation = element(mmdfu, i) > 0;
    std::vector<int32_t> acc(10, 0);
    acc[A_STATE - 1] = allocation ? 1 : 0;
    acc[A_IPL1 - 1] = word32(l + 1);
    acc[A_IPL2 - 1] = word32(static_cast<int64_t>(element(mxlen, i)) + 1);
    acc[A_IPLU - 1] = word32(l + 1);
    if (allocation) {
      acc[A_IPRFI - 1] = word32(block);
      block += lb;
      files.push_back(word32(i));
    }
    write_pieces(account_pos(i, 1), acc);
  }
  write_pieces(10 * nmd + 11, std::vector<int32_t>(static_cast<std::size_t>(ncda), 1));
  if (block > fa0) write_pieces(fa0, std::vector<int32_t>(static_cast<std::size_t>(block - fa0), 0));
  // The first free position of CD-array 10 lies behind the preset blocks.
  write_pieces(10 * nmd + 11 + ACCOUNTS - 1, {word32(block)});
  if (c.IERR < 0) return opening_failed("ALOP03");
  if (c.IPSWAL >= 0) {
    tw::dhs::put("(5X,A,I4,A)", {"ALLOCATION ACCOUNT OPENED FOR", static_cast<long long>(ncda), " CD-ARRAYS"});
    for (int32_t i : files) tw::dhs::put("(5X,A,I4)", {"ALLOCATION ACCOUNT OPENED FOR MD-FILE NO.", i});
  }
}

void ALRE03(int32_t nwr, std::span<const int32_t> mmdfu, std::span<const int32_t> mxlen) {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0 || !accounts_exist()) return;
  set_cd10(2, {static_cast<int64_t>(nwr) - 3});
  for (int64_t i = 1; i <= c.NMDF && c.IERR >= 0; ++i) {
    if (element(mxlen, i) <= 0 || element(mmdfu, i) <= 0) continue;
    int64_t t = MDPR02(word32(i));
    if (t == 0) t = 1;
    set_account(i, A_IPL2, element(mxlen, i) / t + 1);
  }
  if (c.IERR < 0) return opening_failed("ALRE03");
  if (c.IPSWAL >= 0)
    for (int64_t i = 1; i <= c.NMDF; ++i)
      if (element(mmdfu, i) > 0)
        tw::dhs::put("(5X,A,I4)", {"ALLOCATION ACCOUNT MODIFIED FOR MD-FILE NO.", static_cast<long long>(i)});
}

int32_t IAMS03(int32_t& ifile, int32_t nw) { return Allocation(TWIN_S, ifile, nw).run(); }
int32_t IAMI03(int32_t& ifile, int32_t nw) { return Allocation(TWIN_I, ifile, nw).run(); }
int32_t IAMD03(int32_t& ifile, int32_t nw) { return Allocation(TWIN_D, ifile, nw).run(); }

void REMS03(int32_t ifile, int32_t ip, int32_t nw) { Release(TWIN_S, ifile, ip, nw).run(); }
void REMI03(int32_t ifile, int32_t ip, int32_t nw) { Release(TWIN_I, ifile, ip, nw).run(); }
void REMD03(int32_t ifile, int32_t ip, int32_t nw) { Release(TWIN_D, ifile, ip, nw).run(); }

void FRAL03(int32_t ifile, int32_t s, int32_t e) {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return;
  const int64_t f = ifile;
  if (account(f, A_IPSL1) <= 0) {
    if (c.IERR >= 0) set_cd10(account_pos(f, A_IPSL1), {s, e});
    return;
  }
  const int64_t lb = block_length();
  const std::vector<int64_t> blocks = list_blocks(f);
  for (int64_t b : blocks) {
    const int64_t count = pair_count(b, lb);
    for (int64_t k = 1; k <= count; ++k) {
      if (cd10(b + 2 * k) == 0 && cd10(b + 2 * k + 1) == 0) {
        set_cd10(b + 2 * k, {s, e});
        return;
      }
    }
    if (2 * count + 4 <= lb) {
      set_cd10(b + 2 * count + 2, {s, e});
      set_cd10(b + 1, {count + 1});
      return;
    }
    if (c.IERR < 0) return;
  }
  // Every block is full: a new one joins the end of the list.
  const int64_t fresh = IACD03(ACCOUNTS, word32(lb));
  if (fresh <= 0) {
    // IACD03 has reported why; the area must not be lost silently.
    if (c.IERR >= 0) c.IERR = -1;
    return;
  }
  if (blocks.empty())
    set_account(f, A_IPRFI, fresh);
  else
    set_cd10(blocks.back(), {fresh});
  set_cd10(fresh, {0, 1, s, e});
}

void FRRE03(int32_t ifile) {
  if (DHSCOM.IERR < 0) return;
  const int64_t f = ifile;
  Pair best;
  for_each_pair(f, [&](const Pair& p) {
    if (p.start > best.start) best = p;
    return true;
  });
  if (DHSCOM.IERR < 0) return;
  if (best.start <= 0) {
    set_cd10(account_pos(f, A_IPSL1), {0, 0});
    return;
  }
  set_cd10(account_pos(f, A_IPSL1), {best.start, best.end});
  clear_pair(best, false);
}

void ALDP03(int32_t ifile) {
  DhsCom& c = DHSCOM;
  tw::dhs::put("(5X,A,I5)", {"Dump of allocation account of file", ifile});
  if (c.IERR < 0) {
    put_line("     Dump is prohibited by the error flag");
    return;
  }
  // A file number outside the table, or no CD-array 10, has no account.
  const bool known = ifile >= 1 && ifile <= c.NMDF && accounts_exist();
  if (!known || account(ifile, A_STATE) < 1) {
    put_line("     This is a Non-Allocation file");
    return;
  }
  int64_t w[11] = {};
  for (int k = 2; k <= 8; ++k) w[k] = account(ifile, k);
  tw::dhs::put("(5X,A,A,I12,A,I12,A,I12)",
               {"Main parameters:", " ISAV=", static_cast<long long>(w[A_ISAV]), " IPSL1=",
                static_cast<long long>(w[A_IPSL1]), " IPSL2=", static_cast<long long>(w[A_IPSL2])});
  tw::dhs::put("(5X,A,I12,A,I12)",
               {" IPL1 =", static_cast<long long>(w[A_IPL1]), " IPL2 =", static_cast<long long>(w[A_IPL2])});
  tw::dhs::put("(5X,A,I12,A,I12)",
               {" IPLU=", static_cast<long long>(w[A_IPLU]), " IPRFI=", static_cast<long long>(w[A_IPRFI])});
  put_line("     Internal free areas:   START      LENGTH    DISTANCE");
  int64_t total = 0;
  const int64_t current = w[A_IPSL2] - w[A_IPSL1];
  if (current > 0) {
    tw::dhs::put("(21X,2I12)", {static_cast<long long>(w[A_IPSL1]), static_cast<long long>(current)});
    total += current;
  }
  const int limit = c.IPSWAL > 2 ? INT32_MAX : DUMP_LINES;
  int lines = 0;
  int64_t empty = 0;
  int64_t counted = 0;
  int64_t previous_end = 0;
  for_each_pair(ifile, [&](const Pair& p) {
    ++counted;
    if (p.start <= 0) {
      ++empty;
      previous_end = 0;
      return true;
    }
    total += p.end - p.start;
    if (lines++ < limit)
      tw::dhs::put("(21X,3I12)", {static_cast<long long>(p.start), static_cast<long long>(p.end - p.start),
                                  static_cast<long long>(p.start - previous_end)});
    previous_end = p.end;
    return true;
  });
  tw::dhs::put("(5X,A,I12)", {"Internal free areas total length:", static_cast<long long>(total)});
  if (counted == 0)
    put_line("     Number of empty entries    None");
  else
    tw::dhs::put("(5X,A,I8)", {"Number of empty entries", static_cast<long long>(empty)});
}
