// The lines and records of the sequential interface-file format, as the
// readers take them apart and the writers put them together.
//
// FORMATTED: a name in columns 1-8 and four fields of 16 (or 24) columns;
// text lines of 72 characters from column 1, name-record lines after eight
// blank columns.  UNFORMATTED: every line one record of an 8-character name
// and four 32-bit floats; text lines a record of their characters; long
// records' words in records of words only.  Every number goes through the
// formatter's real-field reader, so a field that is no number, or lies
// beyond single precision, reads as status 64.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace tw::fedb {

/// One first or continuation line: its name (8 characters) and four values.
struct ValuesLine {
  std::string name = std::string(8, ' ');
  float v[4] = {0.0F, 0.0F, 0.0F, 0.0F};
};

/// Takes one FORMATTED values line apart: the name in columns 1-8 and four
/// fields of WIDTH columns (a line shorter than that read as blank-padded).
/// Returns 0 or the status of the first field that is no number.
int parse_values_line(std::string_view text, int width, ValuesLine& line);
/// Reads one values line of UNIT: FORMATTED with fields of WIDTH columns,
/// UNFORMATTED one record of name and four words (a record of any other
/// length is IOS_RECORD_LENGTH).  Returns 0, IOS_EOF or the I/O status.
int read_values_line(int unit, bool formatted, int width, ValuesLine& line);
/// Reads one text line of CHARS characters: FORMATTED after SKIP columns of
/// the line, UNFORMATTED a record of exactly CHARS characters.
int read_text_line(int unit, bool formatted, int skip, int chars, std::string& text);
/// Reads one UNFORMATTED record of exactly WORDS.size() words.
int read_words_record(int unit, std::span<float> words);

/// The values line of NAME with four E24.16 fields (104 characters).
std::string values_line_24(std::string_view name, const float v[4]);
/// The line of an IEND or FORMAT record: NAME and N (four) fields of eight
/// blanks and an F8.2 value.
std::string fixed_line(std::string_view name, const float v[4], int n = 4);

/// The word of RECORD at one-based K, or nothing when K lies outside the
/// caller's room CAP (the record array and its MAXW, whichever is smaller).
class RecordWords {
 public:
  RecordWords(std::span<float> record, int32_t maxw);
  int32_t cap() const { return cap_; }
  void set(int32_t k, float v) {
    if (k >= 1 && k <= cap_) r_[static_cast<std::size_t>(k - 1)] = v;
  }
  float get(int32_t k) const { return k >= 1 && k <= cap_ ? r_[static_cast<std::size_t>(k - 1)] : 0.0F; }
  /// Packs TEXT (PKTX73) into words K..; returns the words it takes.
  int32_t pack(int32_t k, const std::string& text);

 private:
  std::span<float> r_;
  int32_t cap_;
};

/// Words a packed text of N characters takes.
constexpr int32_t packed_words(int32_t n) { return (n - 1) / 4 + 2; }

}  // namespace tw::fedb

namespace tw::fedb {

/// The lines of a FORMATTED read error: "     Error reading formatted
/// results file." and the I/O status line (with " Unit" UNIT when UNIT is
/// not negative).
void formatted_read_error(int ios, int unit);
/// The lines of an UNFORMATTED read error: the message and "     Status"
/// IOS " Unit" UNIT " Record length" RECSIZE.
void unformatted_read_error(int ios, int unit, int recsize);
/// "     " and the 72-character text of the I/O status IOS.
void status_text_line(int ios);
/// The kind of the current input file for a sequential reader: 1 FORMATTED,
/// 2 UNFORMATTED, 0 the library's own kind (read elsewhere); any other kind
/// is -1 with IERR -7308, its message and ROUTINE's error-return line.
int sequential_kind(std::string_view routine, int32_t& ierr);
/// What the sequential record readers keep for one call: the caller's RECORD
/// (within MAXW), MAXW and IERR, and the input slot with its unit and form.
struct SequentialRead {
  SequentialRead(std::span<float> record, int32_t& maxw, int32_t& ierr);
  /// The kind of the input file (sequential_kind for ROUTINE); true, with the
  /// slot's unit and form taken, for a FORMATTED or UNFORMATTED file.
  bool open_sequential(std::string_view routine);

  RecordWords rec_;
  int32_t& maxw_;
  int32_t& ierr_;
  int32_t slot_;
  int unit_ = 0;
  bool formatted_ = true;
};
/// The trace of one further line or part of a long record: HEAD, NAME and
/// the first and last word index and the count of the part, then its VALUES
/// four to a line after INDENT blanks (under the values of the first line).
void part_trace(std::string_view head, std::string_view name, int32_t first, int32_t last,
                std::span<const float> values, int indent);
/// " *** ERROR RETURN FROM " ROUTINE ", ERROR FLAG =" and CODE (six digits).
void error_return_line(std::string_view routine, int code);

}  // namespace tw::fedb
