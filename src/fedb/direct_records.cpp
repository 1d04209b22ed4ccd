// Reading a library-kind results file: the records of a data group through
// its pointer table.  GREC73's direct path walks the table with the group's
// cursor in its access order, GRES73 and GREM73 address one record by its
// reference values, GNRC73 counts the records, RWND73 puts the cursor back
// and FREC73 searches.  A slot holding 0 or less is no record; a record of a
// type-5 group is preceded by its link, the address of the next record with
// the same references (0 ends the chain).  A precision-2 record holds
// doubles, two words a value, delivered as single-precision values.
#include "fedb/direct_records.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "fedb/fedb.h"
#include "fedb/interface_lines.h"
#include "fedb/rfacom.h"
#include "fedb/rfccom.h"
#include "fedb/table_support.h"
#include "framework/text.h"

namespace tw::fedb {

namespace {

// The sign of a code tells how it is reported. Positive codes are conditions a caller can expect,
// and where they have a message it depends on IPRSW; negative ones are failures whose lines are
// printed at any IPRSW.
constexpr int32_t NO_TABLE = 7309;
constexpr int32_t UNLISTED = 7331;
constexpr int32_t END_OF_GROUP = 7303;
// Unlike the conditions around it, this one comes with data: as many words as fit have been
// delivered.
constexpr int32_t TRUNCATED = 7304;
constexpr int32_t OUTSIDE = 7305;
constexpr int32_t NO_RECORD = 7306;
constexpr int32_t NOT_COMPLETED = 7321;
constexpr int32_t BEYOND_RECORD = 7332;
// This and the next code also accompany a delivered record, so a non-zero IERR alone does not mean
// that nothing was read.
constexpr int32_t MORE_CHAINED = 7351;
constexpr int32_t LAST_CHAINED = 7352;
constexpr int32_t BAD_KIND = -7308;
constexpr int32_t TABLE_READ = -7324;
constexpr int32_t RECORD_READ = -7325;
constexpr int32_t DESTROYED = -7356;
/// Slots read in one piece by the count.
constexpr int32_t SLOT_BATCH = 300;

// Counts and references are stored as floating-point words. Rounding to the nearest integer reads
// 2.9999 as 3, where a plain cast would give 2. Single precision holds whole numbers exactly only
// up to 16777216.
int32_t rounded(float v) { return static_cast<int32_t>(std::lround(v)); }

// With no input file selected the kind is blank, so this is false and the callers take their
// wrong-kind exit.
bool library_input() { return same_name(input_kind(), "TAVREK"); }

std::string ints(std::span<const int32_t> v, const char* fmt = "(I8)") {
  std::string s;
  for (int32_t x : v) s += tw::fmt::line(fmt, {x});
  return s;
}

/// The reference values given, as a fixed array of three (unused places 0).
std::array<int32_t, 3> three_refs(std::span<const int32_t> iref, int32_t n) {
  // Values beyond the third, or beyond the end of IREF, are ignored. A place left at 0 later fails
  // the range tests, which start at 1, so a missing reference is never taken for a valid one.
  std::array<int32_t, 3> r{0, 0, 0};
  for (int32_t k = 0; k < std::min<int32_t>(n, 3) && k < static_cast<int32_t>(iref.size()); ++k)
    r[static_cast<std::size_t>(k)] = iref[static_cast<std::size_t>(k)];
  return r;
}

/// The table of NAME for reading; D 0 when there is none.
struct Found {
  int32_t idgr = 0, nref = 0, type = 0, status = 0, d = 0;
};
// Joins the look-up and the descriptor number. Callers that test only D treat an unknown name
// (7331) like a known one without a table (7309); GNRC73 reads STATUS to tell them apart.
Found find(std::string_view name) {
  Found f;
  FPTB73(name, f.idgr, f.nref, f.type, f.status);
  f.d = f.idgr > 0 ? descriptor_of(f.idgr) : 0;
  return f;
}

/// The link stored before the record at A of a type-5 group.
bool read_link(const PtabDescriptor& t, int32_t a, int32_t& link) {
  // The link lies M words before the record and M is at least 1, so with M = 1 the link of a
  // record at 501 is word 500. The address stored in a slot or link is that of the record itself,
  // not of its link.
  const int32_t m = std::max(1, MDIP02(t.IFTAB));
  int32_t p = a - m;
  link = 0;
  MARI02(t.IFTAB, p, 1, &link);
  return DHSCOM.IERR >= 0;
}

/// Type 5: the chain cursor IPSEQ from the link before the record at A,
/// and IERR 7351 (more records of this reference) or 7352 (the last).
/// False after a failed read (IERR -7324 with LINE and ROUTINE's error return).
bool chained(PtabDescriptor& t, int32_t a, std::string_view routine, const char* line, int32_t& ierr) {
  // The link goes straight into the descriptor: a positive IPSEQ makes the next direct_next
  // continue the chain, and 0 sends it back to the table.
  if (!read_link(t, a, t.IPSEQ)) {
    ierr = TABLE_READ;
    tw::dhs::put_line(line);
    error_return_line(routine, ierr);
    return false;
  }
  ierr = t.IPSEQ > 0 ? MORE_CHAINED : LAST_CHAINED;
  return true;
}

/// N consecutive slots from POS (CD-array while temporary, else the MD-file).
bool read_slots(const PtabDescriptor& t, int64_t pos, int32_t n, int32_t* out) {
  int32_t p = static_cast<int32_t>(pos);
  if (t.IATAB > 0) NCDR01(t.IATAB, p, n, out);
  else MARI02(t.IFTAB, p, n, out);
  return DHSCOM.IERR >= 0;
}

/// "     RECORD:" and the first words of a record found damaged, five a line.
void record_dump(std::span<const float> words) {
  // Twelve words make lines of 5, 5 and 2. The blank label is as wide as the text label, so the
  // columns line up.
  for (std::size_t i = 0; i < words.size(); i += 5) {
    // The label outlives the arguments that refer to it.
    const std::string label = i == 0 ? std::string("     RECORD:") : std::string(12, ' ');
    std::vector<tw::fmt::Arg> args{label};
    for (std::size_t j = i; j < std::min(words.size(), i + 5); ++j) args.emplace_back(words[j]);
    tw::dhs::put_line(tw::fmt::line("(A,1P,5E12.4)", args));
  }
}

/// The lines of a record found empty or destroyed.
void destroyed_lines(std::string_view name, int32_t a, int32_t n, int32_t nref, std::span<const int32_t> refs) {
  tw::dhs::put_line("     Record is empty or destroyed. IDGR:" + tw::padded(name, 8));
  tw::dhs::put("(A,I10,A,I8)", {"     POINTER:", a, " NWG:", n});
  tw::dhs::put_line(tw::fmt::line("(A,I4)", {"     NREF:", nref}) + " IREF:" + ints(refs));
}

// W takes a 1-based word number and gives 0 for words the record does not have, so the line shows
// four values even for a record of two words.
void record_trace(int blanks, std::string_view name, std::span<const float> record, int32_t nw) {
  auto w = [&](int32_t k) { return k <= nw && k <= static_cast<int32_t>(record.size()) ? record[k - 1] : 0.0F; };
  tw::dhs::put_line(tw::fmt::line("(A,A8,1P,4E16.8)", {std::string(static_cast<std::size_t>(blanks), ' '),
                                                        tw::padded(name, 8), w(1), w(2), w(3), w(4)}));
}

/// Moves the cursor of a 2- or 3-reference table one slot on in ORDER;
/// false at the end of the data group (the cursor then reset for a new start).
bool advance(PtabDescriptor& t, int32_t nref, int32_t order) {
  // Works like an odometer: the fastest cursor steps, and when it stands at its limit it goes back
  // to 1 and the next slower one steps. In order 1 with NWALL2 = 3, the pair (1,3) is followed by
  // (2,1). ORDER must lie between 1 and NREF, since it indexes the tables below; direct_next
  // checks that first.
  int32_t* c[3] = {&t.IDSEQ, &t.IDSEQ2, &t.IDSEQ3};
  const int32_t e[3] = {t.NWALL, t.NWALL2, t.NWALL3};
  // The references from the fastest to the slowest, by the access order.
  static constexpr int32_t ORDER2[2][2] = {{1, 0}, {0, 1}};
  // Each row lists cursor indices from fast to slow. Order 1 varies the third reference first,
  // then the second, then the first; order 2 the third, first, second; order 3 the first, second,
  // third.
  static constexpr int32_t ORDER3[3][3] = {{2, 1, 0}, {2, 0, 1}, {0, 1, 2}};
  const int32_t* seq = nref == 2 ? ORDER2[order - 1] : ORDER3[order - 1];
  // A zero first cursor (order 1) or second cursor (other orders) starts afresh.
  if (*c[order == 1 ? 0 : 1] == 0) {
    // A fresh start returns the first position itself, without a step; stepping as well would skip
    // the slot (1,1) or (1,1,1).
    for (int32_t k = 0; k < nref; ++k) *c[k] = 1;
    return true;
  }
  for (int32_t k = 0; k < nref; ++k) {
    int32_t& v = *c[seq[k]];
    if (v < e[seq[k]]) {
      ++v;
      // The cursors faster than the one that stepped were all at their limits and start again at
      // 1.
      for (int32_t j = 0; j < k; ++j) *c[seq[j]] = 1;
      return true;
    }
  }
  // The end: the next call starts with the first record again.
  if (nref == 2) {
    // The fastest cursor is left at 0 and the other at 1, so the next call does not take the
    // fresh-start branch but steps 0 to 1 and again lands on (1,1). With three references all go
    // to 0 and the fresh start does the work.
    t.IDSEQ = order == 1 ? 1 : 0;
    t.IDSEQ2 = order == 1 ? 0 : 1;
  } else {
    t.IDSEQ = t.IDSEQ2 = t.IDSEQ3 = 0;
  }
  return false;
}

}  // namespace

// Word 1 of a record is its length, and field() counts from 0, so field(1) is the second word. One
// reference is in word 2, or in word 3 for type 3; the second of two is in word 3, or in word 6
// for type 5. A word beyond NW reads as 0, which matches no valid reference.
std::array<int32_t, 3> record_references(std::span<const float> record, int32_t nw, int32_t nref, int32_t type) {
  auto field = [&](int32_t f) {
    return f < nw && f < static_cast<int32_t>(record.size()) ? rounded(record[static_cast<std::size_t>(f)]) : 0;
  };
  if (nref == 1) return {type == 3 ? field(2) : field(1), 0, 0};
  if (nref == 2) return {field(1), type == 5 ? field(5) : field(2), 0};
  if (nref == 3) return {field(1), field(2), field(3)};
  return {0, 0, 0};
}

int32_t read_record_count(int32_t ifile, int32_t a, int32_t prec) {
  float f = 0.0F;
  if (!read_record_words(ifile, a, prec, 1, 1, &f)) return 0;
  return rounded(f);
}

// A is a word address, but FIRST and N count values from 1. For A = 1001 and FIRST = 3, reading
// starts at word 1003 in precision 1 and at 1005 in precision 2. OUT must have room for N values,
// and after a failure it may already hold the earlier portions.
bool read_record_words(int32_t ifile, int32_t a, int32_t prec, int32_t first, int32_t n, float* out) {
  // Nothing is read here, so DHSCOM.IERR keeps its earlier value; a caller that needs the outcome
  // of a previous read has to test it first.
  if (n <= 0) return true;
  if (prec == 1) {
    int32_t p = a + first - 1;
    MARS02(ifile, p, n, out);
    return DHSCOM.IERR >= 0;
  }
  // Doubles through the staging area, as many as its words hold at a time.
  float* stage = RFACOM.RSTAGE.data();
  const int32_t per = LSTAGE / 2;
  for (int32_t done = 0; done < n;) {
    const int32_t m = std::min(per, n - done);
    int32_t p = a + 2 * (first - 1 + done);
    MARS02(ifile, p, 2 * m, stage);
    if (DHSCOM.IERR < 0) return false;
    for (int32_t i = 0; i < m; ++i) {
      double d = 0.0;
      // The staging area is an array of floats, so the two halves of a double are joined by
      // copying bytes; reading through a converted pointer would break the aliasing and alignment
      // rules.
      std::memcpy(&d, stage + 2 * i, sizeof d);
      out[done + i] = static_cast<float>(d);
    }
    done += m;
  }
  return true;
}

// Delivers the next record of a group. A pending type-5 chain is finished first; then the table
// cursor moves to the next filled slot. Then come the link, the length in word 1 and the words
// themselves. A record is delivered when IERR is 0, 7351, 7352 or 7304; otherwise NW and RECORD
// must not be used.
void direct_next(std::string_view routine, std::string_view name_in, int32_t& nw, std::span<float> record,
                 int32_t& maxw, int32_t& ierr) {
  const std::string name = tw::padded(name_in, LDGNAM);
  const std::string head = "     " + std::string(routine) + ", IDGR: ";
  const int blanks = same_name(routine, "GREC73_R") ? 21 : 19;
  nw = 0;
  if (RESCOM.IPRSW > 3) tw::dhs::put_line(head + name);
  const Found f = find(name);
  if (f.d == 0) {
    ierr = NO_TABLE;
    if (RESCOM.IPRSW > 0) tw::dhs::put_line("     Pointer table does not exist. IDGR: " + name);
    return;
  }
  ierr = 0;
  PtabDescriptor& t = RESCOM.PTDESC(f.d);
  const int32_t prec = precision_of(t.NRTAB);
  int32_t a = 0;
  // The table cursors stay where they are while a chain is followed, since all its records share
  // the references of that slot.
  if (f.type == 5 && t.IPSEQ > 0) {
    a = t.IPSEQ;
  } else {
    bool stuck = false;
    // Repeats over empty slots: with slots 501, 0, 0, 902, the call after the one that gave 501
    // passes both zeros and delivers the record at 902.
    for (;;) {
      int64_t pos = 0;
      bool more = true;
      if (f.nref <= 1) {
        // Slot K of a one-reference table is word IPTAB + K, so the first slot is IPTAB + 1. Past
        // the last slot the cursor goes back to 0, and the call after the end starts the group
        // again.
        more = t.IDSEQ + 1 <= t.NWTAB;
        if (more) pos = int64_t{t.IPTAB} + ++t.IDSEQ;
        else t.IDSEQ = 0;
      } else {
        // The position of a slot depends on the allocated extents, so without them the table
        // cannot be walked.
        if (t.NWALL < 1) {
          ierr = NOT_COMPLETED;
          if (RESCOM.IPRSW > 0) tw::dhs::put_line("     Pointer table is temporary and not completed." + name);
          return;
        }
        // In an order the table has no reference for the cursor stands still:
        // the record under it again, and an empty slot ends the group.
        stuck = t.ITMODE < 1 || t.ITMODE > f.nref;
        // advance() indexes its order tables with ITMODE, so it may run only for a mode from 1 to
        // NREF.
        if (!stuck) more = advance(t, f.nref, t.ITMODE);
        const bool inside = t.IDSEQ >= 1 && t.IDSEQ <= t.NWALL && t.IDSEQ2 >= 1 && t.IDSEQ2 <= t.NWALL2 &&
                            (f.nref == 2 || (t.IDSEQ3 >= 1 && t.IDSEQ3 <= t.NWALL3));
        // Without a step the cursors may still be 0 after a rewind, which names no slot; the group
        // then ends at once.
        if (stuck && !inside) more = false;
        if (more) pos = entry_position(t, t.IDSEQ, t.IDSEQ2, t.IDSEQ3);
      }
      if (!more) {
        ierr = END_OF_GROUP;
        if (RESCOM.IPRSW > 0) tw::dhs::put_line("     End of data group type." + name);
        return;
      }
      if (!read_slots(t, pos, 1, &a)) {
        ierr = TABLE_READ;
        tw::dhs::put_line("     Error reading pointer table.");
        return error_return_line(routine, ierr);
      }
      if (a > 0) break;
      // With a cursor that stands still, another turn would read the same empty slot without end.
      if (stuck) {
        ierr = END_OF_GROUP;
        if (RESCOM.IPRSW > 0) tw::dhs::put_line("     End of data group type." + name);
        return;
      }
    }
  }
  // The link is stored before the record is read, so even a record cut short leaves the chain
  // ready for the next call.
  if (f.type == 5 && !chained(t, a, routine, "     Error reading pointer table.", ierr)) return;
  const int32_t n = read_record_count(t.IFTAB, a, prec);
  const int32_t cursors[3] = {t.IDSEQ, t.IDSEQ2, t.IDSEQ3};
  // A failed read also gives N = 0. Testing IERR first keeps it from being called a destroyed
  // record; it goes on to the read error below.
  if (DHSCOM.IERR >= 0 && n <= 0) {
    ierr = DESTROYED;
    destroyed_lines(name, a, n, f.nref, std::span<const int32_t>(cursors, static_cast<std::size_t>(std::max(1, f.nref))));
    return error_return_line(routine, ierr);
  }
  const int32_t room = std::min<int32_t>(maxw, static_cast<int32_t>(record.size()));
  nw = n;
  // With N = 120 and room for 100, NW becomes 100 and IERR 7304. This replaces a chain code set
  // above, but IPSEQ still leads to the next record. The rest of the cut record is not delivered
  // by the next call.
  if (n > room) {
    ierr = TRUNCATED;
    nw = std::max(room, 0);
  }
  if (DHSCOM.IERR < 0 || !read_record_words(t.IFTAB, a, prec, 1, nw, record.data())) {
    ierr = RECORD_READ;
    tw::dhs::put_line(tw::fmt::line("(A,A8,4I8)", {"     Error reading addressable results file.", name, f.nref,
                                                     f.type, f.idgr, t.IDSEQ}));
    return error_return_line(routine, ierr);
  }
  SWRC73(name, t.IFTAB, record, nw);
  if (RESCOM.IPRSW > 3) record_trace(blanks, name, record, nw);
}

// Delivers the words of one record from word IPOS on. NIREF chooses the address formula, and the
// group's own number of references is not compared with it. The references inside the record are
// not checked either, as GRES73 does.
void direct_part(std::string_view routine, std::string_view name_in, int32_t& nw, std::span<const int32_t> iref,
                 int32_t niref, int32_t ipos, std::span<float> record, int32_t& maxw, int32_t& ierr) {
  const std::string name = tw::padded(name_in, LDGNAM);
  // At least one reference is taken, so NIREF = 0 still uses the first value of IREF.
  const std::array<int32_t, 3> r = three_refs(iref, std::max(niref, 1));
  const int32_t shown = std::clamp(niref, 1, 3);
  const std::span<const int32_t> given(r.data(), static_cast<std::size_t>(shown));
  if (RESCOM.IPRSW > 3) tw::dhs::put_line("     GREM73, IDGR: " + name + ints(given));
  const Found f = find(name);
  if (f.d == 0) {
    ierr = NO_TABLE;
    if (RESCOM.IPRSW > 0) tw::dhs::put_line("     Pointer table does not exist, IDGR: " + name);
    return;
  }
  PtabDescriptor& t = RESCOM.PTDESC(f.d);
  const int32_t prec = precision_of(t.NRTAB);
  auto outside = [&]() {
    ierr = OUTSIDE;
    if (RESCOM.IPRSW > 0)
      tw::dhs::put_line("     Reference outside pointer table. IDGR: " + name +
                        tw::fmt::line("(A,I4)", {" NREF:", niref}) + " IREF:" + ints(given));
  };
  int64_t pos = 0;
  if (niref <= 1) {
    // A one-reference table is limited by its used length NWTAB, the larger ones below by their
    // allocated extents.
    if (t.NWTAB <= 0 || r[0] < 1 || r[0] > t.NWTAB) return outside();
    pos = int64_t{t.IPTAB} + r[0];
    // Moving the cursor makes this the place from which direct_next goes on. It happens before the
    // slot is read, so an empty slot moves it too.
    t.IDSEQ = r[0];
  } else {
    if (t.NWALL < 1) {
      ierr = NOT_COMPLETED;
      if (RESCOM.IPRSW > 0) tw::dhs::put_line("     Pointer table is temporary and not completed." + name);
      return;
    }
    const bool in = r[0] >= 1 && r[0] <= t.NWALL && r[1] >= 1 && r[1] <= t.NWALL2 &&
                    (niref == 2 || (r[2] >= 1 && r[2] <= t.NWALL3));
    if (!in) return outside();
    // The last reference varies fastest. With IPTAB = 200 and NWALL2 = 4, references (3,2) give
    // 200 + 4 * 2 + 2 = 210. With NWALL3 = 5 as well, (2,3,1) give 200 + (4 * 1 + 3 - 1) * 5 + 1 =
    // 231. The products are formed in 64 bits so that large extents do not overflow.
    pos = niref == 2 ? int64_t{t.IPTAB} + int64_t{t.NWALL2} * (r[0] - 1) + r[1]
                     : int64_t{t.IPTAB} + (int64_t{t.NWALL2} * (r[0] - 1) + r[1] - 1) * t.NWALL3 + r[2];
    t.IDSEQ = r[0];
    t.IDSEQ2 = r[1];
    if (niref >= 3) t.IDSEQ3 = r[2];
  }
  int32_t a = 0;
  if (!read_slots(t, pos, 1, &a)) {
    ierr = TABLE_READ;
    tw::dhs::put_line("     Error reading from pointer table. IDGR: " + name);
    return error_return_line(routine, ierr);
  }
  if (a < 1) {
    ierr = NO_RECORD;
    if (RESCOM.IPRSW > 0)
      tw::dhs::put_line("     Record does not exist. IDGR: " + name + tw::fmt::line("(A,I4)", {" NREF:", niref}) +
                        " IREF:" + ints(given));
    return;
  }
  const int32_t n = read_record_count(t.IFTAB, a, prec);
  if (DHSCOM.IERR >= 0 && n <= 0) {
    ierr = DESTROYED;
    destroyed_lines(name, a, n, niref, given);
    return error_return_line(routine, ierr);
  }
  // Here NW returns the full length of the record and no words are delivered, so the caller can
  // see how far IPOS may go.
  if (DHSCOM.IERR >= 0 && n < ipos) {
    nw = n;
    ierr = BEYOND_RECORD;
    if (RESCOM.IPRSW > 0)
      tw::dhs::put_line(tw::fmt::line("(A,A8,2I8)", {"     Pointer is outside record size. ", name, r[0], ipos}));
    return;
  }
  const int32_t room = std::min<int32_t>(maxw, static_cast<int32_t>(record.size()));
  // Both ends count: a record of 20 words read from word 5 gives 16.
  int32_t count = n - ipos + 1;
  if (count > room) {
    ierr = TRUNCATED;
    count = std::max(room, 0);
  }
  nw = count;
  // The words as stored: text words stay as the file holds them, and a
  // type-5 link is not part of the record.
  if (DHSCOM.IERR < 0 || ipos < 1 || !read_record_words(t.IFTAB, a, prec, ipos, count, record.data())) {
    // Three cases meet here: the length could not be read, IPOS is below 1, or the words could not
    // be read. In the first two the condition stops before the second read, so RECORD is left
    // alone.
    ierr = RECORD_READ;
    tw::dhs::put_line(tw::fmt::line("(A,A8,2I8)", {"     Error reading from results file. IDGR: ", name, ipos, maxw}));
    return error_return_line(routine, ierr);
  }
  if (RESCOM.IPRSW > 3) record_trace(19, name, record, nw);
}

}  // namespace tw::fedb

using namespace tw::fedb;

// Counts the records of a group and returns the highest reference values in use. IERR is the
// status of the look-up, so a known group without a table returns NREC 0 with 7309.
void GNRC73(std::string_view name_in, int32_t& nrec, std::span<int32_t> irefmx, int32_t& niref, int32_t& ierr) {
  const std::string name = tw::padded(name_in, LDGNAM);
  nrec = 0;
  // Places the caller's array does not have are skipped, so a short IREFMX is filled as far as it
  // goes.
  auto set_max = [&](int32_t k, int32_t v) {
    if (k < static_cast<int32_t>(irefmx.size())) irefmx[static_cast<std::size_t>(k)] = v;
  };
  if (!library_input()) {
    ierr = BAD_KIND;
    tw::dhs::put("(A,I6,A)", {" *** ERROR GNRC73, FLAG=", ierr, " Impossible file type for operation."});
    return;
  }
  const Found f = find(name);
  ierr = f.status;
  niref = f.nref;
  if (f.status == UNLISTED) {
    if (RESCOM.IPRSW > 0) tw::dhs::put_line(" Unknown data group type " + name);
    set_max(0, 0);
    return;
  }
  if (f.d == 0) {
    if (RESCOM.IPRSW > 0) tw::dhs::put_line(" No records of type " + name);
    for (int32_t k = 0; k < std::max(1, f.nref); ++k) set_max(k, 0);
    return;
  }
  const PtabDescriptor& t = RESCOM.PTDESC(f.d);
  // These are the used lengths, not the allocated ones, and they also bound the count below.
  const int32_t used[3] = {t.NWTAB, t.NWTAB2, t.NWTAB3};
  for (int32_t k = 0; k < std::max(1, f.nref); ++k) set_max(k, used[k]);
  auto table_error = [&]() {
    // The partial count is dropped so that it cannot pass for a result; the maxima already stored
    // in IREFMX remain.
    ierr = TABLE_READ;
    nrec = 0;
    tw::dhs::put("(A,I6,A)", {" *** ERROR GNRC73, FLAG=", ierr, "     Error reading pointer table."});
  };
  std::vector<int32_t> batch(SLOT_BATCH);
  // Counts the positive slots of the run of N slots from POS; in a type-5
  // group of two references each chained record counts too.
  auto count_run = [&](int64_t pos, int32_t n, bool chains) {
    for (int32_t done = 0; done < n;) {
      // A run of 700 slots is read as 300, 300 and 100.
      const int32_t m = std::min(SLOT_BATCH, n - done);
      if (!read_slots(t, pos + done, m, batch.data())) return false;
      for (int32_t i = 0; i < m; ++i) {
        int32_t a = batch[static_cast<std::size_t>(i)];
        if (a <= 0) continue;
        ++nrec;
        // A chain can be no longer than the records that fit the file's words.
        for (int32_t steps = 0; chains && steps < 100000000; ++steps) {
          int32_t link = 0;
          // The slot's own record is already counted, so each positive link adds one more: a slot
          // with 501 whose link is 730, and whose record at 730 has link 0, counts as 2.
          if (!read_link(t, a, link)) return false;
          if (link <= 0) break;
          ++nrec;
          a = link;
        }
      }
      done += m;
    }
    return true;
  };
  bool ok = true;
  if (f.nref == 0) {
    // For a group without references the table length is taken as the count and no slot is read.
    nrec = t.NWTAB;
  } else if (f.nref == 1) {
    ok = t.NWTAB <= 0 || count_run(int64_t{t.IPTAB} + 1, t.NWTAB, false);
  } else if (f.nref == 2) {
    // Only the slots of one row lie together: rows are NWALL2 slots apart although just NWTAB2 of
    // them are in use. So each row is a run of its own, started at its first column.
    if (t.NWTAB != 0 && t.NWTAB2 != 0 && t.NWALL != 0 && t.NWALL2 != 0)
      for (int32_t i = 1; ok && i <= t.NWTAB; ++i) ok = count_run(entry_position(t, i, 1, 0), t.NWTAB2, f.type == 5);
  } else if (f.nref == 3) {
    // With three references the run goes along the third one, and each pair of the first two
    // starts a new run.
    if (t.NWTAB != 0 && t.NWTAB2 != 0 && t.NWTAB3 != 0 && t.NWALL != 0 && t.NWALL2 != 0 && t.NWALL3 != 0)
      for (int32_t i = 1; ok && i <= t.NWTAB; ++i)
        for (int32_t j = 1; ok && j <= t.NWTAB2; ++j) ok = count_run(entry_position(t, i, j, 1), t.NWTAB3, false);
  }
  if (!ok) return table_error();
  if (RESCOM.IPRSW > 3)
    tw::dhs::put_line("     GNRC73, IDGR: " + name + tw::fmt::line("(A,I8)", {" NREC:", nrec}) + " IREF:" +
                      ints(std::span<const int32_t>(used, static_cast<std::size_t>(std::max(1, f.nref)))));
}

// Reads one whole record by its references and confirms that it is the right one: the references
// stored in it must equal those asked for. The cursors are left on the record, so direct_next
// continues from there.
void GRES73(std::string_view name_in, int32_t& nw, std::span<const int32_t> iref, int32_t niref,
            std::span<float> record, int32_t& maxw, int32_t& ierr) {
  const std::string name = tw::padded(name_in, LDGNAM);
  constexpr const char* ROUTINE = "GRES73";
  ierr = 0;
  nw = 0;
  if (!library_input()) {
    ierr = BAD_KIND;
    tw::dhs::put_line("     Impossible file type for operation." + input_kind());
    return error_return_line(ROUTINE, ierr);
  }
  // The reference values are always three places; those not given are 0.
  const std::array<int32_t, 3> r = three_refs(iref, std::max(niref, 0));
  if (RESCOM.IPRSW > 3)
    tw::dhs::put_line("     GRES73, IDGR: " + name +
                      ints(std::span<const int32_t>(r.data(), static_cast<std::size_t>(std::clamp(niref, 1, 3)))));
  const Found f = find(name);
  if (f.d == 0) {
    ierr = NO_TABLE;
    if (RESCOM.IPRSW > 0) tw::dhs::put_line("     Pointer table does not exist, IDGR:" + name);
    return;
  }
  PtabDescriptor& t = RESCOM.PTDESC(f.d);
  const int32_t nref = f.nref;
  // This is a warning only, printed at any IPRSW. The look-up goes on with the group's own NREF:
  // surplus values are ignored, and a missing one is 0 and ends as a reference outside the table.
  if (niref != nref && nref > 0)
    tw::dhs::put_line("     Wrong number of Reference values. IDGR:" + name +
                      tw::fmt::line("(A,I4,A,I4)", {" NIREF:", niref, " NREF:", nref}));
  const std::span<const int32_t> refs(r.data(), static_cast<std::size_t>(std::max(1, nref)));
  const std::string where = " IDGR:" + name + tw::fmt::line("(A,I4)", {" NREF:", nref}) + " IREF:" + ints(refs);
  int64_t pos = 0;
  bool in = false;
  if (nref <= 1) {
    in = t.NWTAB > 0 && r[0] >= 1 && r[0] <= t.NWTAB;
    pos = int64_t{t.IPTAB} + r[0];
  } else {
    in = t.NWALL >= 1 && r[0] >= 1 && r[0] <= t.NWALL && r[1] >= 1 && r[1] <= t.NWALL2 &&
         (nref == 2 || (r[2] >= 1 && r[2] <= t.NWALL3));
    // Computed before the range test is looked at; the position means nothing, and is not used,
    // unless IN is true.
    pos = entry_position(t, r[0], r[1], r[2]);
  }
  if (!in) {
    ierr = OUTSIDE;
    if (RESCOM.IPRSW > 0) tw::dhs::put_line("     Reference outside pointer table." + where);
    return;
  }
  // Set even if the slot turns out to be empty, so a later sequential read starts after this slot
  // and not where it stood before.
  t.IDSEQ = r[0];
  if (nref >= 2) t.IDSEQ2 = r[1];
  if (nref == 3) t.IDSEQ3 = r[2];
  int32_t a = 0;
  if (!read_slots(t, pos, 1, &a)) {
    ierr = TABLE_READ;
    tw::dhs::put_line("     Error reading from pointer table.");
    return error_return_line(ROUTINE, ierr);
  }
  if (a < 1) {
    ierr = NO_RECORD;
    if (RESCOM.IPRSW > 0) tw::dhs::put_line("     Record does not exist." + where);
    return;
  }
  // This replaces any chain left from an earlier read: after 7351 the next direct_next delivers
  // the second record of these references.
  if (f.type == 5 && !chained(t, a, ROUTINE, "     Error reading from pointer table.", ierr)) return;
  const int32_t prec = precision_of(t.NRTAB);
  const int32_t n = read_record_count(t.IFTAB, a, prec);
  const int32_t room = std::max(0, std::min<int32_t>(maxw, static_cast<int32_t>(record.size())));
  // The words delivered, and at least those that hold the references.
  std::vector<float> w(static_cast<std::size_t>(std::max(0, std::min(n, std::max(room, 6)))), 0.0F);
  // The words go to a buffer of their own because the check may need more than the caller has room
  // for: with room for 2 and a record of 20 words, six are read, enough for a type-5 reference in
  // word 6. RECORD also stays unchanged until the check has passed.
  if (DHSCOM.IERR < 0 || !read_record_words(t.IFTAB, a, prec, 1, static_cast<int32_t>(w.size()), w.data())) {
    ierr = RECORD_READ;
    tw::dhs::put_line("     Error reading from results file.");
    return error_return_line(ROUTINE, ierr);
  }
  nw = std::max(n, 0);
  if (n > room) {
    ierr = TRUNCATED;
    nw = room;
  }
  const std::array<int32_t, 3> own = record_references(w, static_cast<int32_t>(w.size()), nref, f.type);
  bool same = true;
  // Only the first NREF places are compared; a group without references passes with nothing to
  // check.
  for (int32_t k = 0; k < nref; ++k) same = same && own[static_cast<std::size_t>(k)] == r[static_cast<std::size_t>(k)];
  // This code replaces 7304 or a chain code set earlier, since a record with the wrong references
  // is not delivered at all.
  if (n <= 0 || !same) {
    ierr = DESTROYED;
    destroyed_lines(name, a, nw, nref, refs);
    record_dump(std::span<const float>(w.data(), std::min<std::size_t>(w.size(), static_cast<std::size_t>(std::min(nw, 6)))));
    nw = 0;
    return error_return_line(ROUTINE, ierr);
  }
  // NW is at most the room, which is at most the size of RECORD, and W holds at least NW words, so
  // the copy stays inside both.
  std::copy_n(w.begin(), nw, record.begin());
  SWRC73(name, t.IFTAB, record, nw);
  if (RESCOM.IPRSW > 2) record_trace(19, name, record, nw);
}

// Puts a group back before its first record and, with a non-zero MODE, changes its access order.
// For an input of another kind it returns 0 and does nothing.
void RWND73(std::string_view name_in, int32_t mode, int32_t& ierr) {
  const std::string name = tw::padded(name_in, LDGNAM);
  ierr = 0;
  if (!library_input()) return;
  // The general order in RESCOM changes even if the group turns out to have no table; the group's
  // own ITMODE is set only once it is found.
  if (mode != 0) RESCOM.ITRORD = mode;
  const Found f = find(name);
  if (f.d == 0) {
    ierr = NO_TABLE;
    if (RESCOM.IPRSW > 0) tw::dhs::put_line("     Pointer table does not exist, IDGR:" + name);
    return;
  }
  PtabDescriptor& t = RESCOM.PTDESC(f.d);
  if (mode != 0) t.ITMODE = mode;
  // A table without used slots is reported as ended straight away, and its cursors are not
  // touched.
  if (t.NWTAB == 0) {
    ierr = END_OF_GROUP;
    if (RESCOM.IPRSW > 0) tw::dhs::put_line("     End of data group type." + name);
    return;
  }
  // Zero cursors are what advance() takes as a fresh start. Clearing IPSEQ matters just as much: a
  // link left over would make the next read continue an old chain in place of the first slot.
  t.IDSEQ = 0;
  t.IPSEQ = 0;
  // Orders other than 1 test the second cursor for the fresh start, so clearing only the first
  // would not rewind them.
  if (f.nref >= 2) t.IDSEQ2 = 0;
  if (f.nref == 3) t.IDSEQ3 = 0;
}

// Finds the first record, in the current access order, in which each word IPOS(i) equals IVAL(i).
// It rewinds at every call, so the same conditions find the same record again; GREC73 called
// afterwards goes on behind the match. With NCOND = 0 the first record matches.
void FREC73(std::string_view name, int32_t& nw, std::span<const int32_t> ipos, std::span<const int32_t> ival,
            int32_t ncond, std::span<float> record, int32_t& maxw, int32_t& ierr) {
  ierr = -1;
  int32_t st = 0;
  RWND73(name, 0, st);
  if (st != 0) {
    ierr = st;
    return;
  }
  std::string n(name);
  for (;;) {
    GREC73(n, nw, record, maxw, st);
    // Any non-zero status ends the search and is handed on. A search without a match normally ends
    // this way, with the end-of-group code 7303.
    if (st != 0) {
      ierr = st;
      return;
    }
    bool match = true;
    // Conditions are taken in pairs, so the shorter of the two lists limits them even if NCOND is
    // larger.
    for (int32_t i = 0; match && i < ncond && i < static_cast<int32_t>(std::min(ipos.size(), ival.size())); ++i) {
      const int32_t k = ipos[static_cast<std::size_t>(i)];
      // A position outside 1 to NW makes the condition fail before the record is indexed. The word
      // is rounded for the comparison, so 3.2 matches 3.
      match = k >= 1 && k <= nw && rounded(record[static_cast<std::size_t>(k - 1)]) == ival[static_cast<std::size_t>(i)];
    }
    if (match) {
      ierr = 0;
      return;
    }
  }
}
