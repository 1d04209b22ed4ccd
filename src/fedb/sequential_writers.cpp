// Records on a FORMATTED or UNFORMATTED output file, in the layout the
// sequential readers take back (the interface-file format):
//  - count-first records: the name and words 1-4, then the further words
//    four to a line in the file's field width (UNFORMATTED: records of the
//    file's record size, words only);
//  - interface records: the name and words 2-5 (the count is not written),
//    continuation lines of 16 columns whatever the width (UNFORMATTED:
//    records of a blank name and four words); BNWALO and BEWALO1 on an
//    UNFORMATTED file take their further words in one record;
//  - text records: the header line in 16 columns, then the text lines;
//  - IEND and FORMAT records of at most four words: fixed-point fields that
//    either width reads.
// The spare fields of a record's last line are written as zeros.  A record
// cut by the caller's buffer goes on with PREM73; a cut text record keeps
// its line window with the output file for it.
#include "fedb/sequential_writers.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <vector>

#include "dhs/dhs.h"
#include "fedb/fedb.h"
#include "fedb/interface_lines.h"
#include "fedb/rescom.h"
#include "fedb/rfacom.h"
#include "fedb/rfccom.h"
#include "framework/header_records.h"
#include "framework/text.h"
#include "framework/units.h"

namespace tw::fedb {

namespace {

constexpr int32_t TRUNCATED = 7304;
constexpr int32_t FORMATTED_WRITE = -7316;
constexpr int32_t UNFORMATTED_WRITE = -7317;
constexpr int32_t TEXT_LINE = 72;
const std::string BLANKS8(8, ' ');

int32_t rounded(float v) { return static_cast<int32_t>(std::lround(v)); }

enum class Kind { CountFirst, Interface, Sized, Text, Named };

/// One call of a writer on the current output file.
class Writer {
 public:
  Writer(std::string_view routine, std::string_view name)
      : routine_(routine), name_(tw::padded(name, LDGNAM)), slot_(RESCOM.IRESOU) {
    unit_ = RESCOM.IUNRES(slot_);
    formatted_ = same_name(RFCCOM.CRESKD(slot_), "FORMATTED");
    const int32_t w = RFACOM.IFLDW(slot_);
    width_ = w <= 16 ? 16 : w == 24 ? 24 : 0;
  }

  /// The class of NAME's records as the readers tell them.
  Kind kind() const {
    if (same_name(name_, "IRECSIZE") || same_name(name_, "IEND") || name_.starts_with("FORMAT")) return Kind::CountFirst;
    int32_t idgr = 0, nref = 0, type = 0, st = 0;
    FPTB73(name_, idgr, nref, type, st);
    if (st == 7331) return Kind::CountFirst;
    if (type == 4) return same_name(name_, "DATE") || same_name(name_, "TEXT") ? Kind::Text : Kind::Named;
    if (type == 2 || type == 3 || type == 5)
      return same_name(name_, "BNWALO") || same_name(name_, "BEWALO1") ? Kind::Sized : Kind::Interface;
    return Kind::CountFirst;
  }

  /// A values line: NAME and the four words from V (formatted in WIDTH
  /// columns; 0 writes no data line).  False after a failed write.
  bool values(std::string_view name8, const float v[4], int width) {
    if (formatted_ && width == 0) return true;
    if (formatted_ && width == 24) return done(tw::units::write_line(unit_, values_line_24(name8, v)));
    return done(write_values_line(unit_, formatted_, name8, v));
  }
  bool fixed(const float v[4], int n = 4) {
    if (formatted_) return done(tw::units::write_line(unit_, fixed_line(name_, v, n)));
    return done(write_values_line(unit_, false, name_, v));
  }
  /// Lines of four words W[0 .. n-1] (first under NAME8, then blank names), spare fields 0.
  bool lines(std::string_view name8, const float* w, int32_t n, int width) {
    for (int32_t k = 0; k < n; k += 4) {
      float v[4] = {0.0F, 0.0F, 0.0F, 0.0F};
      for (int32_t i = 0; i < 4 && k + i < n; ++i) v[i] = w[k + i];
      if (!values(k == 0 ? name8 : std::string_view(BLANKS8), v, width)) return false;
    }
    return true;
  }
  /// UNFORMATTED records of words only, L words each (the last shorter).
  bool word_records(const float* w, int32_t n, int32_t l) {
    for (int32_t k = 0; k < n; k += l) {
      tw::units::RecordWriter rec;
      for (int32_t i = k; i < std::min(n, k + l); ++i) rec.r4(w[i]);
      if (!done(tw::units::write_record(unit_, rec))) return false;
    }
    return true;
  }
  /// The words of a count-first record's further lines or records.
  bool further_words(const float* w, int32_t n) {
    if (n <= 0) return true;
    if (formatted_) return lines(BLANKS8, w, n, width_);
    const int32_t l = RESCOM.IRECSIZE(slot_);
    // Without a record size the reader takes name-and-four-words records.
    return l > 0 ? word_records(w, n, l) : lines(BLANKS8, w, n, 16);
  }
  /// One text line of LEN characters unpacked from the packed words W.
  bool text_line(const float* w, int32_t nwords, int32_t len, bool td) {
    std::vector<int32_t> iw(static_cast<std::size_t>(nwords));
    for (int32_t i = 0; i < nwords; ++i) iw[static_cast<std::size_t>(i)] = std::bit_cast<int32_t>(w[i]);
    std::string text(static_cast<std::size_t>(std::max(len, 0)), ' ');
    int32_t nchar = 0, nw = 0;
    PKTX73(text, nchar, iw, nw, 2);
    if (RESCOM.IPRSW > 3) tw::dhs::put_line("     " + text);
    if (formatted_) {
      if (width_ == 0) return true;
      return done(tw::units::write_line(unit_, td ? BLANKS8 + text : text));
    }
    tw::units::RecordWriter rec;
    rec.text(text, text.size());
    return done(tw::units::write_record(unit_, rec));
  }
  /// Text lines of LEN characters from word K of W (words 1 .. AVAIL there)
  /// for the lines FIRST .. LAST; a line that does not fit stops the
  /// writing, keeps the window and returns the words used (CUT true).
  int32_t text_lines(const float* w, int32_t avail, int32_t k, int32_t first, int32_t last, int32_t len, bool td,
                     bool& cut) {
    const int32_t per = packed_words(len);
    cut = false;
    for (int32_t i = first; i <= last; ++i) {
      if (k + per - 1 > avail) {
        cut = true;
        RFACOM.ITXNXT(slot_) = i;
        RFACOM.ITXNL(slot_) = last;
        RFACOM.ITXLEN(slot_) = len;
        return k - 1;
      }
      if (!text_line(w + k - 1, per, len, td)) return k - 1;
      k += per;
    }
    RFACOM.ITXNXT(slot_) = 0;
    return k - 1;
  }

  void trace(int32_t first, int32_t last, const float* w) {
    if (RESCOM.IPRSW > 2)
      tw::dhs::put_line(tw::fmt::line("(A,A,A8,2I8)", {"     ", routine_ + ", IDGR: ", name_, first, last}));
    if (RESCOM.IPRSW > 3) {
      for (int32_t k = first; k <= last; k += 4) {
        std::vector<tw::fmt::Arg> args{k == first ? name_ : BLANKS8};
        for (int32_t i = k; i <= std::min(last, k + 3); ++i) args.emplace_back(w[i - first]);
        tw::dhs::put_line(tw::fmt::line("(A8,1P,4E16.8)", args));
      }
    }
  }

  int32_t ierr() const { return ierr_; }
  int32_t slot() const { return slot_; }
  bool formatted() const { return formatted_; }
  int width() const { return width_; }
  const std::string& name() const { return name_; }

 private:
  /// Takes the status of one write; a failure sets IERR with its lines.
  bool done(int ios) {
    if (ios == 0) return true;
    ierr_ = formatted_ ? FORMATTED_WRITE : UNFORMATTED_WRITE;
    tw::dhs::put_line(formatted_ ? "     Error writing to formatted results file."
                                 : "     Error writing to unformatted results file.");
    tw::dhs::put("(A,I6)", {"     I/O status:", ios});
    return false;
  }

  std::string routine_;
  std::string name_;
  int32_t slot_;
  int unit_ = 0;
  bool formatted_ = true;
  int width_ = 16;
  int32_t ierr_ = 0;
};

/// Word K (one-based) of RECORD, 0 beyond the N words handed over.
float word(std::span<const float> record, int32_t n, int32_t k) {
  return k >= 1 && k <= n && k <= static_cast<int32_t>(record.size()) ? record[static_cast<std::size_t>(k - 1)] : 0.0F;
}

}  // namespace

void put_sequential(std::string_view name, int32_t nw, std::span<const float> record, int32_t& maxw, int32_t& ierr) {
  ierr = 0;
  Writer out("PRES73", name);
  const std::string& n8 = out.name();
  const int32_t slot = out.slot();
  const int32_t have = std::min<int32_t>(nw, static_cast<int32_t>(record.size()));
  auto at = [&](int32_t k) { return word(record, have, k); };
  const bool iend = same_name(n8, "IEND");
  const bool format = n8.starts_with("FORMAT");
  if (same_name(n8, "IRECSIZE")) RESCOM.IRECSIZE(slot) = rounded(at(2));
  const Kind kind = out.kind();
  const int32_t nwr = iend || format ? 4 : rounded(at(1));
  RFCCOM.CRESNM(slot) = n8;
  const int32_t avail = std::max(0, std::min(maxw, have));
  std::vector<float> w(static_cast<std::size_t>(std::max(avail, 5)), 0.0F);
  for (int32_t k = 1; k <= avail; ++k) w[static_cast<std::size_t>(k - 1)] = at(k);
  int32_t n = avail;
  switch (kind) {
    case Kind::CountFirst: {
      if ((iend || format) && have <= 4) {
        out.fixed(w.data());
        n = std::min(n, 4);
        break;
      }
      if (out.formatted()) {
        if (maxw < nwr) {
          n = n / 4 * 4;
          maxw = n;
          ierr = TRUNCATED;
        }
        if (out.values(n8, w.data(), out.width())) out.further_words(w.data() + 4, n - 4);
        break;
      }
      const int32_t last = std::min(n, std::max(nwr, 4));
      const int32_t l = RESCOM.IRECSIZE(slot);
      const bool cut = last < nwr;
      // A cut record ends on a whole record of the record size, so the
      // pieces PREM73 adds line up with the reader's.
      int32_t upto = last;
      if (cut && l > 0 && last > 4) upto = 4 + (last - 4) / l * l;
      if (out.values(n8, w.data(), 16)) out.further_words(w.data() + 4, upto - 4);
      n = std::max(upto, std::min(last, 4));
      if (cut) {
        maxw = n;
        ierr = TRUNCATED;
      }
      break;
    }
    case Kind::Interface:
    case Kind::Sized: {
      const bool cut = maxw < nwr;
      if (out.formatted()) {
        if (cut) {
          n = n < 1 ? n : (n - 1) / 4 * 4 + 1;
          maxw = n;
          ierr = TRUNCATED;
        }
        if (out.values(n8, w.data() + 1, out.width())) out.lines(BLANKS8, w.data() + 5, n - 5, 16);
        break;
      }
      if (cut) {
        n = n < 1 ? n : (n - 1) / 4 * 4 + 1;
        maxw = n;
        ierr = TRUNCATED;
      }
      if (!out.values(n8, w.data() + 1, 16)) break;
      // The sized records take all their further words in one record.
      if (kind == Kind::Sized) {
        if (n > 5) out.word_records(w.data() + 5, n - 5, n - 5);
      } else {
        out.lines(BLANKS8, w.data() + 5, n - 5, 16);
      }
      break;
    }
    case Kind::Text:
    case Kind::Named: {
      const bool td = kind == Kind::Named;
      // The header in 16 columns: words 2-5, or for a name record words 1-4.
      if (!out.values(n8, w.data() + (td ? 0 : 1), out.formatted() ? (out.width() == 0 ? 0 : 16) : 16)) break;
      bool cut = false;
      if (!td) {
        n = out.text_lines(w.data(), avail, 6, 1, rounded(at(4)), TEXT_LINE, false, cut);
      } else {
        const int32_t c1 = rounded(at(3)), c2 = rounded(at(4));
        bool cut1 = false;
        const int32_t k = out.text_lines(w.data(), avail, 5, 1, c1 / 100, c1 % 100, true, cut1) + 1;
        n = cut1 ? k - 1 : out.text_lines(w.data(), avail, k, 1, c2 / 100, c2 % 100, true, cut);
        cut = cut || cut1;
      }
      if (cut) {
        maxw = n;
        ierr = TRUNCATED;
      }
      break;
    }
  }
  if (out.ierr() < 0) {
    ierr = out.ierr();
    return;
  }
  out.trace(1, n, w.data());
  if (format) RFACOM.IFLDW(slot) = static_cast<int32_t>(have >= 2 ? at(2) : 0.0F);
  if (iend) RFCCOM.CRESNM(slot) = std::string(LDGNAM, ' ');
}

void put_part_sequential(std::string_view name, int32_t nwg, std::span<const float> values, int32_t& nrec,
                         int32_t& ierr) {
  ierr = 0;
  Writer out("PREM73", name);
  const std::string& n8 = out.name();
  const int32_t slot = out.slot();
  if (!out.formatted() && same_name(n8, "IRECSIZE")) {
    ierr = -7339;
    tw::dhs::put_line("     Impossible data group type. IDGR: " + n8);
    return;
  }
  const Kind kind = out.kind();
  RFCCOM.CRESNM(slot) = std::string(LDGNAM, ' ');
  const int32_t have = std::max(0, std::min<int32_t>(nrec, static_cast<int32_t>(values.size())));
  std::vector<float> w(values.begin(), values.begin() + have);
  int32_t n = std::min(nwg, have);
  // Words still to come beyond those handed over: the part is cut to whole
  // lines (or records of the record size), so the next part goes on in step.
  const bool cut = nwg > have;
  switch (kind) {
    case Kind::CountFirst: {
      const int32_t l = RESCOM.IRECSIZE(slot);
      const int32_t unit = out.formatted() || l <= 0 ? 4 : l;
      if (cut) {
        n = have / unit * unit;
        nrec = n;
        ierr = TRUNCATED;
      }
      out.further_words(w.data(), n);
      break;
    }
    case Kind::Interface:
    case Kind::Sized:
      if (cut) {
        n = have / 4 * 4;
        nrec = n;
        ierr = TRUNCATED;
      }
      out.lines(BLANKS8, w.data(), n, 16);
      break;
    case Kind::Text:
    case Kind::Named: {
      RfaCom& a = RFACOM;
      n = 0;
      if (a.ITXNXT(slot) < 1) break;
      bool stopped = false;
      n = out.text_lines(w.data(), have, 1, a.ITXNXT(slot), a.ITXNL(slot), a.ITXLEN(slot), kind == Kind::Named,
                         stopped);
      if (stopped) {
        nrec = n;
        ierr = TRUNCATED;
      }
      break;
    }
  }
  if (out.ierr() < 0) {
    ierr = out.ierr();
    return;
  }
  out.trace(1, n, w.data());
}

void declare_sequential(std::string_view name, std::span<const int32_t> itab, int32_t icode) {
  Writer out("PTAB73", name);
  const int32_t p = std::max(1, icode / 100);
  const int32_t nref = icode % 10;
  auto ext = [&](int32_t k) { return k < static_cast<int32_t>(itab.size()) ? itab[static_cast<std::size_t>(k)] : 0; };
  const bool declared = !(out.formatted() && p == 1 && predefined_slot(name) > 0);
  if (declared) {
    const int32_t n = p == 1 ? std::max(nref + 2, 4) : std::max(nref + 3, 4);
    std::vector<float> v(static_cast<std::size_t>(std::max(n, 8)), 0.0F);
    v[0] = static_cast<float>(-n);
    v[1] = static_cast<float>(p == 1 ? icode % 100 : icode);
    for (int32_t k = 0; k < nref; ++k) v[static_cast<std::size_t>(k + 2)] = static_cast<float>(ext(k));
    if (p == 2) v[static_cast<std::size_t>(nref + 2)] = 24.16F;
    // The first line in 16 columns whatever the width; the words beyond the
    // fourth on one continuation line, or one record of words.
    if (out.values(out.name(), v.data(), 16) && n > 4) {
      if (out.formatted()) out.lines(BLANKS8, v.data() + 4, n - 4, 16);
      else out.word_records(v.data() + 4, n - 4, n - 4);
    }
    if (p == 2 && out.ierr() == 0) {
      const int32_t slot = out.slot();
      Writer f24("PTAB73", "FORMAT24");
      const bool wide = RFACOM.IFLDW(slot) == 24;
      const float fv[4] = {2.0F, 24.16F, out.formatted() || wide ? 0.0F : v[2], out.formatted() || wide ? 0.0F : v[3]};
      f24.fixed(fv, out.formatted() ? 2 : 4);
      RFACOM.IFLDW(slot) = 24;
    }
  }
  if (RESCOM.IPRSW > 1)
    tw::dhs::put("(A,A8,4I8)", {"     Pointer table information stored. IDGR: ", out.name(), icode, ext(0), ext(1), ext(2)});
}

}  // namespace tw::fedb
