// The Fortran-style formatter: parsing of format texts, formatted output and
// formatted input.  See fortran_format.h for the rules followed.
#include "framework/fortran_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <functional>
#include <mutex>
#include <unordered_map>

namespace tw::fmt {

namespace {

constexpr int kIosEof = -1;            // no record left for a read
constexpr int kIosFormatSyntax = 62;   // "SYNTAX ERROR IN FORMAT"
constexpr int kIosConversion = 64;     // "INPUT CONVERSION ERROR"
constexpr int kIosFormatLoop = 60;     // "INFINITE FORMAT LOOP"
constexpr int kIosTypeMismatch = 61;   // "FORMAT/VARIABLE-TYPE MISMATCH"

}  // namespace

/// One edit descriptor of a parsed format.
struct Desc {
  enum class Op {
    I, F, E, D, G, A, L,      // data edit descriptors
    Lit,                      // quoted literal or nH Hollerith
    X, T, TL, TR,             // positioning
    Slash, Colon,             // record end, conditional termination
    P,                        // scale factor
    SignDefault, SignPlus, SignSuppress,  // S, SP, SS
    BN, BZ,                   // blank interpretation on input
    GroupBegin, GroupEnd,     // parenthesised group
  };
  Op op = Op::Lit;
  int w = -1;       ///< field width (-1: not given, e.g. "A")
  int d = -1;       ///< digits after the point / minimum digits of Iw.m (-1: not given)
  int e = -1;       ///< exponent digits of Ew.dEe (-1: not given)
  int n = 0;        ///< count of X/T/TL/TR, scale factor of P, repeat of a group or descriptor
  int match = -1;   ///< index of the matching GroupBegin/GroupEnd
  std::string text; ///< literal text
  bool is_data() const {
    return op == Op::I || op == Op::F || op == Op::E || op == Op::D || op == Op::G || op == Op::A || op == Op::L;
  }
};

/// A parsed format: the descriptors in order, the whole text enclosed by one
/// outer group (index 0 .. size-1), and the point where format reversion
/// starts again (the last group opened at the outermost level, else the start).
class Format {
 public:
  std::vector<Desc> descs;
  int reversion = 0;      ///< index of the GroupBegin where reversion restarts
  bool has_data = false;  ///< at least one data edit descriptor
};

namespace {

// ---------------------------------------------------------------------------
// Parsing

class Parser {
 public:
  explicit Parser(std::string_view text) : s_(text) {}

  Format parse() {
    Format f;
    skip_blanks();
    if (pos_ >= s_.size() || s_[pos_] != '(') fail("format must begin with '('");
    ++pos_;
    Desc outer;
    outer.op = Desc::Op::GroupBegin;
    outer.n = 1;
    f.descs.push_back(outer);
    std::vector<int> open{0};
    int last_top_group = -1;
    while (true) {
      skip_blanks();
      if (pos_ >= s_.size()) fail("missing ')'");
      char c = s_[pos_];
      if (c == ',') { ++pos_; continue; }
      if (c == ')') {
        ++pos_;
        Desc end;
        end.op = Desc::Op::GroupEnd;
        end.match = open.back();
        f.descs[open.back()].match = static_cast<int>(f.descs.size());
        f.descs.push_back(end);
        open.pop_back();
        if (open.empty()) break;
        continue;
      }
      if (c == '/') { ++pos_; f.descs.push_back(simple(Desc::Op::Slash)); continue; }
      if (c == ':') { ++pos_; f.descs.push_back(simple(Desc::Op::Colon)); continue; }
      if (c == '\'' || c == '"') { f.descs.push_back(literal(c)); continue; }

      // Optional signed number: a repeat count, an nX/nH count or a kP scale factor.
      bool have_num = false, negative = false;
      int num = 0;
      if (c == '+' || c == '-') {
        negative = c == '-';
        ++pos_;
        skip_blanks();
        if (pos_ >= s_.size() || !is_digit(s_[pos_])) fail("sign without a scale factor");
      }
      if (pos_ < s_.size() && is_digit(s_[pos_])) {
        num = number();
        have_num = true;
        skip_blanks();
        if (pos_ >= s_.size()) fail("missing ')'");
      }
      if (negative) num = -num;
      c = upper(s_[pos_]);
      if (c == 'P') {
        ++pos_;
        if (!have_num) fail("P without a scale factor");
        Desc p = simple(Desc::Op::P);
        p.n = num;
        f.descs.push_back(p);
        continue;
      }
      if (negative) fail("negative count");
      if (c == 'H') {
        ++pos_;
        if (!have_num || num < 1) fail("H without a count");
        if (pos_ + static_cast<std::size_t>(num) > s_.size()) fail("Hollerith text runs past the end");
        Desc lit = simple(Desc::Op::Lit);
        lit.text = std::string(s_.substr(pos_, num));
        pos_ += num;
        f.descs.push_back(lit);
        continue;
      }
      if (c == 'X') {
        ++pos_;
        Desc x = simple(Desc::Op::X);
        x.n = have_num ? num : 1;
        f.descs.push_back(x);
        continue;
      }
      int repeat = have_num ? num : 1;
      if (have_num && repeat < 1) fail("repeat count must be positive");
      if (c == '/') {
        // r/ ends r records.
        ++pos_;
        for (int r = 0; r < repeat; ++r) f.descs.push_back(simple(Desc::Op::Slash));
        continue;
      }
      if (c == '(') {
        ++pos_;
        Desc g = simple(Desc::Op::GroupBegin);
        g.n = repeat;
        if (open.size() == 1) last_top_group = static_cast<int>(f.descs.size());
        open.push_back(static_cast<int>(f.descs.size()));
        f.descs.push_back(g);
        continue;
      }
      if (c == '\'' || c == '"') {
        if (have_num) fail("repeat count before a literal");
        continue;
      }
      Desc d = descriptor();
      if (d.is_data()) {
        f.has_data = true;
        if (repeat > 1) {
          // A repeated data descriptor is a group of one.
          Desc g = simple(Desc::Op::GroupBegin);
          g.n = repeat;
          int gi = static_cast<int>(f.descs.size());
          f.descs.push_back(g);
          f.descs.push_back(d);
          Desc end = simple(Desc::Op::GroupEnd);
          end.match = gi;
          f.descs[gi].match = static_cast<int>(f.descs.size());
          f.descs.push_back(end);
          continue;
        }
      } else if (have_num) {
        fail("repeat count before a control descriptor");
      }
      f.descs.push_back(d);
    }
    skip_blanks();
    if (pos_ != s_.size()) fail("text after the closing ')'");
    f.reversion = last_top_group >= 0 ? last_top_group : 0;
    return f;
  }

 private:
  [[noreturn]] void fail(const char* why) const {
    throw FormatError("bad format \"" + std::string(s_) + "\": " + why);
  }
  static bool is_digit(char c) { return c >= '0' && c <= '9'; }
  static char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }
  static Desc simple(Desc::Op op) {
    Desc d;
    d.op = op;
    return d;
  }
  void skip_blanks() {
    while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t')) ++pos_;
  }
  int number() {
    long v = 0;
    while (pos_ < s_.size() && (is_digit(s_[pos_]) || s_[pos_] == ' ')) {
      if (s_[pos_] != ' ') {
        v = v * 10 + (s_[pos_] - '0');
        if (v > 1000000) fail("number too large");
      }
      ++pos_;
    }
    return static_cast<int>(v);
  }
  bool peek_digit() {
    skip_blanks();
    return pos_ < s_.size() && is_digit(s_[pos_]);
  }
  bool peek_char(char c) {
    skip_blanks();
    return pos_ < s_.size() && upper(s_[pos_]) == c;
  }
  Desc literal(char quote) {
    ++pos_;
    Desc lit = simple(Desc::Op::Lit);
    while (true) {
      if (pos_ >= s_.size()) fail("unterminated literal");
      char c = s_[pos_++];
      if (c == quote) {
        if (pos_ < s_.size() && s_[pos_] == quote) {
          lit.text += quote;
          ++pos_;
          continue;
        }
        break;
      }
      lit.text += c;
    }
    return lit;
  }
  // One descriptor beginning at a letter.
  Desc descriptor() {
    char c = upper(s_[pos_++]);
    Desc d;
    switch (c) {
      case 'I':
        d.op = Desc::Op::I;
        d.w = width_required();
        if (peek_char('.')) { ++pos_; d.d = required_number(); }
        return d;
      case 'F':
        d.op = Desc::Op::F;
        d.w = width_required();
        expect_point();
        d.d = required_number();
        return d;
      case 'E':
      case 'D':
      case 'G':
        d.op = c == 'E' ? Desc::Op::E : c == 'D' ? Desc::Op::D : Desc::Op::G;
        d.w = width_required();
        expect_point();
        d.d = required_number();
        if (d.op != Desc::Op::D && peek_char('E')) {
          ++pos_;
          d.e = required_number();
          if (d.e < 1) fail("exponent width must be positive");
        }
        return d;
      case 'A':
        d.op = Desc::Op::A;
        if (peek_digit()) {
          d.w = number();
          if (d.w < 1) fail("A width must be positive");
        }
        return d;
      case 'L':
        d.op = Desc::Op::L;
        d.w = width_required();
        if (d.w < 1) fail("L width must be positive");
        return d;
      case 'T': {
        if (peek_char('L')) { ++pos_; d.op = Desc::Op::TL; }
        else if (peek_char('R')) { ++pos_; d.op = Desc::Op::TR; }
        else d.op = Desc::Op::T;
        d.n = required_number();
        if (d.op == Desc::Op::T && d.n < 1) fail("T position must be positive");
        return d;
      }
      case 'S':
        if (peek_char('P')) { ++pos_; d.op = Desc::Op::SignPlus; }
        else if (peek_char('S')) { ++pos_; d.op = Desc::Op::SignSuppress; }
        else d.op = Desc::Op::SignDefault;
        return d;
      case 'B':
        if (peek_char('N')) { ++pos_; d.op = Desc::Op::BN; return d; }
        if (peek_char('Z')) { ++pos_; d.op = Desc::Op::BZ; return d; }
        fail("unknown descriptor B");
      default:
        break;
    }
    fail("unknown edit descriptor");
  }
  int width_required() {
    if (!peek_digit()) fail("missing field width");
    return number();
  }
  int required_number() {
    if (!peek_digit()) fail("missing number");
    return number();
  }
  void expect_point() {
    if (!peek_char('.')) fail("missing '.d'");
    ++pos_;
  }

  std::string_view s_;
  std::size_t pos_ = 0;
};

// ---------------------------------------------------------------------------
// Number to text: the pieces of one field

/// Decimal digits of |x| rounded to N significant digits (N >= 1) and the
/// decimal exponent E such that |x| ~ 0.DIGITS x 10^E.  Rounding is that of
/// the C library on the exact binary value: a true tie goes to the even digit.
struct Sig {
  std::string digits;
  int exp10 = 0;
};

Sig significant(double ax, int n) {
  Sig s;
  if (ax == 0.0) {
    s.digits.assign(n, '0');
    s.exp10 = 0;
    return s;
  }
  std::vector<char> buf(n + 32);
  int len = std::snprintf(buf.data(), buf.size(), "%.*e", n - 1, ax);
  std::string t(buf.data(), len);
  // t = d[.ddd]e[+-]xx
  std::size_t epos = t.find('e');
  s.digits.reserve(n);
  for (std::size_t i = 0; i < epos; ++i)
    if (t[i] != '.') s.digits += t[i];
  s.exp10 = std::atoi(t.c_str() + epos + 1) + 1;
  return s;
}

/// |x| rounded to D digits after the point, as integer-part and fraction
/// digits.  The integer part is "0" when it is zero.
void fixed_digits(double ax, int d, std::string& ipart, std::string& fpart) {
  int need = std::snprintf(nullptr, 0, "%.*f", d, ax);
  if (need < 0) need = 0;
  std::string t(static_cast<std::size_t>(need) + 1, '\0');
  std::snprintf(t.data(), t.size(), "%.*f", d, ax);
  t.resize(static_cast<std::size_t>(need));
  std::size_t p = t.find('.');
  if (p == std::string::npos) {
    ipart = t;
    fpart.clear();
  } else {
    ipart = t.substr(0, p);
    fpart = t.substr(p + 1);
  }
}

std::string stars(int w) { return std::string(w > 0 ? w : 1, '*'); }

/// Places BODY right-justified in W columns (W 0: as it stands).
std::string right(std::string body, int w) {
  if (w == 0) return body;
  if (static_cast<int>(body.size()) > w) return stars(w);
  return std::string(w - body.size(), ' ') + body;
}

enum class SignMode { Default, Plus, Suppress };

std::string sign_text(bool negative, SignMode sm) {
  if (negative) return "-";
  return sm == SignMode::Plus ? "+" : "";
}

std::string edit_int(long long v, int w, int m, SignMode sm) {
  if (m == 0 && v == 0) return std::string(w, ' ');
  unsigned long long a = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  std::string digits = std::to_string(a);
  if (m > 0 && static_cast<int>(digits.size()) < m) digits.insert(0, m - digits.size(), '0');
  return right(sign_text(v < 0, sm) + digits, w);
}

std::string edit_f(double x, int w, int d, int k, SignMode sm) {
  if (std::isnan(x)) return right("NaN", w);
  bool neg = std::signbit(x);
  if (std::isinf(x)) return right(std::string(neg ? "-" : (sm == SignMode::Plus ? "+" : "")) + "Infinity", w);
  double ax = std::fabs(x);
  std::string ip, fp;
  if (k == 0) {
    fixed_digits(ax, d, ip, fp);
  } else if (d + k >= 0) {
    // kP scales by 10^k: round at d + k decimals of the value itself and
    // move the point, so the scaling adds no binary rounding.
    fixed_digits(ax, d + k, ip, fp);
    std::string all = ip + fp;
    long point = static_cast<long>(ip.size()) + k;
    if (point < 0) {
      all.insert(0, static_cast<std::size_t>(-point), '0');
      point = 0;
    }
    if (static_cast<std::size_t>(point) > all.size()) all.append(point - all.size(), '0');
    ip = all.substr(0, point);
    fp = all.substr(point);
    std::size_t nz = ip.find_first_not_of('0');
    ip = nz == std::string::npos ? "0" : ip.substr(nz);
  } else {
    fixed_digits(ax * std::pow(10.0, k), d, ip, fp);
  }
  std::string sign = sign_text(neg, sm);
  // The leading zero of a value below one is optional: written when the
  // field has room, left out in a minimal-width (F0.d) field.
  if (w == 0 && ip == "0" && d > 0) return sign + "." + fp;
  std::string body = sign + ip + "." + fp;
  if (w == 0 || static_cast<int>(body.size()) <= w) return right(body, w);
  if (ip == "0" && d > 0) return right(sign + "." + fp, w);
  return stars(w);
}

/// Exponent part of an E/D field: letter, sign and digits.  EDIG < 0: the
/// default (two digits, three without letter above 99).  Empty when it does
/// not fit.
bool exponent_text(int ex, char letter, int edig, std::string& out) {
  int a = ex < 0 ? -ex : ex;
  char sign = ex < 0 ? '-' : '+';
  std::string digits = std::to_string(a);
  if (edig < 0) {
    if (a <= 99) {
      if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
      out = std::string(1, letter) + sign + digits;
    } else if (a <= 999) {
      out = std::string(1, sign) + digits;
    } else {
      return false;
    }
    return true;
  }
  if (static_cast<int>(digits.size()) > edig) return false;
  digits.insert(0, edig - digits.size(), '0');
  out = std::string(1, letter) + sign + digits;
  return true;
}

std::string edit_e(double x, int w, int d, int e, int k, char letter, SignMode sm) {
  if (std::isnan(x)) return right("NaN", w);
  bool neg = std::signbit(x);
  if (std::isinf(x)) return right(std::string(neg ? "-" : (sm == SignMode::Plus ? "+" : "")) + "Infinity", w);
  double ax = std::fabs(x);
  // k <= 0: 0.(-k zeros)(d+k digits); k > 0: k digits, point, d-k+1 digits.
  if (k <= -d || k > d + 1) return stars(w);
  int nsig = k <= 0 ? d + k : d + 1;
  if (nsig < 1) return stars(w);
  Sig s = significant(ax, nsig);
  int ex = ax == 0.0 ? 0 : s.exp10 - k;
  std::string mant;
  bool lead_zero = false;
  if (k <= 0) {
    mant = "0." + std::string(-k, '0') + s.digits;
    lead_zero = true;
  } else {
    mant = s.digits.substr(0, k) + "." + s.digits.substr(k);
  }
  std::string expo;
  if (!exponent_text(ex, letter, e, expo)) return stars(w);
  std::string sign = sign_text(neg, sm);
  std::string body = sign + mant + expo;
  if (w == 0 || static_cast<int>(body.size()) <= w) return right(body, w);
  if (lead_zero) return right(sign + mant.substr(1) + expo, w);
  return stars(w);
}

std::string edit_g(double x, int w, int d, int e, int k, SignMode sm) {
  if (std::isnan(x) || std::isinf(x)) return edit_f(x, w, 0, 0, sm);
  if (d == 0) return edit_e(x, w, d, e, k, 'E', sm);
  double ax = std::fabs(x);
  // The choice between F and E is made on the value rounded to d digits.
  int blanks = e < 0 ? 4 : e + 2;
  int ex;
  if (ax == 0.0) {
    ex = 1;  // zero is written as 0.(d-1 zeros)
  } else {
    ex = significant(ax, d).exp10;
  }
  if (ex >= 0 && ex <= d) {
    if (w > 0 && w - blanks <= 0) return stars(w);
    std::string f = edit_f(x, w == 0 ? 0 : w - blanks, d - ex, 0, sm);
    if (f.find('*') != std::string::npos) return stars(w);
    return f + std::string(blanks, ' ');
  }
  return edit_e(x, w, d, e, k, 'E', sm);
}

std::string edit_a(std::string_view v, int w) {
  if (w < 0) return std::string(v);
  if (static_cast<int>(v.size()) >= w) return std::string(v.substr(0, w));
  return std::string(w - v.size(), ' ') + std::string(v);
}

[[noreturn]] void mismatch(const Desc& d, const Arg& a) {
  static const char* names[] = {"integer", "REAL*4", "REAL*8", "logical", "text"};
  static const char* ops = "IFEDGAL";
  throw FormatError(std::string("FORMAT/VARIABLE-TYPE MISMATCH: ") + names[static_cast<int>(a.kind())] +
                    " item for descriptor " + ops[static_cast<int>(d.op)]);
}

double real_of(const Desc& d, const Arg& a) {
  switch (a.kind()) {
    case Arg::Kind::Real4:
    case Arg::Kind::Real8: return a.as_real();
    case Arg::Kind::Int: return static_cast<double>(a.as_int());
    default: mismatch(d, a);
  }
}

// ---------------------------------------------------------------------------
// Walking the descriptors

/// Walks a parsed format for output or input: hands every data edit
/// descriptor with its item to the sink and performs the control descriptors
/// through it, with repeats, format reversion and the rules of termination
/// (at a data descriptor or ":" with no item left, or at the end of the
/// format).
template <class Sink>
class Walker {
 public:
  Walker(const Format& f, Sink& sink, std::size_t nitems) : f_(f), sink_(sink), nitems_(nitems) {}

  // Runs the whole statement: calls sink.data(desc, item) for every item.
  void run() {
    if (nitems_ > 0 && !f_.has_data)
      throw FormatError("INFINITE FORMAT LOOP: items but no data edit descriptor");
    std::size_t item = 0;
    int i = 0;
    struct Level { int begin; int left; };
    std::vector<Level> stack;
    const auto& ds = f_.descs;
    bool begun = false;
    std::size_t item_at_reversion = static_cast<std::size_t>(-1);
    while (true) {
      const Desc& d = ds[i];
      switch (d.op) {
        case Desc::Op::GroupBegin:
          if (i == 0 && begun) {
            // Format reversion: new record, restart at the reversion group.
            if (item == item_at_reversion)
              throw FormatError("INFINITE FORMAT LOOP: the reverted part of the format takes no item");
            item_at_reversion = item;
            sink_.slash();
            i = f_.reversion;
            stack.clear();
            if (i != 0) stack.push_back({0, 1});
            const Desc& g = ds[i];
            stack.push_back({i, g.n});
            ++i;
            continue;
          }
          begun = true;
          stack.push_back({i, d.n});
          ++i;
          continue;
        case Desc::Op::GroupEnd: {
          Level& lv = stack.back();
          if (--lv.left > 0) {
            i = lv.begin + 1;
            continue;
          }
          stack.pop_back();
          if (d.match == 0) {
            // End of the whole format.
            if (item >= nitems_) return;
            i = 0;
            continue;
          }
          ++i;
          continue;
        }
        case Desc::Op::Colon:
          if (item >= nitems_) return;
          ++i;
          continue;
        case Desc::Op::Slash: sink_.slash(); ++i; continue;
        case Desc::Op::Lit: sink_.literal(d.text); ++i; continue;
        case Desc::Op::X: sink_.move(d.n); ++i; continue;
        case Desc::Op::TR: sink_.move(d.n); ++i; continue;
        case Desc::Op::TL: sink_.move(-d.n); ++i; continue;
        case Desc::Op::T: sink_.tab(d.n); ++i; continue;
        case Desc::Op::P: sink_.k = d.n; ++i; continue;
        case Desc::Op::SignDefault: sink_.sign = SignMode::Default; ++i; continue;
        case Desc::Op::SignPlus: sink_.sign = SignMode::Plus; ++i; continue;
        case Desc::Op::SignSuppress: sink_.sign = SignMode::Suppress; ++i; continue;
        case Desc::Op::BN: sink_.blank_zero = false; ++i; continue;
        case Desc::Op::BZ: sink_.blank_zero = true; ++i; continue;
        default:
          // A data edit descriptor: stop when the items are used up.
          if (item >= nitems_) return;
          if (!sink_.data(d, item)) return;
          ++item;
          ++i;
          continue;
      }
    }
  }

 private:
  const Format& f_;
  Sink& sink_;
  std::size_t nitems_;
};

/// Output: builds records from the items.
struct OutSink {
  const Arg* args = nullptr;
  std::vector<std::string> records;
  std::string rec;
  std::size_t pos = 0;  // current column, from 0
  int k = 0;
  SignMode sign = SignMode::Default;
  bool blank_zero = false;

  void put(const std::string& s) {
    if (rec.size() < pos) rec.resize(pos, ' ');
    if (rec.size() < pos + s.size()) rec.resize(pos + s.size(), ' ');
    rec.replace(pos, s.size(), s);
    pos += s.size();
  }
  void slash() {
    records.push_back(rec);
    rec.clear();
    pos = 0;
  }
  void literal(const std::string& s) { put(s); }
  void move(int n) {
    long p = static_cast<long>(pos) + n;
    pos = p < 0 ? 0 : static_cast<std::size_t>(p);
  }
  void tab(int n) { pos = static_cast<std::size_t>(n - 1); }
  bool data(const Desc& d, std::size_t item) {
    const Arg& a = args[item];
    switch (d.op) {
      case Desc::Op::I:
        if (a.kind() != Arg::Kind::Int) mismatch(d, a);
        put(edit_int(a.as_int(), d.w, d.d, sign));
        break;
      case Desc::Op::F: put(edit_f(real_of(d, a), d.w, d.d, k, sign)); break;
      case Desc::Op::E: put(edit_e(real_of(d, a), d.w, d.d, d.e, k, 'E', sign)); break;
      case Desc::Op::D: put(edit_e(real_of(d, a), d.w, d.d, -1, k, 'D', sign)); break;
      case Desc::Op::G:
        switch (a.kind()) {
          case Arg::Kind::Int: put(edit_int(a.as_int(), d.w, -1, sign)); break;
          case Arg::Kind::Logical: put(right(a.as_int() ? "T" : "F", d.w)); break;
          case Arg::Kind::Text: put(edit_a(a.as_text(), d.w == 0 ? -1 : d.w)); break;
          default: put(edit_g(a.as_real(), d.w, d.d, d.e, k, sign));
        }
        break;
      case Desc::Op::A:
        if (a.kind() != Arg::Kind::Text) mismatch(d, a);
        put(edit_a(a.as_text(), d.w));
        break;
      case Desc::Op::L:
        if (a.kind() != Arg::Kind::Logical && a.kind() != Arg::Kind::Int) mismatch(d, a);
        put(right(a.as_int() ? "T" : "F", d.w));
        break;
      default: break;
    }
    return true;
  }
  void finish() { records.push_back(rec); }
};

/// Input: takes fields from the records into the targets.
struct InSink {
  const std::vector<std::string>* records = nullptr;
  const Target* targets = nullptr;
  std::size_t recno = 0;
  std::size_t pos = 0;
  int k = 0;
  SignMode sign = SignMode::Default;
  bool blank_zero = false;
  int status = 0;

  std::string_view current() const {
    if (recno >= records->size()) return {};
    return (*records)[recno];
  }
  void slash() {
    ++recno;
    pos = 0;
  }
  void literal(const std::string& s) { pos += s.size(); }  // skipped on input
  void move(int n) {
    long p = static_cast<long>(pos) + n;
    pos = p < 0 ? 0 : static_cast<std::size_t>(p);
  }
  void tab(int n) { pos = static_cast<std::size_t>(n - 1); }
  // The next W characters of the record.  A field that runs past the end of
  // the record ends there (the missing columns are blanks that never count
  // as zeros under BZ); PAD blank-pads it to W for a text.
  std::string field(int w, bool pad) {
    std::string_view r = current();
    std::string out;
    if (pos < r.size()) out = std::string(r.substr(pos, w));
    if (pad) out.resize(w, ' ');
    pos += w;
    return out;
  }
  bool data(const Desc& d, std::size_t item) {
    if (recno >= records->size()) {
      status = kIosEof;
      return false;
    }
    const Target& t = targets[item];
    int w = d.w;
    if (d.op == Desc::Op::A) {
      if (t.kind() != Target::Kind::Text) {
        status = kIosTypeMismatch;
        return false;
      }
      auto* s = static_cast<std::string*>(t.ptr());
      std::size_t len = s->size();
      int fw = w < 0 ? static_cast<int>(len) : w;
      std::string f = field(fw, true);
      // Aw: a field at least as wide as the text gives its rightmost
      // characters; a narrower one is stored left-justified, blank-padded.
      if (static_cast<std::size_t>(fw) >= len) *s = f.substr(fw - len);
      else *s = f + std::string(len - fw, ' ');
      return true;
    }
    if (w <= 0) {
      status = kIosFormatSyntax;
      return false;
    }
    std::string f = field(w, false);
    if (d.op == Desc::Op::L) {
      if (t.kind() != Target::Kind::Int) { status = kIosTypeMismatch; return false; }
      std::size_t i = f.find_first_not_of(' ');
      if (i != std::string::npos && f[i] == '.') ++i;
      int32_t v = 0;
      if (i == std::string::npos || i >= f.size()) {
        v = 0;
      } else if (f[i] == 'T' || f[i] == 't') {
        v = 1;
      } else if (f[i] == 'F' || f[i] == 'f') {
        v = 0;
      } else {
        status = kIosConversion;
        return false;
      }
      *static_cast<int32_t*>(t.ptr()) = v;
      return true;
    }
    if (d.op == Desc::Op::I || (d.op == Desc::Op::G && t.kind() == Target::Kind::Int)) {
      if (t.kind() != Target::Kind::Int) { status = kIosTypeMismatch; return false; }
      long long v = 0;
      if (!parse_int_field(f, blank_zero, v)) { status = kIosConversion; return false; }
      *static_cast<int32_t*>(t.ptr()) = static_cast<int32_t>(v);
      return true;
    }
    if (t.kind() == Target::Kind::Text) { status = kIosTypeMismatch; return false; }
    bool single = t.kind() == Target::Kind::Real4;
    double v = 0.0;
    float vf = 0.0f;
    int decimals = d.d < 0 ? 0 : d.d;
    if (!parse_real_field(f, decimals, k, blank_zero, single, v, vf)) {
      status = kIosConversion;
      return false;
    }
    if (t.kind() == Target::Kind::Int) {
      status = kIosTypeMismatch;
      return false;
    }
    if (single) *static_cast<float*>(t.ptr()) = vf;
    else *static_cast<double*>(t.ptr()) = v;
    return true;
  }

 public:
  static bool parse_int_field(const std::string& f, bool bz, long long& out) {
    std::size_t i = 0, n = f.size();
    while (i < n && f[i] == ' ') ++i;
    bool neg = false, sign = false;
    if (i < n && (f[i] == '+' || f[i] == '-')) {
      neg = f[i] == '-';
      sign = true;
      ++i;
    }
    long long v = 0;
    int ndig = 0;
    for (; i < n; ++i) {
      char c = f[i];
      if (c == ' ') {
        if (!bz) continue;
        c = '0';
      }
      if (c < '0' || c > '9') return false;
      v = v * 10 + (c - '0');
      ++ndig;
      if (v > 2147483648LL) return false;
    }
    if (sign && ndig == 0) return false;  // a sign without digits
    if (neg) v = -v;
    if (v > 2147483647LL || v < -2147483648LL) return false;
    out = v;
    return true;
  }

  /// The rules of formatted real input: leading blanks skipped, later blanks
  /// ignored (BN) or zeros (BZ); sign; digits with at most one point; an
  /// exponent E/D/Q with optional sign, or a sign alone; D implied decimals
  /// when there is no point; scale factor K applied when there is no exponent.
  static bool parse_real_field(const std::string& f, int d, int k, bool bz, bool single, double& out,
                               float& outf) {
    std::string s;  // the field with blanks removed (BN) or made zeros (BZ)
    {
      std::size_t i = 0;
      while (i < f.size() && f[i] == ' ') ++i;
      for (; i < f.size(); ++i) {
        if (f[i] == ' ') {
          if (bz) s += '0';
        } else {
          s += f[i];
        }
      }
    }
    std::size_t i = 0, n = s.size();
    if (n == 0) {
      out = 0.0;
      outf = 0.0f;
      return true;
    }
    bool neg = false;
    if (s[i] == '+' || s[i] == '-') {
      neg = s[i] == '-';
      ++i;
    }
    std::string mant;
    int after_point = 0;
    bool point = false;
    int ndig = 0;
    for (; i < n; ++i) {
      char c = s[i];
      if (c >= '0' && c <= '9') {
        mant += c;
        ++ndig;
        if (point) ++after_point;
      } else if (c == '.') {
        if (point) return false;
        point = true;
      } else {
        break;
      }
    }
    bool have_exp = false;
    long ex = 0;
    if (i < n) {
      char c = s[i];
      if (c == 'E' || c == 'e' || c == 'D' || c == 'd' || c == 'Q' || c == 'q') {
        ++i;
      } else if (c != '+' && c != '-') {
        return false;
      }
      bool eneg = false;
      if (i < n && (s[i] == '+' || s[i] == '-')) {
        eneg = s[i] == '-';
        ++i;
      }
      if (i >= n) return false;
      for (; i < n; ++i) {
        if (s[i] < '0' || s[i] > '9') return false;
        if (ex < 100000) ex = ex * 10 + (s[i] - '0');
      }
      if (eneg) ex = -ex;
      have_exp = true;
    }
    if (ndig == 0) {
      // A sign, a point or an exponent without any digit of the number.
      return false;
    }
    long scale = ex;
    scale -= point ? after_point : d;
    if (!have_exp) scale -= k;
    std::string num = (neg ? "-" : "") + mant + "e" + std::to_string(scale);
    if (single) {
      float v = std::strtof(num.c_str(), nullptr);
      if (std::isinf(v)) return false;
      outf = v;
      out = v;
    } else {
      double v = std::strtod(num.c_str(), nullptr);
      if (std::isinf(v)) return false;
      out = v;
      outf = static_cast<float>(v);
    }
    return true;
  }
};

}  // namespace

// ---------------------------------------------------------------------------
// Public interface

namespace {
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
}  // namespace

const Format& parsed(std::string_view format_text) {
  // Parsed formats live until the end of the process; a format text is
  // looked up without copying it.
  static std::mutex mu;
  static std::unordered_map<std::string, std::unique_ptr<Format>, TextHash, std::equal_to<>> cache;
  std::lock_guard<std::mutex> lock(mu);
  auto it = cache.find(format_text);
  if (it != cache.end()) return *it->second;
  auto f = std::make_unique<Format>(Parser(format_text).parse());
  const Format& ref = *f;
  cache.emplace(std::string(format_text), std::move(f));
  return ref;
}

namespace {

std::vector<std::string> write_items(std::string_view format_text, const Arg* args, std::size_t n) {
  const Format& f = parsed(format_text);
  OutSink sink;
  sink.args = args;
  Walker<OutSink> w(f, sink, n);
  w.run();
  sink.finish();
  return std::move(sink.records);
}

int read_items(std::string_view format_text, const std::vector<std::string>& records, const Target* t,
               std::size_t n) {
  const Format* f;
  try {
    f = &parsed(format_text);
  } catch (const FormatError&) {
    return kIosFormatSyntax;
  }
  InSink sink;
  sink.records = &records;
  sink.targets = t;
  Walker<InSink> w(*f, sink, n);
  try {
    w.run();
  } catch (const FormatError&) {
    return kIosFormatLoop;
  }
  return sink.status;
}

}  // namespace

std::vector<std::string> write(std::string_view format_text, std::initializer_list<Arg> args) {
  return write_items(format_text, args.begin(), args.size());
}
std::vector<std::string> write(std::string_view format_text, const std::vector<Arg>& args) {
  return write_items(format_text, args.data(), args.size());
}

std::string line(std::string_view format_text, std::initializer_list<Arg> args) {
  return write_items(format_text, args.begin(), args.size()).front();
}
std::string line(std::string_view format_text, const std::vector<Arg>& args) {
  return write_items(format_text, args.data(), args.size()).front();
}

int read(std::string_view format_text, std::string_view record, std::initializer_list<Target> targets) {
  std::vector<std::string> recs{std::string(record)};
  return read_items(format_text, recs, targets.begin(), targets.size());
}
int read(std::string_view format_text, const std::vector<std::string>& records, const std::vector<Target>& targets) {
  return read_items(format_text, records, targets.data(), targets.size());
}

int read_real_field(std::string_view field, int decimals, double& value) {
  float vf = 0.0f;
  double v = 0.0;
  if (!InSink::parse_real_field(std::string(field), decimals < 0 ? 0 : decimals, 0, false, false, v, vf)) {
    value = 0.0;
    return kIosConversion;
  }
  value = v;
  return 0;
}

int read_real_field(std::string_view field, int decimals, float& value) {
  float vf = 0.0f;
  double v = 0.0;
  if (!InSink::parse_real_field(std::string(field), decimals < 0 ? 0 : decimals, 0, false, true, v, vf)) {
    value = 0.0f;
    return kIosConversion;
  }
  value = vf;
  return 0;
}

}  // namespace tw::fmt
