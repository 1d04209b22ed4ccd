#include "framework/header_records.h"

#include <algorithm>
#include <cmath>

#include "framework/banner.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"

using namespace tw;

namespace {

constexpr std::size_t kTextLine = 72;
constexpr std::size_t kTdText = 64;

int nearest(float v) { return static_cast<int>(std::lround(v)); }

struct RecordOut {
  int unit;
  bool formatted;
  int& nrec;
  int& ierr;

  /// Counts a record written; false on a failing write.
  bool done(int status) {
    ierr = status;
    if (status != 0) return false;
    ++nrec;
    return true;
  }

  bool values_line(std::string_view name8, const float* v) { return done(write_values_line(unit, formatted, name8, v)); }

  bool text_line(std::string_view text, std::size_t formatted_len, std::size_t unformatted_len) {
    if (formatted) return done(units::write_line(unit, padded(text, formatted_len)));
    units::RecordWriter rec;
    rec.text(text, unformatted_len);
    return done(units::write_record(unit, rec));
  }
};

}  // namespace

int write_values_line(int iunit, bool formatted, std::string_view name8, const float v[4]) {
  if (formatted) return fmt::print(iunit, "(A8,1P,4E16.8)", {std::string(name8), v[0], v[1], v[2], v[3]});
  units::RecordWriter rec;
  rec.text(name8, name8.size());
  for (int i = 0; i < 4; ++i) rec.r4(v[i]);
  return units::write_record(iunit, rec);
}

void WRHREC(int iunit, int iform, std::string_view name, std::span<const float> values, int nval,
            const std::vector<std::string>& texts, int& nrec, int& ierr) {
  ierr = 0;
  RecordOut out{iunit, (iform & 1) != 0, nrec, ierr};

  // The values padded with zeros to whole lines of four, in a copy of our own.
  const int n = std::max(nval, 0);
  std::vector<float> v(static_cast<std::size_t>(std::max((n + 3) / 4, 1) * 4), 0.0f);
  for (int i = 0; i < n && i < static_cast<int>(values.size()); ++i) v[i] = values[i];

  const std::string_view tname = trimmed(name);
  // The formatted header carries the name in 8 columns; the unformatted one
  // as many characters as the name argument has.
  const std::string name_field = out.formatted ? padded(name, 8) : std::string(name);
  if (!out.values_line(name_field, v.data())) return;

  if (n > 4) {
    if (!out.formatted && (tname == "BNWALO" || tname == "BEWALO1")) {
      // All values after the fourth in one second record.
      units::RecordWriter rec;
      for (std::size_t i = 4; i < v.size(); ++i) rec.r4(v[i]);
      if (!out.done(units::write_record(iunit, rec))) return;
    } else {
      const std::string blanks(out.formatted ? 8 : 8, ' ');
      for (std::size_t i = 4; i < v.size(); i += 4)
        if (!out.values_line(blanks, v.data() + i)) return;
    }
  }

  auto text_at = [&](int k) -> std::string_view {  // TEXTS(k), blank when the caller gave fewer
    return k >= 1 && k <= static_cast<int>(texts.size()) ? std::string_view(texts[k - 1]) : std::string_view();
  };

  if (tname == "TEXT" || tname == "DATE") {
    // Value 3 the number of text lines, value 4 the length of the last one.
    const int lines = nearest(v[2]);
    const std::size_t last = static_cast<std::size_t>(std::clamp(nearest(v[3]), 0, 72));
    for (int k = 1; k <= lines; ++k) {
      const std::size_t flen = k == lines ? last : kTextLine;
      if (!out.text_line(text_at(k), flen, kTextLine)) return;
    }
  } else if (tname.substr(0, 2) == "TD") {
    // Value 3: 100 x name lines + name length; value 4: 100 x text lines + text length.
    const int v3 = nearest(v[2]);
    const int v4 = nearest(v[3]);
    const int name_lines = v3 / 100;
    const std::size_t name_len = static_cast<std::size_t>(std::clamp(v3 % 100, 0, 64));
    const int text_lines = v4 / 100;
    const std::size_t text_len = static_cast<std::size_t>(std::clamp(v4 % 100, 0, 64));
    int k = 1;
    auto td_line = [&](std::string_view text, std::size_t len) {
      if (out.formatted) return out.done(units::write_line(iunit, "        " + padded(text, kTdText)));
      units::RecordWriter rec;
      rec.text(text, len);
      return out.done(units::write_record(iunit, rec));
    };
    if (name_lines == 1) {
      if (!td_line(text_at(k), name_len)) return;
      ++k;
    }
    for (int t = 0; t < text_lines; ++t, ++k)
      if (!td_line(text_at(k), text_len)) return;
  }
}

void DATLIN(std::string_view prog, std::string_view versn, std::string_view rdate, int nlines,
            std::vector<std::string>& lines) {
  const int n = std::min<int>(nlines, static_cast<int>(lines.size()));
  for (int i = 0; i < n; ++i) std::fill(lines[i].begin(), lines[i].end(), ' ');
  if (n < 4) return;
  for (int i = 0; i < 4; ++i)
    if (lines[i].size() < kTextLine) return;

  std::string date(11, ' '), time(8, ' ');
  DATTXT(date);
  TIMTXT(time);
  std::string instal(50, ' '), cpu(80, ' '), os(80, ' ');
  int ihost = 0, iupper = 0;
  HOSTID(instal, cpu, os, ihost, iupper);
  std::string user(20, ' '), account(20, ' ');
  int ibatch = 0;
  GTUSID(user, account, ibatch);

  auto t = [](std::string_view s) { return std::string(trimmed(s)); };
  // Two labelled fields per line: label in columns 9-18, value 19-38, label
  // 39-52, value 53-72.
  auto fill = [&](int i, std::string_view l1, std::string_view v1, std::string_view l2, std::string_view v2) {
    std::string& line = lines[i];
    const std::string body = std::string(8, ' ') + padded(l1, 10) + padded(v1, 20) + padded(l2, 14) + padded(v2, 20);
    line.replace(0, kTextLine, body);
    UPCASE(line);
  };
  fill(0, "DATE:", date, "TIME:", time);
  fill(1, "PROGRAM:", "KORAL " + t(prog), "VERSION:", t(versn) + " " + t(rdate));
  fill(2, "COMPUTER:", t(cpu) + " " + t(os), "INSTALLATION:", padded(instal, 16));
  fill(3, "USER:", t(user), "ACCOUNT:", t(account));
}

void WRDATE(int iunit, int iform, std::string_view prog, std::string_view versn, std::string_view rdate, int& nrec,
            int& ierr) {
  std::vector<std::string> lines(4, std::string(kTextLine, ' '));
  DATLIN(prog, versn, rdate, 4, lines);
  const float values[4] = {1.0f, 0.0f, 4.0f, 72.0f};
  WRHREC(iunit, iform, "DATE    ", values, 4, lines, nrec, ierr);
}
