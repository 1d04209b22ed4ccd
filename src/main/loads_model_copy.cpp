// The copy of a converted model's interface file into the loads file.
//
// The lines are walked record by record as the interface-file readers class
// them (the data-group type of a name, the counts of the header fields,
// the field width set by the FORMAT records), so that a record's own lines
// are never taken for the start of another: a TEXT line that begins "DATE"
// stays in its record, and the DATE record is dropped with exactly the
// text lines its header announces.  IDENT, DATE and IEND go; every other
// record is copied:
//  - FORMATTED: its lines as they were read, 132 characters each;
//  - UNFORMATTED: each values line one record of its name and four values
//    (continuation lines under a blank name), each text line one record of
//    its characters, the further words of a BNWALO or BEWALO1 record and of
//    a long table declaration one record of words, as the UNFORMATTED
//    readers take them.  The IRECSIZE record is not copied: the loads file
//    keeps one record per line.
#include "main/loads_model_copy.h"

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/unitcom.h"
#include "fedb/fedb.h"
#include "fedb/interface_lines.h"
#include "framework/file_open.h"
#include "framework/fortran_format.h"
#include "framework/header_records.h"
#include "framework/messag.h"
#include "framework/text.h"
#include "framework/units.h"
#include "model/fem_access.h"

namespace {

using tw::fedb::same_name;
using tw::fedb::ValuesLine;

constexpr std::size_t kLine = 132;  // characters of a line of the interface file
constexpr int kTextLine = 72;       // characters of a DATE or TEXT line
constexpr int kTdLine = 64;         // the most characters of a name-record line
constexpr int kDateWords = 1000;    // room for the DATE record
const std::string kBlankName(8, ' ');

int nint(float v) { return static_cast<int>(std::lround(v)); }
int lines_for(long words) { return words <= 0 ? 0 : static_cast<int>((words + 3) / 4); }

class ModelCopy {
 public:
  ModelCopy(int in, int out, bool formatted) : in_(in), out_(out), formatted_(formatted) {}

  int run() {
    std::string line;
    while (status_ == 0 && next(line)) record(line);
    return status_;
  }

 private:
  bool next(std::string& line) {
    if (pending_) {
      line = std::move(*pending_);
      pending_.reset();
      return true;
    }
    if (tw::units::read_line(in_, line, kLine) != 0) return false;
    ++number_;
    return true;
  }

  // ---- the outputs ----
  void done(int ios) {
    if (status_ == 0 && ios != 0) status_ = ios;
  }
  void raw(const std::string& line) {
    if (formatted_) done(tw::fmt::print(out_, "(A)", {tw::padded(line, kLine)}));
  }
  /// A values line: the line as read, or its name (blank on a
  /// continuation) and four values taken in WIDTH columns.
  void values(const std::string& line, int width, bool continuation) {
    if (formatted_) return raw(line);
    ValuesLine l;
    if (tw::fedb::parse_values_line(line, width, l) != 0) return unreadable();
    done(write_values_line(out_, false, continuation ? kBlankName : l.name, l.v));
  }
  /// A text line: the line as read, or a record of CHARS characters from
  /// column SKIP + 1.
  void text(const std::string& line, int skip, int chars) {
    if (formatted_) return raw(line);
    tw::units::RecordWriter rec;
    rec.text(tw::padded(line, kLine).substr(static_cast<std::size_t>(skip)), static_cast<std::size_t>(chars));
    done(tw::units::write_record(out_, rec));
  }
  /// The further words of a record, four to a line of 16 columns: the
  /// lines as read, or one record of the WORDS words.
  void word_lines(int nlines, long words) {
    tw::units::RecordWriter rec;
    long left = words;
    for (int i = 0; i < nlines; ++i) {
      std::string line;
      if (!next(line)) break;
      if (formatted_) {
        raw(line);
        continue;
      }
      ValuesLine l;
      if (tw::fedb::parse_values_line(line, 16, l) != 0) return unreadable();
      for (int k = 0; k < 4 && left > 0; ++k, --left) rec.r4(l.v[k]);
    }
    if (!formatted_ && words > 0) done(tw::units::write_record(out_, rec));
  }
  void skip(int nlines) {
    std::string line;
    for (int i = 0; i < nlines && next(line); ++i) {
    }
  }
  /// A line that holds no interface-file values is not copied into the
  /// UNFORMATTED file, where it would have to become numbers.
  void unreadable() {
    tw::fmt::print(UNITCOM.NPRT, "(1X,A,I8,A)",
                   {" *** LINE", number_, " OF THE INTERFACE FILE HOLDS NO RECORD VALUES - NOT COPIED TO THE LOADS FILE"});
    ++UNITCOM.NERR;
  }

  // ---- the records ----
  void record(const std::string& first);
  bool declaration(const std::string& name, const float v[4]);
  void interface_record(const std::string& first, bool keep);

  int in_, out_;
  bool formatted_;
  int width_ = 16;  // field width of first lines, set by the FORMAT records
  std::optional<std::string> pending_;
  long number_ = 0;  // lines read
  int status_ = 0;
};

/// A negative first field declares a pointer table unless the name is an
/// interface or text record, whose first field may be data.  The tables the
/// database holds by now (the file has just been copied into it) do not
/// decide what a line of the file declares.
bool ModelCopy::declaration(const std::string& name, const float v[4]) {
  if (nint(v[0]) >= 0) return false;
  int32_t idgr = 0, nref = 0, itype = 0, st = 0;
  FPTB73(name, idgr, nref, itype, st);
  return itype != 2 && itype != 3 && itype != 4;
}

void ModelCopy::interface_record(const std::string& first, bool keep) {
  if (keep) values(first, width_, false);
  std::string line;
  while (next(line)) {
    if (!same_name(line.substr(0, 8), "")) {
      pending_ = std::move(line);
      return;
    }
    // Continuation lines stand in 16 columns whatever the width.
    if (keep) values(line, 16, true);
  }
}

void ModelCopy::record(const std::string& first) {
  ValuesLine l;
  tw::fedb::parse_values_line(first, width_, l);
  const std::string& name = l.name;
  const float* v = l.v;
  if (same_name(name, "")) return values(first, 16, true);  // a stray line, which the readers pass over
  if (declaration(name, v)) {
    const int n = -nint(v[0]);
    values(first, 16, false);
    return word_lines(lines_for(n - 4), n - 4);
  }
  if (same_name(name, "IEND")) return;
  if (same_name(name, "IRECSIZE")) return raw(first);
  if (name.starts_with("FORMAT")) {
    int w = 0;
    if (same_name(name, "FORMAT16")) w = 16;
    else if (same_name(name, "FORMAT24")) w = 24;
    else if (static_cast<int>(v[1]) <= 16) w = 16;
    else if (static_cast<int>(v[1]) == 24) w = 24;
    if (w != 0) {
      values(first, 16, false);
      width_ = w;
      return;
    }
  }
  if (same_name(name, "DATE") || same_name(name, "TEXT")) {
    const int nl = std::max(nint(v[2]), 0);
    if (same_name(name, "DATE")) return skip(nl);
    values(first, 16, false);
    std::string line;
    for (int i = 0; i < nl && next(line); ++i) text(line, 0, kTextLine);
    return;
  }
  if (same_name(name, "BNWALO") || same_name(name, "BEWALO1")) {
    const long f3 = nint(v[2]), f4 = nint(v[3]);
    const long nw = same_name(name, "BNWALO") ? 5 + (f3 + 1) * f4 : 6 + f4 * (3 * f3 + 4);
    values(first, 16, false);
    return word_lines(lines_for(nw - 5), nw - 5);
  }
  int32_t idgr = 0, nref = 0, itype = 0, st = 0;
  FPTB73(name, idgr, nref, itype, st);
  if (itype == 4) {
    // Name and text lines after eight blank columns, as many and as long as the header says.
    values(first, 16, false);
    std::string line;
    for (int c : {nint(v[2]), nint(v[3])}) {
      const int count = std::max(c, 0) / 100, len = std::min(std::max(c, 0) % 100, kTdLine);
      for (int i = 0; i < count && next(line); ++i) text(line, 8, len);
    }
    return;
  }
  if (itype == 2 || itype == 3 || itype == 5) return interface_record(first, !same_name(name, "IDENT"));
  // A count-first record: its count of words, four to a line in the width.
  values(first, width_, false);
  std::string line;
  for (int i = 0; i < lines_for(nint(v[0]) - 4L) && next(line); ++i) values(line, width_, true);
}

}  // namespace

int copy_converted_model(std::string_view femnam, int nld, bool formatted) {
  const int ifem = UNITCOM.NCONV[2];
  const std::string name(tw::trimmed(femnam));
  // The file as the conversion named it, with the extension in either case.
  const std::string ext = std::filesystem::exists(name + ".fem") ? ".fem" : ".FEM";
  int32_t ierr = 0;
  RDTFEM(ifem, name, ext, ierr);
  if (ierr != 0) return 0;  // reported and counted by the model access
  int32_t nrec = 0, niref = 0;
  int32_t irefmx[3] = {};
  GNRC73("DATE", nrec, irefmx, niref, ierr);
  if (ierr < 0) MSGSYS("KOROPEN");
  std::vector<float> date(kDateWords, 0.0f);
  int32_t nw = 0, maxw = kDateWords;
  const int32_t iref[1] = {1};
  GRES73("DATE", nw, iref, 1, date, maxw, ierr);
  if (ierr < 0) MSGSYS("DATE");
  tw::units::rewind(ifem);
  const int status = ModelCopy(ifem, nld, formatted).run();
  int ios = 0;
  CLSFIL(ifem, ios);
  return status;
}
