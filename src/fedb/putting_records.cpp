// The record writers of a library-kind results file: PRES73 puts a record
// (or the first part of a long one) into its data group, PREM73 a further
// part.  A record is stored as its internal words, the count first, at its
// record address; the group's pointer table holds the address.
//
// A precision-2 group stores each value as a double: the single-precision
// record is widened in a work copy and takes two words per value on the
// MD-file.  A record of a type-5 group is preceded by its link, the address
// of the next record with the same references (0 ends the chain).
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "fedb/direct_records.h"
#include "fedb/fedb.h"
#include "fedb/rescom.h"
#include "fedb/rfccom.h"
#include "fedb/sequential_writers.h"
#include "fedb/table_support.h"
#include "framework/text.h"

namespace {

using namespace tw::fedb;

// The record carries its own count as a float in its first word, so the count is rounded to the
// nearest integer; plain truncation would turn 11.9999 into 11.
int32_t rounded(float v) { return static_cast<int32_t>(std::lround(v)); }

std::string refs_text(const std::array<int32_t, 3>& r, int32_t n) {
  std::string s;
  for (int32_t k = 0; k < n && k < 3; ++k) s += tw::fmt::line("(I8)", {r[static_cast<std::size_t>(k)]});
  return s;
}

/// Writes N values of V at word address A: as single words, or widened to
/// doubles (two words each) for precision 2.
void write_values(int32_t ifile, int32_t a, const float* v, int32_t n, int32_t prec) {
  int32_t p = a;
  if (prec == 1) return MAWS02(ifile, p, n, v);
  std::vector<double> wide(v, v + n);
  // N counts values, not words: five values of precision 2 go out as ten words.
  MAWS02(ifile, p, 2 * n, wide.data());
}

/// Allocates NW words on IFILE; 0 on a refusal.
int32_t allocate(int32_t ifile, int64_t nw) {
  int32_t f = ifile;
  const int32_t a = IAMS03(f, static_cast<int32_t>(nw));
  // A refusal shows in DHSCOM.IERR, not in the address. Turning it into 0 lets callers test one
  // value, since 0 also stands for "no record" in the pointer table.
  return DHSCOM.IERR < 0 ? 0 : a;
}

/// The last link of the chain that begins at record A: the position of the
/// word before its last record.  0 when a link cannot be read or is unsound.
int32_t chain_end(int32_t ifile, int32_t a, int32_t m) {
  // CUR is the address of a record's first word and its link lies M words before it. With M = 1
  // and A = 101, word 100 holding 201 leads to the record at 201; if word 200 holds 0, the result
  // is 200.
  int32_t cur = a;
  // The step limit ends the walk when damaged links form a loop; the result is then 0, as for an
  // unreadable link.
  for (int32_t steps = 0; steps < 100000000; ++steps) {
    int32_t p = cur - m, link = 0;
    MARI02(ifile, p, 1, &link);
    if (DHSCOM.IERR < 0 || link < 0) return 0;
    if (link == 0) return cur - m;
    cur = link;
  }
  return 0;
}

// What the messages of PRES73 need to name a record. NREF and REFS stay zero until the group and
// its references are known, so an early error exit prints no references.
struct Pres {
  std::string name;
  int32_t nref = 0;
  std::array<int32_t, 3> refs{0, 0, 0};
};

/// The error exit of PRES73.
void pres_exit(const Pres& w, int32_t ierr) {
  // The caller has already set its own flag; this only reports it, next to the DHS flag of the
  // last file operation.
  tw::dhs::put("(A,2I6)", {" *** ERROR RETURN FROM PRES73, ERROR FLAG =", ierr, DHSCOM.IERR});
  if (RESCOM.IPRSW >= 0)
    tw::dhs::put("(A,A,I4,A)", {"     Pointer table error. IDGR:", w.name, w.nref, refs_text(w.refs, w.nref)});
}

// Reports a notice, not an error: the caller returns the positive code 7307 and leaves the stored
// record as it was.
void already_established(const Pres& w, int32_t idgr, const PtabDescriptor& t, int64_t pos, int32_t entry) {
  if (RESCOM.IPRSW < 0) return;
  tw::dhs::put("(A,A,I4,A)", {"     Record is already established. IDGR:", w.name, w.nref, refs_text(w.refs, w.nref)});
  tw::dhs::put("(20X,5I16)", {idgr, t.IATAB, t.IFTAB, static_cast<long long>(pos), entry});
}

}  // namespace

// Works in three steps: find the place in the pointer table, allocate an area and enter its
// address, then write the words handed over. Negative IERR values are errors; positive ones are
// notices, among them 7304 when more of the record is still to come through PREM73.
void PRES73(std::string_view name, int32_t nw, std::span<const float> record, int32_t& maxw, int32_t& ierr) {
  ierr = 0;
  Pres w;
  w.name = tw::padded(name, LDGNAM);
  if (!same_name(output_kind(), "TAVREK")) {
    if (same_name(output_kind(), "FORMATTED") || same_name(output_kind(), "UNFORMATTED")) {
      put_sequential(name, nw, record, maxw, ierr);
      if (ierr < 0) pres_exit(w, ierr);
      return;
    }
    ierr = -7308;
    tw::dhs::put_line("     Impossible file type.");
    return pres_exit(w, ierr);
  }
  int32_t idgr = 0, nref = 0, type = 0, st = 0;
  FPDG73(name, idgr, nref, type, st);
  // A group without a pointer table gets a temporary one on its first record. The first dimension
  // of -1 asks for that kind, and the group is looked up again afterwards because IDGR is still 0.
  if (idgr == 0) {
    if (st == 7331) {
      type = 0;
      nref = 1;
    }
    // The code combines type and number of references: type 1 with two references gives 2, type 4
    // with two gives 42, and type 5 gives 50 whatever NREF is.
    const int32_t icode = type <= 1 ? nref : type == 4 ? nref + 40 : 10 * type;
    const int32_t temporary[3] = {-1, 0, 0};
    int32_t pst = 0;
    PTAB73(name, temporary, icode, pst);
    if (pst < 0 || DHSCOM.IERR < 0) {
      ierr = pst < 0 ? pst : dhs_refusal(-7313);
      return pres_exit(w, ierr);
    }
    FPDG73(name, idgr, nref, type, st);
    if (idgr == 0) {
      ierr = -7312;
      return pres_exit(w, ierr);
    }
  }
  w.nref = nref;
  const int32_t d = descriptor_of(idgr);
  // T refers to the shared descriptor, so the extents and current positions set below remain after
  // the return, and PREM73 relies on them to find the record again.
  PtabDescriptor& t = RESCOM.PTDESC(d);
  const int32_t prec = precision_of(t.NRTAB);
  // A negative first word means there is nothing to store. The call ends with IERR 0, though the
  // pointer table may have been created just above.
  if (nref >= 1 && record[0] < 0.0F) return;
  w.refs = record_references(record, nw, nref, type);
  if (RESCOM.IPRSW > 3) tw::dhs::put_line("     PRES73, IDGR: " + w.name + refs_text(w.refs, nref));
  // References count from 1 and are used directly as table positions, so zero or less must be
  // stopped before any position is computed.
  for (int32_t k = 0; k < nref; ++k) {
    if (w.refs[static_cast<std::size_t>(k)] < 1) {
      ierr = -7336;
      tw::dhs::put("(A,A,A,I4,A,A)",
                   {"     Reference is zero or negative. IDGR:", w.name, "  NREF:", nref, "  IREF:", refs_text(w.refs, nref)});
      return pres_exit(w, ierr);
    }
  }
  const int32_t nwr = rounded(record[0]);
  auto corrupted = [&]() {
    ierr = -7337;
    corrupted_lines("     Pointer table is empty or corrupted, IDGR:", w.name, t);
    pres_exit(w, ierr);
  };
  // NWALL is -1 for a temporary table and zero or more for one with fixed dimensions. A fixed
  // table of a group with references must not have a core array, so a nonzero IATAB there counts
  // as damage.
  if (t.NWALL < -1 || (t.IATAB != 0 && t.NWALL >= 0 && nref >= 1)) return corrupted();
  const bool temporary = t.NWALL == -1;
  // Enlarges a fixed table to the dimensions EXT. On failure it has already set IERR and printed
  // the error exit, so callers just return; on success it leaves the notice 7305, which is kept
  // for the end of the call.
  auto extend = [&](std::array<int32_t, 3> ext) {
    int32_t pst = 0;
    PTAB73(name, ext, t.NRTAB, pst);
    if (pst < 0) {
      ierr = pst;
      pres_exit(w, ierr);
      return false;
    }
    ierr = 7305;
    if (RESCOM.IPRSW > 0) tw::dhs::put("(A,A,I4)", {"     Pointer table extended.", w.name, nref});
    return true;
  };
  // 1. The position of the record's entry.
  int64_t pos = 0;
  bool empty = false;
  int32_t entry = 0;
  bool raised = false;
  if (nref <= 1) {
    // Without references the record takes the next free position: with NWTAB = 4 it becomes entry
    // 5.
    const int32_t r = nref == 0 ? t.NWTAB + 1 : w.refs[0];
    if (nref == 0 && t.NWALL == 0) return corrupted();
    if (temporary) {
      if (r > t.NWTAB) {
        int32_t p = t.IPTAB + t.NWTAB + 1;
        // Entries skipped by a jump are cleared so that they read as "no record". With NWTAB = 3
        // and R = 6, entries 4 and 5 are zeroed; entry 6 gets its address later. EMPTY then
        // prevents reading entry 6, which has not been set yet.
        CDAC01(t.IATAB, p, r - t.NWTAB - 1, 0);
        empty = true;
      }
    } else if (r > t.NWALL && !extend({r, 0, 0})) {
      return;
    }
    pos = int64_t{t.IPTAB} + r;
    if (r > t.NWTAB) {
      t.NWTAB = r;
      raised = true;
    }
    t.IDSEQ = r;
  } else if (temporary) {
    // With two or three references a temporary table is filled in order of arrival, so the
    // position comes from the counter IDSEQ, not from the references. Those only raise the highest
    // values seen in NWTAB, NWTAB2 and NWTAB3.
    ++t.IDSEQ;
    pos = int64_t{t.IPTAB} + t.IDSEQ;
    empty = true;
    t.NWTAB = std::max(t.NWTAB, w.refs[0]);
    t.NWTAB2 = std::max(t.NWTAB2, w.refs[1]);
    if (nref == 3) t.NWTAB3 = std::max(t.NWTAB3, w.refs[2]);
  } else {
    const bool beyond = w.refs[0] > t.NWALL || w.refs[1] > t.NWALL2 || (nref == 3 && w.refs[2] > t.NWALL3);
    // Each dimension is the larger of old and needed, so none shrinks: a 10 by 5 table given
    // references 12 and 3 becomes 12 by 5.
    if (beyond && !extend({std::max(t.NWALL, w.refs[0]), std::max(t.NWALL2, w.refs[1]),
                           nref == 3 ? std::max(t.NWALL3, w.refs[2]) : 0}))
      return;
    // The position depends on the table's dimensions, so it must be computed after a possible
    // extension.
    pos = entry_position(t, w.refs[0], w.refs[1], w.refs[2]);
    t.IDSEQ = w.refs[0];
    t.IDSEQ2 = w.refs[1];
    if (nref == 3) t.IDSEQ3 = w.refs[2];
    const int32_t before[3] = {t.NWTAB, t.NWTAB2, t.NWTAB3};
    t.NWTAB = std::max(t.NWTAB, w.refs[0]);
    t.NWTAB2 = std::max(t.NWTAB2, w.refs[1]);
    if (nref == 3) t.NWTAB3 = std::max(t.NWTAB3, w.refs[2]);
    raised = before[0] != t.NWTAB || before[1] != t.NWTAB2 || before[2] != t.NWTAB3;
  }
  // Needed only when a highest reference has risen in a fixed table. A failure here ends the call
  // before any area is allocated for the record.
  if (raised && !temporary) {
    int32_t hst = 0;
    PHED73(name, idgr, nref, hst);
    if (hst < 0) {
      ierr = hst;
      return pres_exit(w, ierr);
    }
  }
  // 2. The entry found there.
  if (!empty) {
    if (!read_entry(t, pos, entry)) {
      ierr = dhs_refusal(-7324);
      if (ierr == -7324) tw::dhs::put_line("     Error reading from pointer table.");
      return pres_exit(w, ierr);
    }
  }
  // PREM73 takes this position for a temporary table when it is given two or more references.
  t.IPSEQ = static_cast<int32_t>(pos);
  // Keeps the notice 7305 of an extension, which is returned at the end unless 7304 takes its
  // place.
  const int32_t info = ierr;
  const int32_t ifile = t.IFTAB;
  // The first word may announce more values than this call brings. With NWR = 100 and NW = 40,
  // room for 100 is taken, so later parts fit without moving the record.
  const int64_t size = std::max(nw, nwr);
  auto refused = [&](int32_t other, const char* line) {
    ierr = dhs_refusal(other);
    if (ierr == other) tw::dhs::put_line(line);
    pres_exit(w, ierr);
  };
  int32_t a = 0;
  if (type == 5) {
    const int32_t m = std::max(1, MDIP02(ifile));
    if (prec == 2 || (entry < 0 && nref == 1)) {
      ierr = 7307;
      return already_established(w, idgr, t, pos, entry);
    }
    // The area holds the link and the whole record, however much of it comes now.
    const int32_t start = allocate(ifile, size + m);
    if (start == 0) return refused(-7318, "     Error in allocation of result file record.");
    // The record address points behind the link. With M = 1 and an area starting at 500, the link
    // is word 500 and the record begins at 501.
    a = start + m;
    int32_t zero = 0, lp = a - m;
    // The new record's link is set to 0 before anything points to the record, so a walk along the
    // chain finds a proper end there.
    MAWI02(ifile, lp, 1, &zero);
    if (entry > 0) {
      const int32_t last = chain_end(ifile, entry, m);
      if (last == 0) return refused(-7324, "     Error reading from pointer table.");
      int32_t p = last;
      // The pointer table keeps the address of the first record; later ones with the same
      // references are reached through the link of the record before them.
      MAWI02(ifile, p, 1, &a);
      t.IPSEQ = last;
    } else if (!write_entry(t, pos, a)) {
      return refused(-7314, "     Error writing to pointer table.");
    }
    if (DHSCOM.IERR < 0) return refused(-7314, "     Error writing to pointer table.");
  } else {
    // Outside type 5 an entry holds one record, so a second one with the same references is turned
    // away and the first is kept.
    if (entry > 0) {
      ierr = 7307;
      return already_established(w, idgr, t, pos, entry);
    }
    if (prec == 2) {
      a = allocate(ifile, 2 * size);
    } else if (nref == 2) {
      int32_t cst = 0;
      CHNK73(name, w.refs, nref, ifile, a, static_cast<int32_t>(size), cst);
      if (cst < 0) {
        ierr = cst;
        return pres_exit(w, ierr);
      }
    } else {
      a = allocate(ifile, size);
    }
    if (a == 0) return refused(-7318, "     Error in allocation of result file record.");
    if (!write_entry(t, pos, a)) return refused(-7314, "     Error writing to pointer table.");
  }
  // 3. The words handed over.
  const int32_t n = std::min({maxw, nw, static_cast<int32_t>(record.size())});
  write_values(ifile, a, record.data(), n, prec);
  if (DHSCOM.IERR < 0) return refused(-7315, "     Error writing to addressable results file.");
  ierr = maxw < nw ? 7304 : info;
}

namespace {

void prem_exit(int32_t ierr) { tw::dhs::put("(A,I6)", {" *** ERROR RETURN FROM PREM73, ERROR FLAG =", ierr}); }

/// Copies the words FROM .. FROM + N - 1 of a record to TO, in pieces.
bool copy_record_words(int32_t ifile, int64_t from, int64_t to, int64_t n) {
  std::vector<int32_t> buf(COPY_PIECE);
  while (n > 0) {
    const int32_t m = static_cast<int32_t>(std::min<int64_t>(n, COPY_PIECE));
    int32_t f = static_cast<int32_t>(from), t = static_cast<int32_t>(to);
    MARS02(ifile, f, m, buf.data());
    if (DHSCOM.IERR < 0) return false;
    MAWS02(ifile, t, m, buf.data());
    if (DHSCOM.IERR < 0) return false;
    from += m;
    to += m;
    n -= m;
  }
  return true;
}

}  // namespace

// Writes VALUES into an existing record from value IPREC on, where value 1 is the count itself. If
// NWG exceeds the stored count, the record is first moved to a larger area. Positive codes return
// quietly or with a message; negative ones go through prem_exit.
void PREM73(std::string_view name, int32_t nwg, std::span<const int32_t> iref, int32_t niref, int32_t iprec,
            std::span<const float> values, int32_t& nrec, int32_t& ierr) {
  ierr = 0;
  if (!same_name(output_kind(), "TAVREK")) {
    if (same_name(output_kind(), "FORMATTED") || same_name(output_kind(), "UNFORMATTED")) {
      put_part_sequential(name, nwg, values, nrec, ierr);
      if (ierr < 0) prem_exit(ierr);
      return;
    }
    ierr = -7308;
    tw::dhs::put_line("     Impossible file type for operation." + output_kind());
    return prem_exit(ierr);
  }
  const std::string n8 = tw::padded(name, LDGNAM);
  int32_t idgr = 0, nref = 0, type = 0, st = 0;
  FPDG73(name, idgr, nref, type, st);
  if (idgr == 0) {
    ierr = 7309;
    tw::dhs::put_line("     Pointer table does not exist, IDGR:" + n8);
    return;
  }
  PtabDescriptor& t = RESCOM.PTDESC(descriptor_of(idgr));
  const int32_t prec = precision_of(t.NRTAB);
  // A reference the caller did not supply reads as 0, which the range checks below can then judge.
  auto ref = [&](int32_t k) { return k < static_cast<int32_t>(iref.size()) ? iref[static_cast<std::size_t>(k)] : 0; };
  std::array<int32_t, 3> r{ref(0), ref(1), ref(2)};
  auto where = [&]() { return " IDGR:" + n8 + tw::fmt::line("(A,I4)", {" NIREF:", niref}) + " IREF:" + refs_text(r, std::max(1, niref)); };
  // 1. The position of the record's entry.
  int64_t pos = 0;
  bool inside = true;
  if (t.NWALL == -1) {
    if (niref == 1) {
      inside = r[0] >= 1 && r[0] <= t.NWTAB;
      pos = int64_t{t.IPTAB} + r[0];
      if (inside) t.IDSEQ = r[0];
    } else if (niref < 1) {
      // Without a reference the last position used in this group is taken again; with two or more,
      // the one PRES73 left in IPSEQ, since a temporary table cannot be searched by references
      // here.
      pos = int64_t{t.IPTAB} + t.IDSEQ;
    } else {
      pos = t.IPSEQ;
    }
  } else if (niref <= 1) {
    inside = t.NWALL != 0 && t.NWTAB != 0 && r[0] >= (niref == 0 ? 0 : 1) && r[0] <= t.NWTAB;
    // NIREF = 0 with a zero reference means the current record; a positive first reference is used
    // even when NIREF is 0.
    if (inside && niref == 0 && r[0] == 0) {
      pos = int64_t{t.IPTAB} + t.IDSEQ;
    } else {
      pos = int64_t{t.IPTAB} + r[0];
      if (inside) t.IDSEQ = r[0];
    }
  } else {
    // The test is against the allocated dimensions, not the highest references used. A place
    // inside them without a record is caught later by its address being below 1.
    inside = t.NWALL != 0 && r[0] >= 1 && r[0] <= t.NWALL && r[1] >= 1 && r[1] <= t.NWALL2 &&
             (niref == 2 || (r[2] >= 1 && r[2] <= t.NWALL3));
    if (inside) {
      pos = entry_position(t, r[0], r[1], niref == 3 ? r[2] : 1);
      t.IDSEQ = r[0];
      t.IDSEQ2 = r[1];
      if (niref == 3) t.IDSEQ3 = r[2];
    }
  }
  if (!inside) {
    // Here 7305 means a reference outside the table, while in PRES73 the same number reports an
    // extension.
    ierr = 7305;
    if (RESCOM.IPRSW > 0) tw::dhs::put_line("     Reference outside pointer table." + where());
    return;
  }
  // 2. The record.
  int32_t a = 0;
  if (!read_entry(t, pos, a)) {
    ierr = dhs_refusal(-7324);
    if (ierr == -7324) tw::dhs::put_line("     Error reading from pointer table.");
    return prem_exit(ierr);
  }
  if (a < 1) {
    ierr = 7306;
    if (RESCOM.IPRSW > 0) tw::dhs::put_line("     Record does not exist." + where());
    return;
  }
  const int32_t ifile = t.IFTAB;
  int32_t nwr = read_record_count(ifile, a, prec);
  if (DHSCOM.IERR < 0) {
    ierr = -7325;
    tw::dhs::put_line("     Error reading from results file.");
    return prem_exit(ierr);
  }
  auto refused = [&](int32_t other, const char* line) {
    ierr = dhs_refusal(other);
    if (ierr == other) tw::dhs::put_line(line);
    prem_exit(ierr);
  };
  if (nwr < nwg) {
    // A type-5 record cannot move, because the link of the record before it may hold its address
    // and the pointer table knows just the first of the chain.
    if (type == 5) {
      ierr = -7353;
      tw::dhs::put_line("     Data group type 5. IDGR: " + n8 + " cannot be extended by PREM73");
      tw::dhs::put("(24X,A,I8,A,I8)", {"NWR: ", nwr, " NWG: ", nwg});
      return prem_exit(ierr);
    }
    // The record moves to a new area of NWG values; the old one goes back.
    const int64_t wpv = prec;
    // Sizes are in words from here. For precision 2, growing from 10 to 15 values takes 30 words,
    // copies the 18 words after the old count and gives back 20.
    const int32_t b = allocate(ifile, wpv * nwg);
    if (b == 0) return refused(-7318, "     Error in allocation of result file record.");
    if (!write_entry(t, pos, b)) return refused(-7314, "     Error writing to pointer table.");
    const float count = static_cast<float>(nwg);
    // The new count is written separately and the copy starts behind it, otherwise the old count
    // would come back.
    write_values(ifile, b, &count, 1, prec);
    if (DHSCOM.IERR < 0) return refused(-7315, "     Error writing to addressable results file.");
    if (!copy_record_words(ifile, a + wpv, b + wpv, wpv * (nwr - 1))) {
      ierr = dhs_refusal(-7325);
      tw::dhs::put_line("     Error reading from results file.");
      return prem_exit(ierr);
    }
    // The old area is released only after its words have been copied.
    REMS03(ifile, a, static_cast<int32_t>(wpv * nwr));
    if (DHSCOM.IERR < 0) return refused(-7318, "     Error in allocation of result file record.");
    // The range check and the write below must use the new address and length.
    a = b;
    nwr = nwg;
  }
  if (iprec > nwr || iprec < 1) {
    ierr = 7332;
    if (RESCOM.IPRSW > 0) {
      tw::dhs::put_line("     Pointer is outside record size." + where());
      tw::dhs::put("(36X,A,I8,A,I8,A,I8)", {" IPREC:", iprec, " NREC:", nrec, " NWR: ", nwr});
    }
    return;
  }
  // The room left counts the value at IPREC itself: NWR = 100 and IPREC = 41 leave 60. If NREC is
  // 40, 40 values are written and 7304 says the record is not yet filled to its end; a larger NREC
  // is cut to 60.
  int32_t n = nwr - iprec + 1;
  if (nrec < n) {
    n = nrec;
    ierr = 7304;
  }
  n = std::min(n, static_cast<int32_t>(values.size()));
  // IPREC counts values, so it is scaled to words: for precision 2, value 41 begins at A + 80.
  write_values(ifile, static_cast<int32_t>(a + int64_t{prec} * (iprec - 1)), values.data(), n, prec);
  if (DHSCOM.IERR < 0) return refused(-7315, "     Error writing to addressable results file.");
}
