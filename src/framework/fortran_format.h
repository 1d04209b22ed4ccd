// The one Fortran-style formatter.
//
// Every print line, card write and message fill of the program is produced
// here from a format text in Fortran edit-descriptor notation, e.g.
// "(1X,A,I5,3F10.3)": Iw, Iw.m, Fw.d, Ew.d, Ew.dEe, Dw.d, Gw.d, kP, Aw, A, Lw,
// nX, Tn, TLn, TRn, "/", ":", quoted literals ('..' and ".."), nH Hollerith,
// repeat counts and nested groups with format reversion, S/SP/SS, BN/BZ.
// A format text is parsed once into descriptors (cached by its text) and
// reused; a bad format, an item of the wrong type for its descriptor, or
// items left over for a format that cannot take them throw FormatError.
// Integer items are accepted by F, E, D and G; G takes integer, logical and
// text items as I, L and A do.
//
//   tw::fmt::line("(1X,A,I5,3F10.3)", {"NODE", n, x, y, z})   one line
//   tw::fmt::write("(1X,I5/1X,F10.3)", {n, x})               one string a record
//   tw::fmt::print(UNITCOM.NPRT,   "(1X,A)", {text})         records to a unit
//   tw::fmt::read("(I5,F10.0)", card, {&n, &x})              0 or an I/O status
//
// Output follows formatted WRITE: numbers right-justified, a field too narrow
// for its value filled with "*", rounding decided on the exact decimal
// expansion of the binary value (0.15 is below the tie and rounds down; a
// value exactly halfway, such as 0.125 or 2.5, goes to the even digit, as the
// Fortran run-time does), the optional leading zero of a value below one
// dropped when the field has no room for it, negative zero printed with its
// sign, exponents above 99 written without the letter, G choosing F or E
// after rounding.  A REAL*4 item prints the exact value of the float.
// Input follows formatted READ: leading blanks skipped, other blanks ignored
// (BN, the default) or read as zeros (BZ), an all-blank field is 0, no
// implied decimals unless the descriptor has d > 0 and the field no point,
// exponents E, D, Q (either case) or a signed exponent without letter, a scale
// factor applied only to a field without exponent.  A field without a digit
// before its exponent (".", "-", "E5"), with a second point or another
// character, or with a value beyond the range of its target is an input
// conversion error (64); a record asked for beyond the last is the end of the
// file (-1).  Aw into a text of length len takes the rightmost len characters
// of a wider field and blank-pads a narrower one.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace tw::fmt {

class FormatError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// One output item: an integer, a 32- or 64-bit float, a logical or a text.
class Arg {
 public:
  enum class Kind { Int, Real4, Real8, Logical, Text };
  Arg(int v) : kind_(Kind::Int), i_(v) {}
  Arg(long v) : kind_(Kind::Int), i_(v) {}
  Arg(long long v) : kind_(Kind::Int), i_(v) {}
  Arg(unsigned v) : kind_(Kind::Int), i_(v) {}
  Arg(unsigned long v) : kind_(Kind::Int), i_(static_cast<long long>(v)) {}
  Arg(unsigned long long v) : kind_(Kind::Int), i_(static_cast<long long>(v)) {}
  Arg(float v) : kind_(Kind::Real4), d_(v) {}
  Arg(double v) : kind_(Kind::Real8), d_(v) {}
  Arg(bool v) : kind_(Kind::Logical), i_(v ? 1 : 0) {}
  Arg(const char* v) : kind_(Kind::Text), s_(v) {}
  Arg(std::string_view v) : kind_(Kind::Text), s_(v) {}
  Arg(const std::string& v) : kind_(Kind::Text), s_(v) {}
  Kind kind() const { return kind_; }
  long long as_int() const { return i_; }
  double as_real() const { return d_; }
  std::string_view as_text() const { return s_; }

 private:
  Kind kind_;
  long long i_ = 0;
  double d_ = 0.0;
  std::string_view s_;
};

/// One input item: where a value read is stored.
class Target {
 public:
  enum class Kind { Int, Real4, Real8, Text };
  Target(int32_t* p) : kind_(Kind::Int), p_(p) {}
  Target(float* p) : kind_(Kind::Real4), p_(p) {}
  Target(double* p) : kind_(Kind::Real8), p_(p) {}
  /// A text target keeps its size() as the declared length.
  Target(std::string* p) : kind_(Kind::Text), p_(p) {}
  Kind kind() const { return kind_; }
  void* ptr() const { return p_; }

 private:
  Kind kind_;
  void* p_;
};

class Format;  // parsed descriptors; see fortran_format.cpp

/// The parsed form of a format text, parsed on first use and cached.
const Format& parsed(std::string_view format_text);

/// Formats ARGS by FORMAT_TEXT; one string per record ("/" and format
/// reversion begin new records).
std::vector<std::string> write(std::string_view format_text, std::initializer_list<Arg> args);
std::vector<std::string> write(std::string_view format_text, const std::vector<Arg>& args);

/// The first record of write(): for formats that make one line.
std::string line(std::string_view format_text, std::initializer_list<Arg> args);
std::string line(std::string_view format_text, const std::vector<Arg>& args);

/// Formats ARGS and writes every record to UNIT through the unit layer.
/// Returns the write status (0 on success).
int print(int unit, std::string_view format_text, std::initializer_list<Arg> args);
int print(int unit, std::string_view format_text, const std::vector<Arg>& args);

/// Reads TARGETS from RECORD by FORMAT_TEXT (a "/" moves to the next of
/// RECORDS).  Returns 0, or the run-time I/O status of the failure (64
/// "INPUT CONVERSION ERROR" for a field that is not a number).
int read(std::string_view format_text, std::string_view record, std::initializer_list<Target> targets);
int read(std::string_view format_text, const std::vector<std::string>& records,
         const std::vector<Target>& targets);

/// Reads one real field of the whole width of FIELD as Fw.d (d implied
/// decimals when the field has no point).  Returns 0 or the I/O status.
int read_real_field(std::string_view field, int decimals, double& value);
/// The same for a 32-bit result (converted once from the text, not through a double).
int read_real_field(std::string_view field, int decimals, float& value);

}  // namespace tw::fmt
