// MRES73: the copy of the current input results file into the current
// output results file, record by record from a sequential input, data group
// by data group from a library-kind one.  Every record goes through the
// readers (GREC73_R, GREM73_R for the rest of a long one) and the writers
// (PRES73, PREM73), so the copy is exactly what those routines read and
// write; a long record moves in parts of 1024 words.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dhs/dhs.h"
#include "fedb/direct_records.h"
#include "fedb/fedb.h"
#include "fedb/rescom.h"
#include "fedb/rfacom.h"
#include "fedb/rfccom.h"
#include "fedb/table_support.h"
#include "framework/text.h"

namespace {

using namespace tw::fedb;

constexpr int32_t END_OF_DATA = 7301;
constexpr int32_t END_OF_SUPERELEMENT = 7302;
constexpr int32_t END_OF_GROUP = 7303;
constexpr int32_t TRUNCATED = 7304;
constexpr int32_t WIDTH_24 = 7354;
constexpr int32_t IMPOSSIBLE = 7308;
/// Words of the copy's record array, and of a part of a long record.
constexpr int32_t RECORD_WORDS = 1028;
constexpr int32_t PART_WORDS = 1024;
/// The record size of an UNFORMATTED output.
constexpr int32_t OUTPUT_RECORD = 1024;

int32_t rounded(float v) { return static_cast<int32_t>(std::lround(v)); }

void copy_error(int32_t code) { tw::dhs::put("(A,I6)", {" *** ERROR RETURN FROM MRES73, ERROR FLAG =", code}); }

bool sequential(const std::string& kind) { return same_name(kind, "FORMATTED") || same_name(kind, "UNFORMATTED"); }

/// What one copy keeps between its records.
class Copy {
 public:
  Copy() : in_kind_(input_kind()), out_kind_(output_kind()) {}

  const std::string& in_kind() const { return in_kind_; }
  const std::string& out_kind() const { return out_kind_; }
  bool in_direct() const { return same_name(in_kind_, "TAVREK"); }
  bool out_direct() const { return same_name(out_kind_, "TAVREK"); }
  bool out_sequential() const { return sequential(out_kind_); }

  /// Puts a short record (IRECSIZE, FORMAT16, IEND); false after a failure.
  bool put_short(const char* name, std::vector<float> words, int32_t& ierr) {
    int32_t maxw = static_cast<int32_t>(words.size());
    int32_t st = 0;
    PRES73(name, maxw, words, maxw, st);
    if (st < 0) {
      ierr = st;
      copy_error(st);
      return false;
    }
    return true;
  }
  /// A sequential output writing wider than 16 columns goes back to 16.
  bool narrow(std::vector<float> words, int32_t& ierr) {
    if (!out_sequential() || RFACOM.IFLDW(RESCOM.IRESOU) <= 16) return true;
    if (!put_short("FORMAT16", std::move(words), ierr)) return false;
    RFACOM.IFLDW(RESCOM.IRESOU) = 16;
    return true;
  }

  /// Copies the next record (of data group NAME on a library-kind input,
  /// MAXW words read at a time).  Returns the read status that ends the
  /// caller's loop (7301, 7302, 7303), 0 to go on, or a negative failure
  /// (reported).
  int32_t next(std::string& name, int32_t maxw_read) {
    int32_t maxw = maxw_read, nw = 0, st = 0;
    GREC73_R(name, nw, record_, maxw, st);
    if (st == END_OF_DATA || st == END_OF_SUPERELEMENT || st == END_OF_GROUP) return st;
    if (st == WIDTH_24) {
      int32_t ierr = 0;
      return narrow({2.0F, 16.8F}, ierr) ? 0 : ierr;
    }
    if (st < 0) {
      copy_error(st);
      return st;
    }
    if (st != 0 && st != TRUNCATED && st != 7309 && st != 7331 && st != 7351 && st != 7352)
      return in_direct() ? END_OF_GROUP : 0;
    int32_t maxw_put = maxw_read, pst = 0;
    PRES73(name, nw, record_, maxw_put, pst);
    // 7305 (a table extended) and 7307 (a record of those references stands,
    // the first one is kept) let the copy go on; so does 7304, a record cut
    // by the read and so by the write, whose rest follows.
    if (pst < 0) {
      copy_error(pst);
      return pst;
    }
    if (st != TRUNCATED) return 0;
    // A record that was not written (one of those references exists) is
    // read to its end all the same, and its rest is not written over the
    // record that stands.
    return rest(name, nw, std::min(maxw, nw) + 1, pst == 7307);
  }

 private:
  int32_t rest(const std::string& name, int32_t nw, int32_t start, bool skip) {
    int32_t idgr = 0, nref = 0, type = 0, fst = 0;
    FPTB73(name, idgr, nref, type, fst);
    const std::array<int32_t, 3> refs = record_references(record_, nw, nref, type);
    const int32_t full = rounded(record_[0]);
    // On a sequential input an interface record's NW is its length so far.
    const bool so_far = !in_direct() && (type == 2 || type == 3 || type == 5);
    int32_t st = TRUNCATED;
    while (st == TRUNCATED) {
      int32_t pm = PART_WORDS, pnw = 0;
      GREM73_R(name, pnw, refs, nref, start, part_, pm, st);
      if (st < 0) {
        copy_error(st);
        return st;
      }
      const int32_t words = so_far ? pnw - (start - 1) : pnw;
      if (words <= 0) break;
      if (!skip) {
        const int32_t total = std::max(full, start + words - 1);
        // The library's record takes its whole length; a sequential file the
        // words still to come, this part's among them.
        const int32_t nwg = out_direct() ? total : total - start + 1;
        int32_t nrec = words, pst = 0;
        PREM73(name, nwg, refs, nref, start, part_, nrec, pst);
        if (pst < 0) {
          copy_error(pst);
          return pst;
        }
      }
      start += words;
    }
    return 0;
  }

  std::string in_kind_, out_kind_;
  std::vector<float> record_ = std::vector<float>(RECORD_WORDS, 0.0F);
  std::vector<float> part_ = std::vector<float>(PART_WORDS, 0.0F);
};

/// The records of the mode's data groups: 1 all but the hierarchy's, 2 only those, else all.
bool copied_in_mode(const std::string& name, int32_t mode) {
  const bool hierarchy = same_name(name, "HIERARCH") || same_name(name, "HSUPTRAN");
  return mode == 1 ? !hierarchy : mode == 2 ? hierarchy : true;
}

}  // namespace

void MRES73(int32_t iopt, int32_t& ierr) {
  ierr = 0;
  Copy copy;
  const int32_t iu = input_unit(), ou = output_unit();
  if (RESCOM.IPRSW > 2)
    tw::dhs::put("(A,I4,A,A,I4,A,A,I4)", {"     MRES73 opt", iopt, " from ", std::string(tw::trimmed(copy.in_kind())),
                                           iu, " to ", std::string(tw::trimmed(copy.out_kind())), ou});
  // One file on both sides is refused before anything is written or released.
  const bool same = iu == ou && ((copy.in_direct() && copy.out_direct()) ||
                                 (sequential(copy.in_kind()) && copy.out_sequential()));
  if (same) {
    ierr = IMPOSSIBLE;
    tw::dhs::put_line(" *** Impossible file type for operation.");
    tw::dhs::put("(A,A,A,I4)", {"     Input  file:", copy.in_kind(), " Unit", iu});
    tw::dhs::put("(A,A,A,I4)", {"     Output file:", copy.out_kind(), " Unit", ou});
    return copy_error(ierr);
  }
  if (same_name(copy.out_kind(), "UNFORMATTED")) {
    RESCOM.IRECSIZE(RESCOM.IRESOU) = OUTPUT_RECORD;
    if (!copy.put_short("IRECSIZE", {2.0F, static_cast<float>(OUTPUT_RECORD), 0.0F, 0.0F}, ierr)) return;
  }
  if (copy.out_direct() && iopt < 10) {
    int32_t st = 0;
    RSEL73(st);
    if (st < 0) {
      ierr = st;
      return copy_error(st);
    }
  }
  const int32_t mode = iopt % 10;
  if (copy.in_direct()) {
    for (int32_t d = 1; d <= RESCOM.NPTAB; ++d) {
      const PtabDescriptor& t = RESCOM.PTDESC(d);
      std::string name = RFCCOM.CPTNAM(d);
      if (t.IFTAB != iu || same_name(name, "") || !copied_in_mode(name, mode)) continue;
      if (!copy.narrow({16.8F}, ierr)) return;
      if (t.NWTAB == 0) continue;
      int32_t st = 0;
      if (t.NWALL < 0) PTCL73(name, st);
      RWND73(name, 0, st);
      int32_t code = t.NRTAB;
      if (same_name(name, "RVNODDIS") && code < 100) code += 100;
      const int32_t nref = nref_of(code), type = type_of(code);
      if (copy.out_direct() || nref == 0 || nref >= 2 || type == 4 || precision_of(code) == 2) {
        const int32_t ext[3] = {t.NWTAB, t.NWTAB2, t.NWTAB3};
        PTAB73(name, ext, code, st);
        if (st < 0) {
          ierr = st;
          return copy_error(st);
        }
      }
      const int32_t maxw = type >= 2 && type <= 5 ? 1025 : RECORD_WORDS;
      for (;;) {
        const int32_t st2 = copy.next(name, maxw);
        if (st2 < 0) {
          ierr = st2;
          return;
        }
        if (st2 == END_OF_GROUP) break;
      }
    }
  } else {
    for (;;) {
      std::string name(LDGNAM, ' ');
      const int32_t st = copy.next(name, RECORD_WORDS);
      if (st < 0) {
        ierr = st;
        return;
      }
      if (st == END_OF_DATA || st == END_OF_SUPERELEMENT) {
        ierr = st;
        break;
      }
    }
  }
  if (!copy.out_sequential()) return;
  // IEND is read in 16 columns: a last group written wider goes back first.
  if (!copy.narrow({16.8F}, ierr)) return;
  copy.put_short("IEND", {1.0F, 0.0F, 0.0F, 0.0F}, ierr);
}
