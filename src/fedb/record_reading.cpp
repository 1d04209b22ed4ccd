// GREC73 and GREC73_R: the next record of the current input results file.
//
// On a sequential file (FORMATTED or UNFORMATTED) the next record is simply
// the next one on the file, whatever its type; the reader steers itself by
// the special records (pointer-table headers, IEND, ENDFILE, IRECSIZE and
// the FORMAT records) and hands every other record over as the internal
// record: word 1 the record's word count, then its words.  What a cut
// record leaves on the file (remaining words, the text-line window) and the
// line read one too far (the pending line) belong to the file's slot, for
// GREM73 and the next call.  No word is ever stored beyond the caller's
// MAXW, and a read error never passes for a record.
#include <algorithm>
#include <cmath>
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
using tw::fedb::ValuesLine;

constexpr int32_t TRUNCATED = 7304;
constexpr int32_t END_OF_DATA = 7301;
constexpr int32_t END_OF_SUPERELEMENT = 7302;
constexpr int32_t WIDTH_24 = 7354;
constexpr int32_t FORMATTED_ERROR = -7326;
constexpr int32_t UNFORMATTED_ERROR = -7327;
constexpr int32_t TOO_LONG = -7304;
/// Characters of a DATE or TEXT line, and the most of a name-record line.
constexpr int32_t TEXT_LINE = 72;
constexpr int32_t TD_LINE = 64;
const std::string BLANK_NAME(8, ' ');

/// Integers carried as reals round to the nearest, halves away from zero.
int32_t nint(float v) { return static_cast<int32_t>(std::lround(v)); }

class Reader : private tw::fedb::SequentialRead {
 public:
  Reader(bool twin, std::string& name, int32_t& nw, std::span<float> record, int32_t& maxw, int32_t& ierr)
      : SequentialRead(record, maxw, ierr), twin_(twin), name_(name), nw_(nw) {}

  void run();

 private:
  const char* routine() const { return twin_ ? "GREC73_R" : "GREC73"; }
  std::string trace_head() const { return twin_ ? "     GREC73_R, IDGR: " : "     GREC73, IDGR: "; }
  std::string trace_blanks() const { return std::string(twin_ ? 21 : 19, ' '); }

  /// The error IERR with the lines of a read error of status IOS.
  void read_error(int ios) {
    if (formatted_) {
      ierr_ = FORMATTED_ERROR;
      tw::fedb::formatted_read_error(ios, twin_ ? -1 : unit_);
    } else {
      ierr_ = UNFORMATTED_ERROR;
      tw::fedb::unformatted_read_error(ios, unit_, RESCOM.IRECSIZE(slot_));
    }
    tw::fedb::status_text_line(ios);
    tw::fedb::error_return_line(routine(), ierr_);
  }
  /// The field width of the file: 16 for any stored value up to 16, or 24;
  /// anything else cannot be read (false, with the read error).
  bool width(int& w) {
    const int32_t stored = RFACOM.IFLDW(slot_);
    if (stored <= 16) w = 16;
    else if (stored == 24) w = 24;
    else {
      read_error(tw::units::IOS_READ_ERROR);
      return false;
    }
    return true;
  }
  /// One values line; EOF at the end of the file; false after a read error (reported).
  bool next_line(int w, ValuesLine& l, bool& eof) {
    eof = false;
    const int st = tw::fedb::read_values_line(unit_, formatted_, w, l);
    if (st == tw::units::IOS_EOF) {
      eof = true;
      return true;
    }
    if (st != 0) {
      read_error(st);
      return false;
    }
    return true;
  }
  /// Words FIRST .. LAST as continuation lines of width W (FORMATTED) or
  /// name-and-four-words records; false after a read error (the end of the
  /// file included: the record would be delivered half read).
  bool continuation(int32_t first, int32_t last, int w) {
    for (int32_t k = first; k <= last; k += 4) {
      ValuesLine l;
      bool eof = false;
      if (!next_line(w, l, eof)) return false;
      if (eof) {
        read_error(tw::units::IOS_EOF);
        return false;
      }
      for (int32_t i = 0; i < 4 && k + i <= last; ++i) rec_.set(k + i, l.v[i]);
      trace_part(k, std::min(last, k + 3), l.v);
    }
    return true;
  }
  /// A further line or part of a long record: words FIRST..LAST, whose values start at VALUES.
  void trace_part(int32_t first, int32_t last, const float* values) {
    if (RESCOM.IPRSW > 2)
      tw::fedb::part_trace(trace_head(), name_, first, last,
                           std::span<const float>(values, static_cast<std::size_t>(last - first + 1)),
                           static_cast<int>(trace_blanks().size()) + 8);
  }
  /// The pending line made the next record's first line.
  void keep_pending(const ValuesLine& l) {
    RFCCOM.CRESNM(slot_) = l.name;
    for (int i = 0; i < 4; ++i) RFACOM.PENVAL(i + 1, slot_) = l.v[i];
  }
  void shift_header(const float v[4]) {
    for (int32_t i = 0; i < 4; ++i) rec_.set(i + 2, v[i]);
  }
  void end_message(std::string_view text) {
    if (RESCOM.IPRSW > 0) tw::dhs::put_line(text);
  }

  bool first_line(float v[4]);
  bool special_or_record(const float v[4]);
  bool header(const float v[4]);
  void interface_record(const float v[4]);
  /// Blank-name lines from word FIRST on, up to the next named line (kept
  /// pending) or the end of the file; GROWS: each line lengthens the record
  /// (interface records), else reading stops at NW words.
  void lines_until_named(int32_t first, bool grows);
  void count_first(const float v[4]);
  void text_record(const float v[4]);
  void td_record(const float v[4]);
  void sized_record(const float v[4]);

  bool twin_;
  std::string& name_;
  int32_t& nw_;
};

/// Step 1: the pending line, else one line read.  False when the call ends here.
bool Reader::first_line(float v[4]) {
  if (!same_name(RFCCOM.CRESNM(slot_), "")) {
    name_ = RFCCOM.CRESNM(slot_);
    RFCCOM.CRESNM(slot_) = BLANK_NAME;
    for (int i = 0; i < 4; ++i) v[i] = RFACOM.PENVAL(i + 1, slot_);
    return true;
  }
  int w = 16;
  if (formatted_ && !width(w)) return false;
  ValuesLine l;
  bool eof = false;
  if (!next_line(w, l, eof)) return false;
  if (eof) {
    ierr_ = -END_OF_DATA;
    tw::dhs::put_line("     End of result file data.");
    return false;
  }
  name_ = l.name;
  for (int i = 0; i < 4; ++i) v[i] = l.v[i];
  return true;
}

/// A pointer-table header: declared on the output file, never delivered.
/// False when the call ends here.
bool Reader::header(const float v[4]) {
  const int32_t n = -nint(v[0]);
  int32_t code = 0;
  int32_t ext[3] = {nint(v[1]), nint(v[2]), 0};
  int32_t fw = 0;
  if (n <= 3) {
    code = n - 1;
  } else {
    code = nint(v[1]);
    ext[0] = nint(v[2]);
    ext[1] = nint(v[3]);
    // The words beyond the fourth: only word 5 (third extent) and word C + 3
    // (the field width, when the header is that long) are kept.
    // With C of 0 or 1 the width word lies on the first line, past the extents that count.
    if (code >= 0 && code <= 1 && n > code + 2) fw = nint(v[code + 2]);
    auto take = [&](int32_t word, float value) {
      if (word == 5) ext[2] = nint(value);
      if (n > code + 2 && word == code + 3) fw = nint(value);
    };
    if (n > 4) {
      if (formatted_) {
        for (int32_t k = 5; k <= n; k += 4) {
          ValuesLine l;
          bool eof = false;
          if (!next_line(16, l, eof)) return false;
          if (eof) {
            read_error(tw::units::IOS_EOF);
            return false;
          }
          for (int32_t i = 0; i < 4 && k + i <= n; ++i) take(k + i, l.v[i]);
        }
      } else {
        tw::units::RecordReader r;
        const int st = tw::units::read_record(unit_, r);
        if (st != 0) {
          read_error(st);
          return false;
        }
        if (static_cast<int64_t>(r.size()) != 4 * static_cast<int64_t>(n - 4)) {
          read_error(tw::units::IOS_RECORD_LENGTH);
          return false;
        }
        for (int32_t k = 5; k <= n; ++k) take(k, r.r4());
      }
    }
  }
  const int32_t out = RESCOM.IRESOU;
  if (fw != 0) {
    if (out >= 1) RFACOM.IFLDW(out) = fw;
    if (fw == 24) code += 200;
  } else if (out >= 1) {
    RFACOM.IFLDW(out) = RFACOM.IFLDW(slot_);
  }
  int32_t status = 0;
  PTAB73(name_, ext, code, status);
  if (status < 0) {
    ierr_ = status;
    tw::fedb::error_return_line(routine(), ierr_);
    return false;
  }
  return true;
}

void Reader::interface_record(const float v[4]) {
  shift_header(v);
  rec_.set(1, 5.0F);
  nw_ = 5;
  lines_until_named(6, true);
}

void Reader::lines_until_named(int32_t first, bool grows) {
  for (int32_t k = first;; k += 4) {
    if (k + 3 > maxw_) {
      ierr_ = TRUNCATED;
      maxw_ = k - 1;
      return;
    }
    ValuesLine l;
    bool eof = false;
    // These lines are 16 columns whatever the width.
    if (!next_line(16, l, eof)) return;
    if (eof) {
      RFCCOM.CRESNM(slot_) = "ENDFILE ";
      return;
    }
    if (!same_name(l.name, "")) {
      keep_pending(l);
      return;
    }
    for (int i = 0; i < 4; ++i) rec_.set(k + i, l.v[i]);
    trace_part(k, k + 3, l.v);
    if (grows) {
      nw_ = k + 3;
      rec_.set(1, static_cast<float>(k + 3));
    } else if (nw_ <= k + 3) {
      return;
    }
  }
}

void Reader::count_first(const float v[4]) {
  for (int32_t i = 0; i < 4; ++i) rec_.set(i + 1, v[i]);
  int32_t& remaining = RFACOM.IREMW(slot_);
  const int32_t l = RESCOM.IRECSIZE(slot_);
  if (!formatted_ && l > 0) {
    int32_t rem = nw_ - 4;
    int32_t k = 5;
    while (rem >= 1) {
      const int32_t m = std::min(l, rem);
      if (k - 1 + m > maxw_ || k - 1 + m > rec_.cap()) {
        nw_ = k - 1;
        ierr_ = TRUNCATED;
        remaining = rem;
        return;
      }
      std::vector<float> words(static_cast<std::size_t>(m));
      const int st = tw::fedb::read_words_record(unit_, words);
      if (st != 0) return read_error(st);
      for (int32_t i = 0; i < m; ++i) rec_.set(k + i, words[static_cast<std::size_t>(i)]);
      trace_part(k, k + m - 1, words.data());
      rem -= m;
      k += m;
    }
    remaining = 0;
    return;
  }
  remaining = 0;
  if (maxw_ < nw_) {
    const int32_t n = std::max(maxw_, 0) / 4 * 4;
    ierr_ = TRUNCATED;
    remaining = nw_ - n;
    nw_ = n;
  }
  if (formatted_) {
    int w = 16;
    if (nw_ > 4 && width(w)) continuation(5, nw_, w);
    return;
  }
  // UNFORMATTED without a record size: blank-name records of four words,
  // up to the next named record (kept pending).
  lines_until_named(5, false);
}

void Reader::text_record(const float v[4]) {
  const int32_t nl = nint(v[2]);
  shift_header(v);
  rec_.set(1, 5.0F);
  nw_ = 5;
  if (RESCOM.IPRSW > 0) tw::dhs::put_line(trace_blanks() + name_);
  int32_t k = 6;
  for (int32_t i = 1; i <= nl; ++i) {
    // The first line is checked too: a record array too small for it keeps the header only.
    if (k + tw::fedb::packed_words(TEXT_LINE) - 1 > maxw_) {
      ierr_ = TRUNCATED;
      RFACOM.ITXNXT(slot_) = i;
      RFACOM.ITXNL(slot_) = nl;
      RFACOM.ITXLEN(slot_) = TEXT_LINE;
      rec_.set(1, static_cast<float>(nw_));
      maxw_ = k - 1;
      return;
    }
    std::string text;
    const int st = tw::fedb::read_text_line(unit_, formatted_, 0, TEXT_LINE, text);
    if (st != 0) return read_error(st);
    if (RESCOM.IPRSW > 0) tw::dhs::put_line("     " + text);
    const int32_t m = rec_.pack(k, text);
    nw_ += m;
    k += m;
  }
  RFACOM.ITXNXT(slot_) = 0;
  rec_.set(1, static_cast<float>(nw_));
}

void Reader::td_record(const float v[4]) {
  const int32_t c1 = nint(v[2]);
  const int32_t c2 = nint(v[3]);
  const int32_t n1 = c1 / 100, len1 = c1 % 100;
  const int32_t n2 = c2 / 100, len2 = c2 % 100;
  for (int32_t i = 1; i <= 3; ++i) rec_.set(i + 1, v[i]);
  // A line holds at most 64 characters; a longer (or negative) announcement cannot be read.
  if (c1 < 0 || c2 < 0 || len1 > TD_LINE || len2 > TD_LINE) {
    ierr_ = FORMATTED_ERROR;
    tw::fedb::formatted_read_error(tw::units::IOS_READ_ERROR, twin_ ? -1 : unit_);
    tw::fedb::status_text_line(tw::units::IOS_READ_ERROR);
    tw::fedb::error_return_line(routine(), ierr_);
    return;
  }
  if (RESCOM.IPRSW > 2) tw::dhs::put_line(trace_blanks() + name_);
  int32_t k = 5;
  bool too_long = false;
  auto read = [&](int32_t len, std::string& text) {
    const int st = tw::fedb::read_text_line(unit_, formatted_, 8, len, text);
    if (st != 0) {
      read_error(st);
      return false;
    }
    if (RESCOM.IPRSW > 2) tw::dhs::put_line(std::string(8, ' ') + text);
    return true;
  };
  // Name lines: all read; refused as a whole when they do not fit, so that
  // the next record still starts at its own line.
  for (int32_t i = 1; i <= n1; ++i) {
    std::string text;
    if (!read(len1, text)) return;
    if (k + tw::fedb::packed_words(len1) - 1 > rec_.cap() || k + tw::fedb::packed_words(len1) - 1 > maxw_) too_long = true;
    if (!too_long) k += rec_.pack(k, text);
  }
  if (too_long) {
    for (int32_t j = 1; j <= n2; ++j) {
      std::string text;
      if (!read(len2, text)) return;
    }
    ierr_ = TOO_LONG;
    nw_ = 0;
    tw::dhs::put_line("     Record is too long to fit in record array.");
    tw::fedb::error_return_line(routine(), ierr_);
    return;
  }
  for (int32_t j = 1; j <= n2; ++j) {
    if (k + tw::fedb::packed_words(len2) - 1 > maxw_) {
      ierr_ = TRUNCATED;
      RFACOM.ITXNXT(slot_) = j;
      RFACOM.ITXNL(slot_) = n2;
      RFACOM.ITXLEN(slot_) = len2;
      maxw_ = k - 1;
      nw_ = k - 1;
      rec_.set(1, static_cast<float>(k - 1));
      return;
    }
    std::string text;
    if (!read(len2, text)) return;
    k += rec_.pack(k, text);
  }
  RFACOM.ITXNXT(slot_) = 0;
  nw_ = k - 1;
  rec_.set(1, static_cast<float>(k - 1));
}

void Reader::sized_record(const float v[4]) {
  shift_header(v);
  const int32_t f3 = nint(v[2]), f4 = nint(v[3]);
  const int64_t nwt = same_name(name_, "BNWALO") ? 5 + static_cast<int64_t>(f3 + 1) * f4
                                                 : 6 + static_cast<int64_t>(f4) * (3 * static_cast<int64_t>(f3) + 4);
  rec_.set(1, static_cast<float>(nwt));
  nw_ = static_cast<int32_t>(nwt);
  if (nwt > maxw_) {
    nw_ = maxw_;
    ierr_ = TRUNCATED;
  }
  if (nwt <= 5) return;
  if (formatted_) {
    continuation(6, nw_, 16);
    return;
  }
  // One record of the NWT - 5 further words; its length is checked before
  // any word is taken, so a crafted header allocates nothing.
  tw::units::RecordReader r;
  const int st = tw::units::read_record(unit_, r);
  if (st != 0) return read_error(st);
  if (static_cast<int64_t>(r.size()) != 4 * (nwt - 5)) return read_error(tw::units::IOS_RECORD_LENGTH);
  std::vector<float> words(static_cast<std::size_t>(std::max(nw_ - 5, 0)));
  for (float& w : words) w = r.r4();
  for (int32_t k = 6; k <= nw_; ++k) rec_.set(k, words[static_cast<std::size_t>(k - 6)]);
  if (!words.empty()) trace_part(6, nw_, words.data());
}

void Reader::run() {
  ierr_ = 0;
  nw_ = 0;
  if (!open_sequential(routine())) return;
  for (;;) {
    float v[4];
    if (!first_line(v)) return;
    if (RESCOM.IPRSW > 1) tw::dhs::put_line(trace_head() + name_);
    if (RESCOM.IPRSW > 2) tw::dhs::put("(A,A8,1P,4E16.8)", {trace_blanks(), name_, v[0], v[1], v[2], v[3]});
    nw_ = nint(v[0]);
    if (nw_ < 0) {
      bool data = false;
      if (twin_ && formatted_) {
        int32_t idgr = 0, nref = 0, itype = 0, st = 0;
        FPTB73(name_, idgr, nref, itype, st);
        data = st == 0 || itype == 2 || itype == 3 || itype == 4;
      }
      if (!data) {
        if (!header(v)) return;
        continue;
      }
    }
    if (!special_or_record(v)) return;
  }
}

/// Steps 4 and 5: the special names, then the record by its class.  True
/// when reading goes on with the next line.
bool Reader::special_or_record(const float v[4]) {
  if (same_name(name_, "IEND")) {
    for (int32_t i = 0; i < 4; ++i) rec_.set(i + 1, v[i]);
    const int32_t code = nw_;
    if (code == 0 || code == 2 || code == 4) {
      ierr_ = END_OF_DATA;
      end_message("     End of result file data.");
    } else if (code == 1) {
      ierr_ = END_OF_SUPERELEMENT;
      end_message("     End of superelement results.");
    }
    return false;
  }
  if (same_name(name_, "ENDFILE")) {
    ierr_ = -END_OF_DATA;
    tw::dhs::put_line("     End of result file data.");
    return false;
  }
  if (same_name(name_, "IRECSIZE")) {
    RESCOM.IRECSIZE(slot_) = nint(v[1]);
    return true;
  }
  if (same_name(name_, "TEXT") || same_name(name_, "DATE")) {
    text_record(v);
    return false;
  }
  if (same_name(name_, "BNWALO") || same_name(name_, "BEWALO1")) {
    sized_record(v);
    return false;
  }
  if (name_.compare(0, 6, "FORMAT") == 0) {
    if (same_name(name_, "FORMAT16")) {
      RFACOM.IFLDW(slot_) = 16;
      return true;
    }
    if (same_name(name_, "FORMAT24")) {
      RFACOM.IFLDW(slot_) = 24;
      nw_ = 0;
      ierr_ = WIDTH_24;
      return false;
    }
    // The width is the second value, as the writers put it; the first is the count.
    const int32_t w2 = static_cast<int32_t>(v[1]);
    if (w2 <= 16) {
      RFACOM.IFLDW(slot_) = w2;
      return true;
    }
    if (w2 == 24) {
      RFACOM.IFLDW(slot_) = w2;
      nw_ = 0;
      ierr_ = WIDTH_24;
      return false;
    }
  }
  if (same_name(name_, "")) {
    tw::dhs::put_line("     Unsupported data type ignored." + name_);
    return true;
  }
  int32_t idgr = 0, nref = 0, itype = 0;
  FPTB73(name_, idgr, nref, itype, ierr_);
  if (itype == 4) td_record(v);
  else if (itype == 2 || itype == 3 || itype == 5) interface_record(v);
  else count_first(v);
  return false;
}

}  // namespace

void GREC73(std::string& name, int32_t& nw, std::span<float> record, int32_t& maxw, int32_t& ierr) {
  ierr = 0;
  // The library's own kind walks the pointer table of the data group NAME.
  if (same_name(tw::fedb::input_kind(), "TAVREK")) return tw::fedb::direct_next("GREC73", name, nw, record, maxw, ierr);
  Reader(false, name, nw, record, maxw, ierr).run();
}

void GREC73_R(std::string& name, int32_t& nw, std::span<float> record, int32_t& maxw, int32_t& ierr) {
  ierr = 0;
  if (same_name(tw::fedb::input_kind(), "TAVREK"))
    return tw::fedb::direct_next("GREC73_R", name, nw, record, maxw, ierr);
  Reader(true, name, nw, record, maxw, ierr).run();
}
