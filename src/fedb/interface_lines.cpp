/*
 * Reads, builds and reports the lines and records of sequential interface files. Formatted input
 * is fetched as text and cut by column, while unformatted input is fetched as one record whose
 * words must be used up exactly; both give back 0 or a status that the caller has to test. The
 * later functions print error and trace lines and choose the form of the current input file, which
 * SequentialRead keeps along with its unit once open_sequential has returned true.
 */
#include "fedb/interface_lines.h"

#include <algorithm>
#include <bit>
#include <vector>

#include "fedb/fedb.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"

namespace tw::fedb {

// Padding to 8 + 4 * width columns keeps the substr calls in range for a short line. All four
// fields are read even after one fails, and the first nonzero status is kept.
int parse_values_line(std::string_view text, int width, ValuesLine& line) {
  const std::size_t w = static_cast<std::size_t>(width);
  const std::string t = tw::padded(text, 8 + 4 * w);
  line.name = t.substr(0, 8);
  auto fields = [&](std::size_t fw) {
    int status = 0;
    for (std::size_t i = 0; i < 4; ++i) {
      const int s = tw::fmt::read_real_field(std::string_view(t).substr(8 + i * fw, fw), 0, line.v[i]);
      if (status == 0) status = s;
    }
    return status;
  };
  // With 24-column fields, columns 33-56 of a fixed_line text hold both the second value (33-40)
  // and the third (49-56), hence the second pass at 16, which overwrites all four values.
  const int status = fields(w);
  // IEND and FORMAT lines of four fixed-point fields stand in 16 columns
  // whatever the width, and in 24 columns two of them can share a field.
  if (status != 0 && w == 24 && (line.name == "IEND    " || line.name.starts_with("FORMAT"))) return fields(16);
  return status;
}

int read_values_line(int unit, bool formatted, int width, ValuesLine& line) {
  if (formatted) {
    std::string text;
    const std::size_t w = static_cast<std::size_t>(width);
    const int st = tw::units::read_line(unit, text, 8 + 4 * w);
    if (st != 0) return st;
    return parse_values_line(text, width, line);
  }
  tw::units::RecordReader rec;
  const int st = tw::units::read_record(unit, rec);
  if (st != 0) return st;
  line.name = rec.text(8);
  for (float& v : line.v) v = rec.r4();
  return rec.ok() && rec.remaining() == 0 ? 0 : tw::units::IOS_RECORD_LENGTH;
}

// A negative count is taken as 0. A failed formatted read still replaces the text, whereas a
// failed unformatted read leaves it as it was.
int read_text_line(int unit, bool formatted, int skip, int chars, std::string& text) {
  const std::size_t n = static_cast<std::size_t>(std::max(chars, 0));
  if (formatted) {
    std::string line;
    const int st = tw::units::read_line(unit, line, static_cast<std::size_t>(skip) + n);
    text = line.substr(static_cast<std::size_t>(skip), n);
    return st;
  }
  tw::units::RecordReader rec;
  const int st = tw::units::read_record(unit, rec);
  if (st != 0) return st;
  text = rec.text(n);
  return rec.ok() && rec.remaining() == 0 ? 0 : tw::units::IOS_RECORD_LENGTH;
}

// A wrong record length is found only after the words have been overwritten, so they hold usable
// data only when 0 is returned.
int read_words_record(int unit, std::span<float> words) {
  tw::units::RecordReader rec;
  const int st = tw::units::read_record(unit, rec);
  if (st != 0) return st;
  for (float& v : words) v = rec.r4();
  return rec.ok() && rec.remaining() == 0 ? 0 : tw::units::IOS_RECORD_LENGTH;
}

std::string values_line_24(std::string_view name, const float v[4]) {
  return tw::fmt::line("(A8,1P,4E24.16)", {std::string(name), v[0], v[1], v[2], v[3]});
}

// Any count other than 2 writes four fields, so v must then hold four values; with 2, only the
// first two are read.
std::string fixed_line(std::string_view name, const float v[4], int n) {
  if (n == 2) return tw::fmt::line("(A8,2(8X,F8.2))", {std::string(name), v[0], v[1]});
  return tw::fmt::line("(A8,4(8X,F8.2))", {std::string(name), v[0], v[1], v[2], v[3]});
}

// A negative maxw gives no room at all, and a maxw of 40 on a 25-word record gives a cap of 25.
RecordWords::RecordWords(std::span<float> record, int32_t maxw)
    : r_(record), cap_(static_cast<int32_t>(std::min<int64_t>(std::max(maxw, 0), static_cast<int64_t>(record.size())))) {}

// Eight characters take (8 - 1) / 4 + 2 = 3 words, the header being 8 * 256 + 3 = 2051. Words past
// the cap are dropped by set but still counted in the result, so the caller can tell that the room
// was too small.
int32_t RecordWords::pack(int32_t k, const std::string& text) {
  std::vector<int32_t> w(static_cast<std::size_t>(packed_words(static_cast<int32_t>(text.size()))), 0);
  std::string t = text;
  int32_t nchar = 0, nwords = 0;
  PKTX73(t, nchar, w, nwords, 1);
  // Packed words are moved bit for bit, never as numbers.
  for (int32_t i = 0; i < nwords; ++i) set(k + i, std::bit_cast<float>(w[static_cast<std::size_t>(i)]));
  return nwords;
}

}  // namespace tw::fedb

#include "dhs/dhs.h"
#include "fedb/rescom.h"
#include "framework/file_open.h"

namespace tw::fedb {

void formatted_read_error(int ios, int unit) {
  tw::dhs::put_line("     Error reading formatted results file.");
  if (unit >= 0) tw::dhs::put("(A,I6,A,I4)", {"     I/O status:", ios, " Unit", unit});
  else tw::dhs::put("(A,I6)", {"     I/O status:", ios});
}

void unformatted_read_error(int ios, int unit, int recsize) {
  tw::dhs::put_line("     Error reading unformatted results file.");
  tw::dhs::put("(A,I6,A,I4,A,I6)", {"     Status", ios, " Unit", unit, " Record length", recsize});
}

void status_text_line(int ios) {
  std::string text;
  IOSTXT(ios, text);
  tw::dhs::put_line("     " + text);
}

int sequential_kind(std::string_view routine, int32_t& ierr) {
  const std::string kind = input_kind();
  if (same_name(kind, "FORMATTED")) return 1;
  if (same_name(kind, "UNFORMATTED")) return 2;
  if (same_name(kind, "TAVREK")) return 0;
  ierr = -7308;
  tw::dhs::put_line("     Impossible file type for operation. " + kind);
  error_return_line(routine, ierr);
  return -1;
}

// The cap is fixed here from maxw, so a later change through maxw_ does not move it. The caller's
// maxw and ierr are held by reference and must outlive this object.
SequentialRead::SequentialRead(std::span<float> record, int32_t& maxw, int32_t& ierr)
    : rec_(record, maxw), maxw_(maxw), ierr_(ierr), slot_(RESCOM.IRESIN) {}

// False covers two cases: the library's own kind, which leaves ierr_ untouched, and an impossible
// kind, which sets it to -7308.
bool SequentialRead::open_sequential(std::string_view routine) {
  const int form = sequential_kind(routine, ierr_);
  if (form < 1) return false;
  unit_ = RESCOM.IUNRES(slot_);
  formatted_ = form == 1;
  return true;
}

// The count includes both ends, so words 5 to 12 print as 8. The lines follow values.size()
// instead: six values give a line of four and one of two, and none gives the head line alone. The
// indent must not be negative.
void part_trace(std::string_view head, std::string_view name, int32_t first, int32_t last,
                std::span<const float> values, int indent) {
  tw::dhs::put("(A,A8,3I8)", {std::string(head), std::string(name), first, last, last - first + 1});
  const std::string blanks(static_cast<std::size_t>(indent), ' ');
  for (std::size_t i = 0; i < values.size(); i += 4) {
    std::vector<tw::fmt::Arg> args{blanks};
    for (std::size_t j = i; j < std::min(values.size(), i + 4); ++j) args.emplace_back(values[j]);
    tw::dhs::put_line(tw::fmt::line("(A,1P,4E16.8)", args));
  }
}

void error_return_line(std::string_view routine, int code) {
  tw::dhs::put("(A,A,A,I6)", {" *** ERROR RETURN FROM ", std::string(routine), ", ERROR FLAG =", code});
}

}  // namespace tw::fedb
