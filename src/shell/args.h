// Command-line arguments of the program.
//
// The argument line formed by the program entry, and an optional argument
// file named by ARGFILE, are read once at start-up into the list of given
// arguments; the rest of the program then asks for them by name with
// GetArgValue and IsArgGiven.
//
// Arguments are written /NAME[=value].  NAME may be abbreviated: each
// hyphen-separated word of a known name can be shortened (D-D for
// DISPLAY-DEVICE).  A value runs up to a blank or "/", or stands in
// apostrophes or double quotation marks.  /NONAME negates a negatable known
// argument; -L and -LINE stand for /INTERFACE=LINE; the first three words that
// are no arguments are kept as ARG1 to ARG3.  Anything else written /NAME is
// kept as a text argument under the name as typed.
//
// Parse messages go to standard output, each line beginning "Cmd.Line: ",
// while the info level (ARGINFO: NONE 0, ERROR 1, ALL 2) is above 0; at level
// 2 every value stored is listed as well.  Errors never stop the run: a
// refused argument is just not stored.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tw::args {

/// Value types of the known arguments (unlisted arguments are STRING).
enum ArgType : int { TYPE_FLAG = 1, TYPE_KEYWORD = 2, TYPE_FILE = 3, TYPE_STRING = 4, TYPE_INTEGER = 5, TYPE_REAL = 6 };

/// One row of the table of known arguments.
struct KnownArg {
  std::string_view name;                       ///< full name
  bool negatable;                              ///< /NO<name> exists
  int type;                                    ///< ArgType
  std::span<const std::string_view> keywords;  ///< keyword rows: the keywords in order
};

constexpr int NKNOWN = 34;     ///< rows of KnownArgTable
constexpr int MAXGIVEN = 100;  ///< entries of the given-argument list
constexpr int MAXFILELINE = 255;  ///< characters of an argument-file line read at once

/// One stored argument.
struct GivenArg {
  std::string name;                 ///< full row name of a known argument, else the name as typed
  int type = TYPE_STRING;                ///< ArgType
  int32_t ivalue = 0;               ///< integer value (keyword position, flag 1/0, integer)
  double rvalue = 0.0;              ///< real value
  std::optional<std::string> text;  ///< value text; absent is distinct from empty
};

/// The 34 known arguments in their fixed order.
extern const std::array<KnownArg, NKNOWN> KnownArgTable;

/// The 49 look-up names: the 34 row names, then NO<name> of each negatable row.
const std::vector<std::string_view>& lookup_names();
/// The row of a look-up position (a position of 34 or more is a negated form).
int row_of_lookup(int position);

/// The given arguments in the order stored.
const std::vector<GivenArg>& given_args();
/// Current info level: 0 silent, 1 messages, 2 messages and stored values (-1 silent).
int info_level();
/// Number of the positional words seen so far.
int positional_count();

/// The number rule of numeric values: the text's first character a digit, ".",
/// "+" or "-"; "d"/"D" read as "e"; the longest leading decimal number
/// converted; only white space may follow; the value strictly inside the
/// 64-bit float range.  False when the text does not convert.
bool number_value(std::string_view text, double& value);

/// Forgets every argument and puts the switches back to their start values.
void reset();

}  // namespace tw::args

/// Stores EXECUTABLE with PROG, reads the argument line ARGV[1] and the argument
/// file.  ARGV is the pair (program name, argument line).  Returns the error count.
int ReadProgramArgs(std::string_view prog, std::span<const std::string> argv);
/// Reads one argument line; prints the error summary.  Returns the error
/// count, or -99 when memory is exhausted.
int ParseCommandLine(std::string_view line);
/// Reads the arguments of TEXT.  Returns the number of errors, -1 for a blank text.
int ParseArgLine(std::string_view text);
/// Stores /NAME[=VALUE]: a known argument by its row, any other as a text argument.
int SetNamedArg(std::string_view name, std::optional<std::string_view> value);
/// Converts VALUE by the type of row IROW and stores it.  Returns 0 stored,
/// -1 refused, -2 list full, -99 out of memory.
int SetKnownArg(int irow, int negated, std::optional<std::string_view> value);
/// Stores one entry (replacing an earlier one of the same name while the
/// replace switch is on).  Returns 0, or -2 when the list is full.
int StoreArg(std::string_view name, int type, int32_t ivalue, double rvalue, std::optional<std::string_view> text);
/// Position of NAME among LIST (exact match or unique abbreviation, without
/// regard to case), -1 when ambiguous, -2 when nothing matches.
int MatchName(std::span<const std::string_view> list, std::string_view name);
int MatchName(const std::vector<std::string>& list, std::string_view name);
/// Reads the argument file named by ARGFILE: only the sections named PROG or
/// "KORAL" (any case).  Returns the error count, -1 without a file.
int ReadArgFile(std::string_view prog);

/// The value text of the named argument, blank-filled and cut into VALUE.
/// ISTAT: 0 found with a value; 1 not given or given without a value text;
/// 2 the name is ambiguous among the stored names; -4 the value is longer
/// than VALUE (VALUE holds its first characters); -99 out of memory.
void GetArgValue(std::string_view name, std::string& value, int& istat);
/// 1 when NAME matches a stored argument name, else 0.
int IsArgGiven(std::string_view name);
