// GREM73 and GREM73_R: the rest of a record that the next-record reader cut.
//
// On a sequential file the rest lies on the file where the reader stopped:
// the text lines of the text-line window, the continuation lines of an
// interface record (up to the next named line, kept pending), or the
// remaining words of a count-first record.  Each call delivers what fits in
// RECORD and leaves the rest for the next; with nothing outstanding it
// returns at once.
#include <string>
#include <vector>

#include "dhs/dhs.h"
#include "fedb/direct_records.h"
#include "fedb/fedb.h"
#include "fedb/interface_lines.h"
#include "fedb/rescom.h"
#include "fedb/rfacom.h"
#include "fedb/rfccom.h"
#include "framework/text.h"
#include "framework/units.h"

namespace {

using tw::fedb::same_name;

constexpr int32_t TRUNCATED = 7304;
constexpr int32_t NOTHING_LEFT = 7332;
constexpr int32_t TOO_LONG = -7304;
constexpr int32_t FORMATTED_ERROR = -7326;
constexpr int32_t UNFORMATTED_ERROR = -7327;

class Parts : private tw::fedb::SequentialRead {
 public:
  Parts(bool twin, std::string_view name, int32_t& nw, int32_t ipos, std::span<float> record, int32_t& maxw,
        int32_t& ierr)
      : SequentialRead(record, maxw, ierr), twin_(twin), name_(tw::padded(name, 8)), nw_(nw), ipos_(ipos) {}

  void run();

 private:
  const char* routine() const { return twin_ ? "GREM73_R" : "GREM73"; }
  /// A read error of words FIRST..LAST; UNFORMATTED, the part traced with
  /// the WORDS it read, so the damaged record can be looked at.
  void read_error(int ios, int32_t first, int32_t last, std::span<const float> words) {
    if (formatted_) {
      ierr_ = FORMATTED_ERROR;
      tw::fedb::formatted_read_error(ios, -1);
    } else {
      ierr_ = UNFORMATTED_ERROR;
      tw::fedb::unformatted_read_error(ios, unit_, RESCOM.IRECSIZE(slot_));
      tw::fedb::part_trace("     GREM73, IDGR: ", name_, first, last, words, 27);
    }
  }
  int width() const { return RFACOM.IFLDW(slot_) == 24 ? 24 : 16; }
  void trace_words() {
    if (RESCOM.IPRSW > 3)
      tw::dhs::put("(19X,A8,1P,4E16.8)", {std::string(name_), rec_.get(1), rec_.get(2), rec_.get(3), rec_.get(4)});
  }

  void text_lines();
  void interface_lines();
  void count_first();
  /// Words 1..COUNT from values lines of width W; false after a read error.
  bool lines_of_words(int32_t count, int w);
  void too_long(int32_t rem);

  bool twin_;
  /// The name as its 8 characters, as every line shows it.
  std::string name_;
  int32_t& nw_;
  int32_t ipos_;
  int32_t itype_ = 0;
};

void Parts::text_lines() {
  RfaCom& a = RFACOM;
  const int32_t nl = a.ITXNL(slot_);
  const int32_t len = a.ITXLEN(slot_);
  if (a.ITXNXT(slot_) < 1) {
    nw_ = 0;
    ierr_ = 0;
    return;
  }
  // DATE and TEXT lines stand from column 1; name-record lines after eight blanks.
  const bool text = same_name(name_, "DATE") || same_name(name_, "TEXT");
  int32_t k = 1;
  for (int32_t i = a.ITXNXT(slot_); i <= nl; ++i) {
    if (k + tw::fedb::packed_words(len) - 1 > maxw_ || k + tw::fedb::packed_words(len) - 1 > rec_.cap()) {
      ierr_ = TRUNCATED;
      maxw_ = k - 1;
      a.ITXNXT(slot_) = i;
      return;
    }
    std::string line;
    const int st = tw::fedb::read_text_line(unit_, formatted_, text ? 0 : 8, len, line);
    if (st != 0) return read_error(st, k, k + tw::fedb::packed_words(len) - 1, {});
    if (RESCOM.IPRSW > 0) tw::dhs::put_line("     " + line);
    const int32_t m = rec_.pack(k, line);
    nw_ += m;
    k += m;
  }
  a.ITXNXT(slot_) = 0;
}

void Parts::interface_lines() {
  nw_ = ipos_ - 1;
  for (int32_t k = 1;; k += 4) {
    if (k + 3 > maxw_ || k + 3 > rec_.cap()) {
      ierr_ = TRUNCATED;
      maxw_ = k - 1;
      return;
    }
    tw::fedb::ValuesLine l;
    // Continuation lines of interface records are 16 columns whatever the width.
    const int st = tw::fedb::read_values_line(unit_, formatted_, 16, l);
    if (st == tw::units::IOS_EOF) {
      RFCCOM.CRESNM(slot_) = "ENDFILE ";
      if (k == 1) ierr_ = NOTHING_LEFT;
      return;
    }
    if (st != 0) return read_error(st, k, k + 3, l.v);
    if (!same_name(l.name, "")) {
      RFCCOM.CRESNM(slot_) = l.name;
      for (int i = 0; i < 4; ++i) RFACOM.PENVAL(i + 1, slot_) = l.v[i];
      if (k == 1) ierr_ = NOTHING_LEFT;
      return;
    }
    for (int i = 0; i < 4; ++i) rec_.set(k + i, l.v[i]);
    nw_ = ipos_ - 1 + k + 3;
  }
}

bool Parts::lines_of_words(int32_t count, int w) {
  for (int32_t k = 1; k <= count; k += 4) {
    tw::fedb::ValuesLine l;
    const int st = tw::fedb::read_values_line(unit_, formatted_, w, l);
    if (st != 0) {
      read_error(st, k, std::min(count, k + 3), std::span<const float>(l.v, static_cast<std::size_t>(std::min(count - k + 1, 4))));
      return false;
    }
    for (int32_t i = 0; i < 4 && k + i <= count; ++i) rec_.set(k + i, l.v[i]);
  }
  return true;
}

void Parts::too_long(int32_t rem) {
  ierr_ = TOO_LONG;
  if (RESCOM.IPRSW > 0) {
    tw::dhs::put_line("     Record is too long to fit in record array.");
    std::vector<tw::fmt::Arg> args{"     IDGR: ", name_, " NWR: ", rem, " NREC:", maxw_, " LENREC:"};
    for (int32_t s = 1; s <= NRESFL; ++s) args.emplace_back(RESCOM.IRECSIZE(s));
    tw::dhs::put_line(tw::fmt::line("(A,A8,A,I8,A,I8,A,10I6)", args));
  }
  tw::fedb::error_return_line(routine(), ierr_);
}

void Parts::count_first() {
  int32_t& remaining = RFACOM.IREMW(slot_);
  const int32_t rem = remaining;
  const int32_t room = std::min(maxw_, rec_.cap());
  if (rem < 1) {
    nw_ = 0;
    ierr_ = 0;
    return;
  }
  const int32_t l = RESCOM.IRECSIZE(slot_);
  if (!formatted_ && l > 0) {
    if (rem > room && l > room) return too_long(rem);
    int32_t k = 1;
    int32_t left = rem;
    while (left > 0) {
      const int32_t m = std::min(l, left);
      if (k - 1 + m > room) {
        ierr_ = TRUNCATED;
        break;
      }
      std::vector<float> words(static_cast<std::size_t>(m));
      const int st = tw::fedb::read_words_record(unit_, words);
      if (st != 0) return read_error(st, k, k + m - 1, words);
      for (int32_t i = 0; i < m; ++i) rec_.set(k + i, words[static_cast<std::size_t>(i)]);
      left -= m;
      k += m;
    }
    nw_ = k - 1;
    remaining = left;
    return trace_words();
  }
  // FORMATTED lines of the current width, or UNFORMATTED name-and-four-words
  // records: whole lines of four words at a time.
  int32_t count = rem;
  if (rem > room) {
    if (room < 4) return too_long(rem);
    count = room / 4 * 4;
    ierr_ = TRUNCATED;
  }
  remaining = rem - count;
  nw_ = count;
  if (!lines_of_words(count, formatted_ ? width() : 16)) return;
  trace_words();
}

void Parts::run() {
  int32_t idgr = 0, nref = 0;
  FPTB73(name_, idgr, nref, itype_, ierr_);
  if (!open_sequential(routine())) return;
  if (RESCOM.IPRSW > 3) tw::dhs::put_line("     GREM73, IDGR: " + std::string(name_));
  if (itype_ == 4) text_lines();
  else if (itype_ == 2 || itype_ == 3 || itype_ == 5) interface_lines();
  else count_first();
}

}  // namespace

namespace {

/// The library's own kind: the record addressed by its references.
bool direct(std::string_view routine, std::string_view name, int32_t& nw, std::span<const int32_t> iref,
            int32_t niref, int32_t ipos, std::span<float> record, int32_t& maxw, int32_t& ierr) {
  if (!same_name(tw::fedb::input_kind(), "TAVREK")) return false;
  int32_t idgr = 0, nref = 0, itype = 0;
  FPTB73(name, idgr, nref, itype, ierr);
  tw::fedb::direct_part(routine, name, nw, iref, niref, ipos, record, maxw, ierr);
  return true;
}

}  // namespace

void GREM73(std::string_view name, int32_t& nw, std::span<const int32_t> iref, int32_t niref, int32_t ipos,
            std::span<float> record, int32_t& maxw, int32_t& ierr) {
  if (direct("GREM73", name, nw, iref, niref, ipos, record, maxw, ierr)) return;
  Parts(false, name, nw, ipos, record, maxw, ierr).run();
}

void GREM73_R(std::string_view name, int32_t& nw, std::span<const int32_t> iref, int32_t niref, int32_t ipos,
              std::span<float> record, int32_t& maxw, int32_t& ierr) {
  if (direct("GREM73_R", name, nw, iref, niref, ipos, record, maxw, ierr)) return;
  Parts(true, name, nw, ipos, record, maxw, ierr).run();
}
