// Text and number conversion of the framework.
#include "framework/text.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "framework/fortran_format.h"

namespace tw {

namespace {

constexpr int kIosFormatSyntax = 62;  // "SYNTAX ERROR IN FORMAT"

bool is_blank(char c) { return c == ' ' || c == '\0'; }
char lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

/// Writes S into TEXT from column COL (1-based), cut at the end of TEXT.
void put_at(std::string& text, int col, std::string_view s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    long p = col - 1 + static_cast<long>(i);
    if (p < 0) continue;
    if (static_cast<std::size_t>(p) >= text.size()) break;
    text[p] = s[i];
  }
}

/// Places S in TEXT (blanked first) by JUST within columns 1..NWIDTH: "C"
/// centred, "R" right-justified (NCHAR = NWIDTH), else from column 1 (NCHAR =
/// its length).  A text wider than NWIDTH is written from column 1 so that
/// nothing of it is lost; nothing is written past the end of TEXT.
void justify_into(std::string& text, std::string_view s, char just, int nwidth, int& nchar) {
  int len = static_cast<int>(text.size());
  text.assign(text.size(), ' ');
  int n = static_cast<int>(s.size());
  int width = nwidth < len ? nwidth : len;
  if ((just == 'C' || just == 'R') && n <= width) {
    int start = just == 'C' ? (width - n) / 2 + 1 : width - n + 1;
    put_at(text, start, s);
    nchar = width < 0 ? 0 : width;
    return;
  }
  put_at(text, 1, s);
  nchar = n < len ? n : len;
}

}  // namespace

std::string_view trimmed(std::string_view text) { return text.substr(0, LENTXT(text)); }

std::string padded(std::string_view text, std::size_t len) {
  std::string s(text.substr(0, len < text.size() ? len : text.size()));
  s.resize(len, ' ');
  return s;
}

int LENTXT(std::string_view text) {
  int n = static_cast<int>(text.size());
  while (n > 0 && is_blank(text[n - 1])) --n;
  return n;
}

int LENTX2(std::string_view text) { return LENTXT(text); }

int FSTNBL(std::string_view text) {
  int n = static_cast<int>(text.size());
  for (int i = 0; i < n; ++i)
    if (!is_blank(text[i])) return i + 1;
  return n + 1;
}

char UPCHR1(char ch) { return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch; }

void UPCASE(std::string& text) {
  for (char& c : text) c = UPCHR1(c);
}

void JUSTXT(std::string& text, std::string_view option) {
  const int len = static_cast<int>(text.size());
  char o1 = option.size() > 0 ? UPCHR1(option[0]) : ' ';
  char o2 = option.size() > 1 ? UPCHR1(option[1]) : ' ';
  // The content: from the first to the last character neither blank nor NUL.
  int first = FSTNBL(text);  // 1-based, len + 1 when empty
  int last = LENTXT(text);
  auto content = [&]() { return first <= last ? text.substr(first - 1, last - first + 1) : std::string(); };

  if (o1 == 'C') {
    std::string c = content();
    int clen = static_cast<int>(c.size());
    int start = (len - clen) / 2 + 1;
    // The tie-break of an odd margin: one column further right on request.
    if ((len - clen) % 2 != 0 && option.size() >= 7 && UPCHR1(option[6]) == 'L') ++start;
    text.assign(len, ' ');
    put_at(text, start, c);
  } else if (o1 == 'I') {
    for (char c : text)
      if (c >= 'a' && c <= 'z') return;  // mixed case is left as written
    for (int i = 1; i < len; ++i)
      if (text[i] >= 'A' && text[i] <= 'Z' && text[i - 1] != ' ') text[i] = lower(text[i]);
  } else if (o1 == 'L' && o2 == 'O') {
    for (char& c : text) c = lower(c);
  } else if (o1 == 'L' && o2 == 'E') {
    std::string c = content();
    text.assign(len, ' ');
    put_at(text, 1, c);
  } else if (o1 == 'R') {
    std::string c = content();
    text.assign(len, ' ');
    put_at(text, len - static_cast<int>(c.size()) + 1, c);
  } else if (o1 == 'U') {
    UPCASE(text);
  } else if (o1 == '+' && o2 == 'H') {
    // Strictly between the first and the last non-blank character.
    for (int i = first + 1; i < last; ++i)
      if (text[i - 1] == ' ') text[i - 1] = '-';
  } else if (o1 == '-' && o2 == 'H') {
    for (int i = first + 1; i < last; ++i)
      if (text[i - 1] == '-') text[i - 1] = ' ';
  } else if (o1 == 'X' && o2 == ':') {
    // The removal list is OPTION from its third character as given, so
    // that a blank in it removes blanks.
    std::string_view remove = option.size() > 2 ? option.substr(2) : std::string_view();
    std::string kept;
    for (char c : text)
      if (remove.find(c) == std::string_view::npos) kept += c;
    kept.resize(len, ' ');
    text = kept;
  } else if (o1 == '-' && o2 == 'T') {
    for (char& c : text)
      if (c == '\t') c = ' ';
  }
}

void INTTXT(int ival, std::string_view option, std::string& text, int iwidth, int& nchar) {
  const int len = static_cast<int>(text.size());
  std::string num = std::to_string(ival);  // digits and a leading "-"
  const int n = static_cast<int>(num.size());
  char o = option.empty() ? ' ' : option[0];
  // The columns the number may use: IWIDTH, but never past the end of TEXT.
  int width = iwidth < len ? iwidth : len;
  text.assign(len, ' ');
  if ((o == 'C' || o == 'R' || o == 'Z') && n <= width) {
    if (o == 'C') {
      put_at(text, (width - n) / 2 + 1, num);
    } else if (o == 'R') {
      put_at(text, width - n + 1, num);
    } else {
      std::string z;
      if (ival < 0) z = "-" + std::string(width - n, '0') + num.substr(1);
      else z = std::string(width - n, '0') + num;
      put_at(text, 1, z);
    }
    nchar = width;
    return;
  }
  // Left-justified; also where IWIDTH is too small for the number, so that no
  // digit is lost.
  put_at(text, 1, num);
  nchar = n < len ? n : len;
}

namespace {

/// The reference reader of numbers, for a 64- or a 32-bit result.
template <class Real>
Real read_number(std::string_view text, int& ierr) {
  ierr = 0;
  const int w = LENTXT(text);
  if (w == 0) return Real(0);
  bool digit = false;
  for (char c : text)
    if (c >= '0' && c <= '9') digit = true;
  if (!digit) {
    ierr = -3;
    return Real(0);
  }
  // The number is read as one field of width W (leading blanks included)
  // whose layout is written with two digits for the width: a wider text
  // makes a format the run-time library rejects.
  if (w > 99) {
    ierr = kIosFormatSyntax;
    return Real(0);
  }
  Real v = Real(0);
  int st = fmt::read_real_field(text.substr(0, w), 0, v);
  if (st != 0) {
    ierr = st;
    return Real(0);
  }
  return v;
}

}  // namespace

double TXTDBL(std::string_view text, int& ierr) { return read_number<double>(text, ierr); }

float TXTREA(std::string_view text, int& ierr) { return read_number<float>(text, ierr); }

int TXTINT(std::string_view text, int& ierr) {
  double v = TXTDBL(text, ierr);
  if (ierr != 0) return 0;
  if (std::fabs(v) > 2147483647.0) {
    ierr = -1;
    return v < 0 ? -2147483647 : 2147483647;
  }
  double t = std::trunc(v);
  ierr = t != v ? -2 : 0;
  return static_cast<int>(t);
}

namespace {

/// The compact ("Pretty") form of VALUE: general editing with N significant
/// digits and a scale factor of 1 in a field chosen from the length of TEXT
/// and the work area C, then leading blanks, surplus trailing zeros and a
/// zero exponent removed.  Returns false when the field overflows.
bool pretty(double value, bool single, int ndec, int len, int c, std::string& out) {
  int n = ndec > 0 ? ndec : (single ? 6 : 11);
  if (n > 35) n = 35;
  const double av = std::fabs(value);
  const int lead = value >= 0 ? 4 : 5;
  bool fixed = value == 0.0 || (av >= 0.1 && av <= std::pow(10.0, n));
  int w = 0;
  if (fixed) {
    w = len + lead < c ? len + lead : c;
    int a = w - lead;
    if (n > a) n = a;
    if (av > std::pow(10.0, a)) fixed = false;
  }
  if (!fixed) {
    w = len < c ? len : c;
    int m = value >= 0 ? w - 6 : w - 7;
    if (n > m) n = m;
  }
  if (n < 0) n = 0;
  if (w < 1) return false;
  std::string f = "(1PG" + std::to_string(w) + "." + std::to_string(n) + ")";
  std::string s;
  try {
    s = single ? fmt::line(f, {static_cast<float>(value)}) : fmt::line(f, {value});
  } catch (const fmt::FormatError&) {
    return false;
  }
  if (s.find('*') != std::string::npos) return false;
  // Compact: no blanks, the mantissa without trailing zeros after its first
  // decimal, the exponent (letter, or a sign after the mantissa) kept unless
  // it is zero.
  std::string t;
  for (char ch : s)
    if (ch != ' ') t += ch;
  std::size_t e = t.find_first_of("ED", 1);
  if (e == std::string::npos) e = t.find_first_of("+-", 1);
  std::string mant = e == std::string::npos ? t : t.substr(0, e);
  std::string expo = e == std::string::npos ? "" : t.substr(e);
  std::size_t point = mant.find('.');
  if (point != std::string::npos) {
    while (mant.size() > point + 2 && mant.back() == '0') mant.pop_back();
  }
  if (expo == "E+00" || (!single && expo == "D+00")) expo.clear();
  out = mant + expo;
  return true;
}

void number_text(double value, bool single, std::string_view just, std::string_view form, int ndec,
                 std::string& text, int nwidth, int& nchar) {
  const int c = single ? 24 : 30;  // work area
  std::string s;
  bool ok = true;
  if (!form.empty() && form[0] == '(') {
    try {
      std::vector<std::string> recs = single ? fmt::write(form, {static_cast<float>(value)})
                                             : fmt::write(form, {value});
      // The work area is one record of C characters: a longer record or a
      // second record does not fit.
      if (recs.size() != 1 || static_cast<int>(recs[0].size()) > c) ok = false;
      else s = recs[0];
    } catch (const fmt::FormatError&) {
      ok = false;
    }
    if (ok) {
      int first = FSTNBL(s), last = LENTXT(s);
      s = first <= last ? s.substr(first - 1, last - first + 1) : std::string();
    }
  } else if (!form.empty() && form[0] == 'P') {
    ok = pretty(value, single, ndec, static_cast<int>(text.size()), c, s);
  }
  if (!ok) {
    // A failed conversion shows as asterisks over the field.
    const int len = static_cast<int>(text.size());
    int w = nwidth < len ? nwidth : len;
    if (w < 0) w = 0;
    text.assign(len, ' ');
    put_at(text, 1, std::string(w, '*'));
    nchar = w;
    return;
  }
  justify_into(text, s, just.empty() ? ' ' : just[0], nwidth, nchar);
}

}  // namespace

void REATXT(float value, std::string_view just, std::string_view form, int ndec, std::string& text, int nwidth,
            int& nchar) {
  number_text(value, true, just, form, ndec, text, nwidth, nchar);
}

void DBLTXT(double value, std::string_view just, std::string_view form, int ndec, std::string& text, int nwidth,
            int& nchar) {
  number_text(value, false, just, form, ndec, text, nwidth, nchar);
}

void APPFLD(std::string& line, int& ipos, int nblank, std::string_view text, int nadd) {
  const int len = static_cast<int>(line.size());
  for (int i = ipos < 0 ? 0 : ipos; i < len; ++i) line[i] = ' ';
  put_at(line, ipos + nblank + 1, text);
  ipos += nblank + nadd;
}

void NXTWRD(std::string_view line, int n, std::string_view sep, std::string& word, int& ierr) {
  word.assign(word.size(), ' ');
  ierr = 0;
  if (sep.empty()) sep = " ";
  const std::size_t len = line.size(), l = sep.size();
  std::size_t pos = 0;
  int count = 0;
  while (true) {
    // Separators before a word, one or several, are skipped.
    while (pos + l <= len && line.substr(pos, l) == sep) pos += l;
    // A word cannot start where a separator would no longer fit.
    if (pos >= len || pos + l > len) break;
    std::size_t end = line.find(sep, pos);
    if (end == std::string_view::npos) end = len;
    if (++count == n) {
      put_at(word, 1, line.substr(pos, end - pos));
      return;
    }
    pos = end;
  }
  ierr = -1;
}

void SPLTXT(std::string_view line, std::string_view sep, int maxw, int& nwords, std::vector<std::string>& words,
            int& ierr) {
  nwords = 0;
  ierr = 0;
  const int room = maxw < static_cast<int>(words.size()) ? maxw : static_cast<int>(words.size());
  for (int n = 1;; ++n) {
    if (n > room) {
      // WORDS is full: IERR stays 0 when LINE has a further word, which is
      // not stored, and becomes -1 when every word was taken.
      std::string probe(1, ' ');
      NXTWRD(line, n, sep, probe, ierr);
      return;
    }
    NXTWRD(line, n, sep, words[n - 1], ierr);
    if (ierr != 0) return;
    nwords = n;
  }
}

int MATKEY(std::string_view word, const std::vector<std::string>& list, int n) {
  const int lw = LENTXT(word);
  if (n > static_cast<int>(list.size())) n = static_cast<int>(list.size());
  int matches = 0, matched = 0;
  for (int i = 1; i <= n; ++i) {
    std::string_view entry = list[i - 1];
    const int le = LENTXT(entry);
    int iw = 0, ie = 0;
    bool skipped = false, ok = true;
    while (iw < lw && ie < le) {
      if (UPCHR1(word[iw]) == UPCHR1(entry[ie])) {
        ++iw;
        ++ie;
        continue;
      }
      if (word[iw] == '-') {
        // Each hyphen-separated part of WORD may abbreviate the
        // corresponding part of the entry: go on after the entry's next "-".
        int j = ie + 1;
        while (j < le && entry[j] != '-' && entry[j] != ' ') ++j;
        if (j < le && entry[j] == '-') {
          ++iw;
          ie = j + 1;
          skipped = true;
          continue;
        }
      }
      ok = false;
      break;
    }
    if (!ok) continue;
    if (lw == le && iw == lw && ie == le && !skipped) return i;  // an exact match wins
    ++matches;
    matched = i;
  }
  if (matches == 1) return matched;
  return matches == 0 ? 0 : -matches;
}

}  // namespace tw
