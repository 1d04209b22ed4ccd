// Superelements of a library-kind results file.
//
// GESLST lists the level-1 superelements of the HIERARCH tree below one,
// depth first, on the integer stack STKCOM.  PSEL73 saves the pointer tables
// of the output file under a superelement reference: their header
// addresses go into a key table "PTAB" (word 0 the reference), and a
// "RESULTS" record of the file's header-record chain binds the reference to
// the key table's header.  CSEL73 restores the tables saved under a
// reference from that key table.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "dhs/header_chain.h"
#include "fedb/fedb.h"
#include "fedb/rescom.h"
#include "fedb/rfacom.h"
#include "fedb/rfccom.h"
#include "fedb/stkcom.h"
#include "fedb/table_support.h"
#include "framework/messag.h"
#include "framework/text.h"

namespace {

using namespace tw::fedb;

// Record words are floats, so numbers kept in them are rounded to the nearest integer. A plain
// cast would truncate, turning 2.9999 into 2 instead of 3.
int32_t rounded(float v) { return static_cast<int32_t>(std::lround(v)); }

/// The stack's failure: its line at message level 2, then the run ends as a
/// system error of ROUTINE.
[[noreturn]] void stack_failure(const char* routine, const char* line, int32_t flag) {
  MSGPUT(line);
  MSGINT(flag);
  MSGUSE(2);
  MSGSYS(routine);
}

/// The three words of an 8-character name as packed text.
std::array<int32_t, 3> packed_name(std::string_view name) {
  std::array<int32_t, 3> w{0, 0, 0};
  std::string t = tw::padded(name, LDGNAM);
  int32_t nchar = 0, nwords = 0;
  // The last argument chooses the direction: 1 packs text into words here, 2 unpacks words into
  // text in unpacked_name.
  PKTX73(t, nchar, w, nwords, 1);
  return w;
}
/// The name packed in the three words W; blank for an invalid header.
std::string unpacked_name(std::span<int32_t> w) {
  std::string t(LDGNAM, ' ');
  int32_t nchar = 0, nwords = 0;
  PKTX73(t, nchar, w, nwords, 2);
  return t;
}

// Success is judged by DHSCOM.IERR after the call, and a negative value means failure. The flag is
// left standing, so callers either hand it to dhs_refusal or reset it themselves. The address
// comes in 64 bits so that sums such as keytab + d do not overflow, but it is narrowed to 32 bits
// for the call.
bool read_words(int32_t ifile, int64_t ip, int32_t n, int32_t* w) {
  int32_t p = static_cast<int32_t>(ip);
  MARI02(ifile, p, n, w);
  return DHSCOM.IERR >= 0;
}
bool write_words(int32_t ifile, int64_t ip, std::span<const int32_t> w) {
  int32_t p = static_cast<int32_t>(ip);
  MAWI02(ifile, p, static_cast<int32_t>(w.size()), w.data());
  return DHSCOM.IERR >= 0;
}

/// A chain record of five counted words: the packed NAME, count 5, A, B, C, D.
std::array<int32_t, 8> chain_record(std::string_view name, int32_t a, int32_t b, int32_t c, int32_t d) {
  // The count 5 includes the count word itself and the four data words, so a record takes 3 + 5 =
  // 8 words. PSEL73 relies on this when it places IEND eight words after RESULTS.
  const std::array<int32_t, 3> n = packed_name(name);
  return {n[0], n[1], n[2], 5, a, b, c, d};
}

}  // namespace

void IPRSET() { STKCOM.NSTK = 0; }

// The count is checked before it is raised, so entry MXSTK is the last that can be stored. Flag -1
// reports a negative count, -2 a full stack. Neither case returns to the caller.
void IPUSH(int32_t ival) {
  StkCom& s = STKCOM;
  if (s.NSTK < 0) stack_failure("IPUSH", "ERROR RETURN FROM IPUSH, ERROR FLAG= $$$$$", -1);
  if (s.NSTK >= MXSTK) stack_failure("IPUSH", "ERROR RETURN FROM IPUSH, ERROR FLAG= $$$$$", -2);
  s.ISTK(++s.NSTK) = ival;
}

bool IPEMPT() { return STKCOM.NSTK <= 0; }

// Values come back in reverse order of pushing. Whoever pushes a pair must pop its members the
// other way round, as GESLST does with place and superelement.
void IPOP(int32_t& ival) {
  StkCom& s = STKCOM;
  if (s.NSTK < 1) stack_failure("IPOP", "ERROR RETURN FROM IPOP, ERROR FLAG= $$$$$ ", -1);
  if (s.NSTK > MXSTK) stack_failure("IPOP", "ERROR RETURN FROM IPOP, ERROR FLAG= $$$$$ ", -2);
  ival = s.ISTK(s.NSTK--);
}

// The walk keeps one record in memory and remembers the way back on the stack, so any stack
// content of the caller is lost. N counts what was found and may exceed the size of LIST, so
// compare the two before reading LIST. A superelement reached by two paths is listed twice. A
// nonzero status from GNRC73 gives N = 0 with IERR still 0.
void GESLST(int32_t isel, std::span<int32_t> list, int32_t& n, int32_t& ierr) {
  n = 0;
  ierr = 0;
  int32_t nrec = 0, niref = 0, st = 0;
  std::array<int32_t, 3> mx{0, 0, 0};
  GNRC73("HIERARCH", nrec, mx, niref, st);
  if (st != 0) return;
  // With at most one hierarchy record there is no tree to walk: superelement 1 stands for the
  // whole model and ISEL is not looked at.
  if (nrec <= 1) {
    n = nrec;
    if (!list.empty()) list[0] = 1;
    return;
  }
  // Every level-1 superelement found is counted; as many as LIST holds are stored.
  auto add = [&](int32_t c) {
    if (n < static_cast<int32_t>(list.size())) list[static_cast<std::size_t>(n)] = c;
    ++n;
  };
  std::vector<float> rec(1000, 0.0F);
  int32_t nw = 0;
  // Each call overwrites REC and NW, so the parent's record is gone once a child has been read. On
  // failure N goes back to 0, which discards the part of the list already counted.
  auto read = [&](int32_t c) {
    int32_t maxw = 1000, rst = 0;
    const int32_t iref[1] = {c};
    GRES73("HIERARCH", nw, iref, 1, rec, maxw, rst);
    if (rst != 0) {
      MSGPUT("ERROR RETURN FROM GESLST, IHA = $$$$$$$ ");
      MSGINT(c);
      MSGUSE(2);
      n = 0;
      ierr = rst;
      return false;
    }
    return true;
  };
  // K counts from 0. Words beyond the record's length read as 0, so a short record behaves as one
  // with no places below it.
  auto field = [&](int32_t k) { return k + 1 <= nw ? rounded(rec[static_cast<std::size_t>(k)]) : 0; };
  IPRSET();
  int32_t c = isel;
  if (!read(c)) return;
  // The starting superelement is tested too, so a level-1 ISEL appears in its own list.
  if (field(5) == 1) add(c);
  int32_t p = 1;
  for (;;) {
    // Word 8 holds the number of places and words 9 onward the superelement at each place, 0 for
    // an empty one. Example: superelement 10 with places 11, 0, 12 goes down to 11 at P = 1, comes
    // back, skips P = 2 and goes down to 12 at P = 3.
    const int32_t places = field(8);
    bool down = false;
    for (; p <= places; ++p) {
      const int32_t sub = field(8 + p);
      if (sub == 0) continue;
      // The place goes on first and the superelement second. Two entries a level let the 200-entry
      // stack hold 100 levels; one deeper ends the run in IPUSH.
      IPUSH(p);
      IPUSH(c);
      c = sub;
      if (!read(c)) return;
      if (field(5) == 1) add(c);
      p = 1;
      down = true;
      break;
    }
    if (down) continue;
    if (IPEMPT()) return;
    IPOP(c);
    IPOP(p);
    // The parent's record must be read again because REC still holds the child's. P is then
    // raised, since the popped place is the one just finished; without that the walk would go down
    // into the same child forever.
    if (!read(c)) return;
    ++p;
  }
}

namespace {

void psel_error(int32_t code) { tw::dhs::put("(A,I6)", {" *** ERROR RETURN FROM PSEL73, ERROR FLAG =", code}); }
void csel_error(int32_t code) { tw::dhs::put("(A,I6)", {" *** ERROR RETURN FROM CSEL73, ERROR FLAG =", code}); }

/// The descriptor of NAME for reading (0 none).
int32_t table_of(std::string_view name) {
  int32_t idgr = 0, nref = 0, type = 0, st = 0;
  FPTB73(name, idgr, nref, type, st);
  return idgr > 0 ? descriptor_of(idgr) : 0;
}

/// Releases descriptor D: its name blanked, its words cleared, the count
/// lowered while the highest is free.
void release_descriptor(int32_t d) {
  // A descriptor in the middle stays as a hole, so the indices of the others do not shift. Only
  // free descriptors at the top lower NPTAB. Callers can therefore release while looping downward
  // over the table.
  RFCCOM.CPTNAM(d) = std::string(LDGNAM, ' ');
  RESCOM.PTDESC(d) = PtabDescriptor{};
  while (RESCOM.NPTAB > 0 && same_name(RFCCOM.CPTNAM(RESCOM.NPTAB), "") && RESCOM.PTDESC(RESCOM.NPTAB).IFTAB == 0)
    --RESCOM.NPTAB;
}

}  // namespace

// A negative IERR is a failure, and 7342 reports that an existing reference was given a new key
// table. Outputs of another kind return at once with IERR 0. The order matters: the key table is
// made and filled before the chain record names it.
void PSEL73(int32_t isel, int32_t& ierr) {
  ierr = 0;
  if (!same_name(output_kind(), "TAVREK")) return;
  ResCom& r = RESCOM;
  const int32_t ifile = output_unit();
  const int32_t slot = r.IRESOU;
  // CSEL73 takes 0 as a request for the first RESULTS record it meets, so a set saved under 0
  // cannot be asked for by number. This is a warning and the save goes on.
  if (isel == 0) {
    tw::dhs::put("(A,I4,A)", {"  ** Superelement reference", isel, " should not be used."});
    tw::dhs::put_line("     it may not be uniquely restored.");
  }
  // The key table: one slot per table open now.
  const int32_t slots = r.NPTAB;
  const int32_t ext[3] = {std::max(slots, 1), 0, 0};
  int32_t st = 0;
  PTAB73("PTAB", ext, 1, st);
  if (st < 0) {
    ierr = st;
    return psel_error(ierr);
  }
  const int32_t dk = table_of("PTAB");
  if (dk == 0) {
    ierr = -7314;
    tw::dhs::put_line("     Error writing to pointer table.");
    return psel_error(ierr);
  }
  // A negative NWALL marks a table still held in scratch. It is closed before its header and table
  // addresses are copied below.
  if (r.PTDESC(dk).NWALL < 0) PTCL73("PTAB", st);
  PtabDescriptor& key = r.PTDESC(dk);
  const int32_t keyhd = key.IHTAB;
  const int32_t keytab = key.IPTAB;
  RFACOM.IKEYHD(slot) = keyhd;
  const int32_t head[1] = {isel}, count[1] = {ext[0]};
  // Word 0 of the key table receives the reference. The word two before it receives the slot
  // count: when the table directly follows its eight-word header, that is header word 6, from
  // which CSEL73 takes the number of slots.
  if (!write_words(ifile, keytab, head) || !write_words(ifile, keytab - 2, count)) {
    ierr = dhs_refusal(-7314);
    if (ierr == -7314) tw::dhs::put_line("     Error writing to pointer table.");
    return psel_error(ierr);
  }
  for (int32_t d = r.NPTAB; d >= 1; --d) {
    PtabDescriptor& t = r.PTDESC(d);
    const std::string name = RFCCOM.CPTNAM(d);
    int32_t value = 0;
    if (d == dk) {
      // The key table itself keeps no slot (it has none of its own).
      RFCCOM.CPTNAM(d) = std::string(LDGNAM, ' ');
      // The blanked name keeps the key table from being found by name. Its IFTAB is cleared at the
      // end of the routine, and the two together make the descriptor count as free.
      if (d == r.NPTAB) --r.NPTAB;
      continue;
    }
    // Tables of another file, and those already bound to a different reference, are left alone and
    // get 0 in their slot. Unbound tables (ISTAB 0) become bound to ISEL here.
    if (t.IFTAB == ifile && !same_name(name, "") && (t.ISTAB == 0 || t.ISTAB == isel)) {
      t.ISTAB = isel;
      // Closing and header writing come before IHTAB is read, so that the slot receives the header
      // address as it stands after both steps.
      if (t.NWALL < 0) PTCL73(name, st);
      const int32_t nref = nref_of(t.NRTAB);
      PHED73(name, idgr_of(d), nref, st);
      if (st < 0) {
        ierr = st;
        return psel_error(ierr);
      }
      if (t.IFTAB <= 0 || t.IPTAB <= 2) {
        tw::dhs::put_line("     Error writing to pointer table.IDGR: " + name);
        tw::dhs::put("(A,I4,A,I12,A,I12)", {" FILE:", t.IFTAB, " POINTER:", t.IPTAB, " SIZE:",
                                            static_cast<int32_t>(table_entries(t))});
      } else {
        value = t.IHTAB;
        // The table remembers the address of its slot, so that write_key_slot can later update the
        // header address there. With KEYTAB 5000, descriptor 3 owns word 5003.
        t.IKTAB = keytab + d;
        if (r.IPRSW > 2)
          tw::dhs::put("(A,A,A,A,I4,A,I4,A,I10)", {"     PSEL73, Data group header saved,", " IDGR: ", name, " NREF:",
                                                   nref, " IND:", idgr_of(d), " NWALL:", t.NWALL});
      }
    }
    // Slots beyond the key table's extent belong to tables made after it.
    if (d > ext[0]) continue;
    const int32_t v[1] = {value};
    // A slot is written even when VALUE is 0, which tells CSEL73 that there is nothing to restore
    // for it.
    if (!write_words(ifile, int64_t{keytab} + d, v)) {
      ierr = dhs_refusal(-7314);
      if (ierr == -7314) tw::dhs::put_line("     Error writing to pointer table.");
      return psel_error(ierr);
    }
  }
  // The header-record chain: the reference's RESULTS record, or a new one before IEND.
  tw::dhs::ChainWalk walk(ifile);
  int32_t area_size = tw::dhs::CHAIN_AREA, area_end = tw::dhs::CHAIN_AREA;
  for (;;) {
    if (!walk.next()) {
      if (walk.exhausted()) {
        ierr = -7344;
        tw::dhs::put_line("     Impossible to update file key table.");
      } else {
        ierr = -7324;
        tw::dhs::put_line("     Error reading pointer table.");
      }
      // The error has been turned into IERR, so the data handling system's own flag is cleared and
      // does not carry over into later calls.
      DHSCOM.IERR = 0;
      return psel_error(ierr);
    }
    const tw::dhs::ChainRecord& rec = walk.record();
    if (rec.is("ALLOCATE")) {
      int32_t w7 = 0;
      // The file's own allocation size decides how large a new chain area will be. If the word
      // cannot be read or is 1 or less, the default CHAIN_AREA stays.
      if (read_words(ifile, rec.data_at(1) + 6, 1, &w7) && w7 - 1 > 0) area_size = w7 - 1;
      walk.pass_over();
    } else if (rec.is("IEXT")) {
      int32_t len = 0;
      read_words(ifile, rec.data_at(1) + 2, 1, &len);
      const int32_t at = walk.version() >= 2 ? rec.data(1) : rec.data(2);
      // AREA_END is the last word of the area now being walked. An extension at 5001 with 500
      // words ends at 5500. It has to follow each extension, because the room for new records is
      // measured against it.
      area_end = at + len - 1;
      walk.follow_extension();
    } else if (rec.is("RESULTS") && rec.data(1) == isel) {
      const int32_t old = rec.data(2);
      const int32_t v[1] = {keyhd};
      // An existing reference keeps its chain record; just the header address in it is replaced,
      // so the chain does not grow when a reference is saved again.
      if (!write_words(ifile, rec.data_at(2), v)) {
        ierr = dhs_refusal(-7315);
        if (ierr == -7315) tw::dhs::put_line("     Error writing to addressable results file.CTEXT: RESULTS " +
                                             tw::fmt::line("(A,I4)", {" FILE:", ifile}));
        return psel_error(ierr);
      }
      ierr = 7342;
      // The new address is flushed before the old key table is released, so the record no longer
      // names the old area when that area becomes free for reuse.
      FLSH02(ifile);
      // The key table saved before goes back to the file's free area.
      std::array<int32_t, 8> oldhd{};
      // The old header must still carry the name PTAB before anything is released. The size is 3
      // name words, the counted words, word 0 and the slots: a count of 5 with 12 slots gives 3 +
      // 5 + 1 + 12 = 21 words.
      if (old > 0 && read_words(ifile, old, 8, oldhd.data()) &&
          same_name(unpacked_name(std::span<int32_t>(oldhd.data(), 3)), "PTAB"))
        REMI03(ifile, old, 3 + oldhd[3] + 1 + std::max(oldhd[7], 0));
      if (r.IPRSW > 1)
        tw::dhs::put("(A,A,A,A,I8)", {"     Superelement reference already exists, ", "IDGR: ", std::string("PTAB    "),
                                      " IREF:", isel});
      break;
    } else if (rec.is("IEND")) {
      int32_t at = rec.at;
      const std::array<int32_t, 8> results = chain_record("RESULTS", isel, keyhd, 0, 0);
      const std::array<int32_t, 8> iend = chain_record("IEND", 0, 0, 0, 0);
      // RESULTS and the new IEND need 16 words, AT to AT + 15. With AREA_END 100 they still fit at
      // 85, but at 86 a new area is allocated.
      if (int64_t{at} + 15 > area_end) {
        int32_t f = ifile;
        const int32_t ext_at = IAMS03(f, area_size);
        if (DHSCOM.IERR < 0) {
          ierr = dhs_refusal(-7318);
          if (ierr == -7318) tw::dhs::put_line("     Error in allocation of result file record.");
          return psel_error(ierr);
        }
        if (ext_at > 2147483640) tw::dhs::put("(A,I15)", {"     Large extension pointer", ext_at});
        // The place of the address and size words depends on the file's version. The walk above
        // reads the same layouts, so both must be changed together.
        const std::array<int32_t, 8> iext = walk.version() >= 2 ? chain_record("IEXT", ext_at, ext_at, area_size, area_size)
                                                                 : chain_record("IEXT", 0, ext_at, area_size, 0);
        // IEXT takes over the eight words of the old IEND and therefore needs no extra room. The
        // new records then start the extension. A failed write sets AT to -1, which leads into the
        // common error exit below.
        if (!write_words(ifile, at, iext)) at = -1;
        else at = ext_at;
      }
      // RESULTS overwrites the old IEND, or starts the new area, and a new IEND follows it so that
      // the chain still has an end mark.
      if (at < 0 || !write_words(ifile, at, results) || !write_words(ifile, int64_t{at} + 8, iend)) {
        ierr = dhs_refusal(-7315);
        if (ierr == -7315)
          tw::dhs::put_line("     Error writing to addressable results file.CTEXT: RESULTS " +
                            tw::fmt::line("(A,I4)", {" FILE:", ifile}));
        return psel_error(ierr);
      }
      FLSH02(ifile);
      break;
    } else {
      walk.pass_over();
    }
  }
  // The key table stays on the file, out of the open tables.
  key.IFTAB = 0;
  key.IPTAB = 0;
  RFACOM.ISUPEL(slot) = isel;
}

// ISEL 0 takes the first saved set and comes back as that set's reference. The input's open tables
// are released before the search, so they are gone even when the reference is not found. Negative
// IERR values are failures; 7345 means reference not found, 7337 that at least one damaged table
// was left out.
void CSEL73(int32_t& isel, int32_t& ierr) {
  ierr = 0;
  if (!same_name(input_kind(), "TAVREK")) return;
  ResCom& r = RESCOM;
  const int32_t ifile = input_unit();
  const int32_t slot = r.IRESIN;
  RFACOM.ISUPEL(slot) = -1;
  // The input's tables go, but for those of the hierarchy.
  for (int32_t d = r.NPTAB; d >= 1; --d) {
    PtabDescriptor& t = r.PTDESC(d);
    const std::string& name = RFCCOM.CPTNAM(d);
    if (t.IFTAB != ifile || same_name(name, "HIERARCH") || same_name(name, "HSUPTRAN") ||
        same_name(name, "HSUPSTAT"))
      continue;
    // A positive IATAB means the table occupies memory. A scratch table (negative NWALL) goes back
    // through give_back_scratch; otherwise the array is released with one word more than its
    // entries, for word 0.
    if (t.IATAB > 0) {
      if (t.NWALL < 0) give_back_scratch(t.IATAB);
      else RECD03(t.IATAB, t.IPTAB, static_cast<int32_t>(table_entries(t) + 1));
    }
    release_descriptor(d);
  }
  r.IRDCAC = 0;
  r.IWRCAC = 0;
  // The key table's header, from the chain.
  tw::dhs::ChainWalk walk(ifile);
  int32_t keyhd = 0;
  auto at_line = [&](int32_t p) { tw::dhs::put("(A,I4,A,I12)", {"     File:", ifile, " Pointer:", p}); };
  while (keyhd == 0) {
    if (!walk.next()) {
      if (walk.exhausted()) {
        ierr = -7346;
        tw::dhs::put("(A,I8)", {"     Superelement result data not found. IREF:", isel});
        const tw::dhs::ChainRecord& rec = walk.record();
        tw::dhs::put("(A,A,A,5I10)", {"     CSEL73, Text: ", rec.name, " Record:", rec.words[1], rec.words[2],
                                      rec.count, rec.data(1), rec.data(2)});
      } else {
        ierr = -7325;
        tw::dhs::put_line("     Error reading addressable result file.");
        at_line(static_cast<int32_t>(walk.record().at));
      }
      DHSCOM.IERR = 0;
      return csel_error(ierr);
    }
    const tw::dhs::ChainRecord& rec = walk.record();
    if (r.IPRSW > 4) tw::dhs::put_line("     CSEL73, Text: " + rec.name);
    if (rec.is("IEXT")) {
      walk.follow_extension();
    } else if (rec.is("RESULTS") && (isel == 0 || rec.data(1) == isel)) {
      // From here on ISEL holds the real reference, which the restored descriptors receive in
      // ISTAB.
      if (isel == 0) isel = rec.data(1);
      keyhd = walk.version() >= 2 ? rec.data(1) : rec.data(2);
    } else if (rec.is("IEND")) {
      // Reaching IEND is a normal end of the search, so the code is positive and no error line is
      // printed.
      ierr = 7345;
      if (r.IPRSW > 0) tw::dhs::put("(A,I8)", {"     Specified Reference not found. IREF:", isel});
      DHSCOM.IERR = 0;
      return;
    } else {
      walk.pass_over();
    }
  }
  RFACOM.IKEYHD(slot) = keyhd;
  // A header read from the file: its name, count, code, IPTAB and up to six extent words.
  struct Header {
    std::array<int32_t, 12> w{};
    std::string name;
  };
  auto read_header = [&](int32_t at, Header& h) {
    // The first six words contain the count, which tells how many remain. Counts 5, 7 and 9 leave
    // 2, 4 and 6 words, so a header takes 8, 10 or 12. The range test keeps the second read within
    // the 12 words of W; other counts are left for the caller to reject.
    if (!read_words(ifile, at, 6, h.w.data())) return false;
    const int32_t cnt = h.w[3];
    if (cnt >= 5 && cnt <= 9 && !read_words(ifile, int64_t{at} + 6, cnt - 3, h.w.data() + 6)) return false;
    h.name = unpacked_name(std::span<int32_t>(h.w.data(), 3));
    return true;
  };
  auto damaged = [&](int32_t at, const Header& h) {
    tw::dhs::put_line(" *** Pointer table header is empty or destroyed.");
    tw::dhs::put("(A,I4,A,I12,A,A)", {"     File:", ifile, " Pointer:", at, " Text:", h.name});
    tw::dhs::put("(A,6I10)", {"     Header:", h.w[0], h.w[1], h.w[2], h.w[3], h.w[4], h.w[5]});
  };
  auto read_failed = [&](int32_t p) {
    ierr = -7324;
    tw::dhs::put_line("     Error reading pointer table.");
    at_line(p);
    DHSCOM.IERR = 0;
    csel_error(ierr);
  };
  Header kh;
  if (!read_header(keyhd, kh)) return read_failed(keyhd);
  // Without a valid key table nothing can be restored, so this is a failure (-7337). A damaged
  // header of a single table further down gives the positive 7337 and the loop goes on.
  if (!same_name(kh.name, "PTAB") || kh.w[3] != 5) {
    ierr = -7337;
    damaged(keyhd, kh);
    return csel_error(ierr);
  }
  const int32_t keytab = kh.w[5];
  // The remainder limits the slots read to 8191. Reading starts one word after KEYTAB, since word
  // 0 holds the reference.
  const int32_t nslots = kh.w[6] % 8192;
  std::vector<int32_t> slots(static_cast<std::size_t>(std::max(nslots, 0)), 0);
  if (nslots > 0 && !read_words(ifile, int64_t{keytab} + 1, nslots, slots.data())) return read_failed(keytab + 1);
  for (int32_t k = 1; k <= nslots; ++k) {
    const int32_t at = slots[static_cast<std::size_t>(k - 1)];
    if (at <= 0) continue;
    Header h;
    if (!read_header(at, h)) return read_failed(at);
    const int32_t cnt = h.w[3];
    if (same_name(h.name, "") || (cnt != 5 && cnt != 7 && cnt != 9)) {
      ierr = 7337;
      damaged(at, h);
      continue;
    }
    if (r.NPTAB >= MXPTAB) {
      ierr = -7334;
      tw::dhs::put_line("     Maximum number of Pointer tables exceeded.");
      return csel_error(ierr);
    }
    // Restored tables are appended after those kept, so descriptor D and slot K usually differ.
    // IKTAB must therefore be built from K, the position on the file.
    const int32_t d = ++r.NPTAB;
    PtabDescriptor& t = r.PTDESC(d);
    t = PtabDescriptor{};
    RFCCOM.CPTNAM(d) = h.name;
    t.IFTAB = ifile;
    t.IHTAB = at;
    t.NRTAB = h.w[4];
    t.IPTAB = h.w[5];
    t.ITMODE = r.ITRORD;
    t.IKTAB = keytab + k;
    t.ISTAB = isel;
    const int32_t nref = nref_of(t.NRTAB);
    if (cnt == 5) {
      const int32_t used = h.w[6], all = h.w[7];
      if (nref == 2) {
        // Two extents share one word, the second in the last five digits: 1200034 gives 12 and 34.
        t.NWTAB = used / 100000, t.NWTAB2 = used % 100000;
        t.NWALL = all / 100000, t.NWALL2 = all % 100000;
      } else if (nref == 3) {
        // Three extents share one word, with three digits each for the second and third: 12034005
        // gives 12, 34 and 5.
        t.NWTAB = used / 1000000, t.NWTAB2 = used / 1000 % 1000, t.NWTAB3 = used % 1000;
        t.NWALL = all / 1000000, t.NWALL2 = all / 1000 % 1000, t.NWALL3 = all % 1000;
      } else {
        t.NWTAB = used;
        t.NWALL = all;
      }
      if (nref >= 2 && r.IPRSW > 0) tw::dhs::put_line("     Pointer table header " + h.name + " expanded in memory.");
    } else {
      // Expanded headers hold the extents as pairs, used then allocated, one pair for each
      // reference. Count 9 adds the third pair.
      t.NWTAB = h.w[6], t.NWALL = h.w[7], t.NWTAB2 = h.w[8], t.NWALL2 = h.w[9];
      if (cnt == 9) t.NWTAB3 = h.w[10], t.NWALL3 = h.w[11];
      if (r.IPRSW > 2) tw::dhs::put_line("     Expanded pointer table header " + h.name + " read from file.");
    }
    if (r.IPRSW > 2)
      tw::dhs::put("(A,A,4I10)", {"     CSEL73, Data group restored, IDGR: ", h.name, idgr_of(d), t.NRTAB, t.NWTAB,
                                  t.NWALL});
  }
}
