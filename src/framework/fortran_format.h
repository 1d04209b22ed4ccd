// The one Fortran-style formatter.
//
// Every print line, card write and message fill of the program is produced
// here from a format text in Fortran edit-descriptor notation, e.g.
// "(1X,A,I5,3F10.3)": Iw, Iw.m, Fw.d, Ew.d, Ew.dEe, Dw.d, Gw.d, kP, Aw, A, Lw,
// nX, Tn, TLn, TRn, "/", ":", quoted literals ('..' and ".."), nH Hollerith,
// repeat counts and nested groups with format reversion, S/SP/SS, BN/BZ.
// A format text is parsed once into descriptors (cached by its text) and
// reused; a bad format throws FormatError.
//
// Output follows formatted WRITE: numbers right-justified, a field too narrow
// for its value filled with "*", ties rounded as the decimal expansion of the
// binary value says, negative zero printed with its sign, exponents above 99
// written without the letter, G choosing F or E after rounding.
// Input follows formatted READ: blanks ignored (BN), no implied decimals
// unless the descriptor has d > 0 and the field no point, exponents E, D, Q or
// a signed exponent without letter.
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
