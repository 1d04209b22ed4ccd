/*
 * Collects a program's start-up arguments from the command line and an optional argument file into
 * one list, which callers query by full or abbreviated name. ReadProgramArgs stores the program
 * name, parses the command line, then reads the file named by ARGFILE; that order lets the command
 * line win. Both sources pass through ParseArgLine, which splits text into tokens, and
 * SetNamedArg, which resolves names; SetKnownArg checks a known argument's value by its row type
 * before storing it. The list, info level and counters sit in one file-wide state object without
 * locking, so calls that change it must not overlap.
 */
#include "shell/args.h"

#include <cctype>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <new>

#include "common/area.h"

namespace tw::args {

namespace {

using namespace std::string_view_literals;

// The position of a word in its list is what SetKnownArg stores as the integer value, so SHORT
// gives 1 and reordering a list changes stored values. In a row that allows the "NO" form, the
// first word is the one a negation selects, as NONE is here.
constexpr std::string_view kHeader[] = {"NONE"sv, "SHORT"sv};
constexpr std::string_view kStatus[] = {"OLD"sv, "NEW"sv, "UNKNOWN"sv};
constexpr std::string_view kInterface[] = {"LINE"sv, "WINDOWS"sv, "PICK"sv, "COMMAND"sv};
constexpr std::string_view kDisplayDevice[] = {
    "3279"sv,          "APOLLO"sv,         "CDC-721"sv,         "DUMMY"sv,         "EGA"sv,
    "SVGA-600x800"sv,  "SVGA-1024x768"sv,  "TDV-2200"sv,        "TPAZ-MONO"sv,     "TPAZ-COLOUR"sv,
    "TX4014-15-16-54"sv, "TX4105"sv,       "TX4107-09-13-15"sv, "VT125"sv,         "VT240"sv,
    "VT340"sv,         "VGA"sv,            "WESTWARD-3219"sv,   "WESTWARD-3220"sv, "X-WINDOW"sv};
constexpr std::string_view kOnOff[] = {"ON"sv, "OFF"sv};
constexpr std::string_view kPlotColour[] = {"ON"sv, "OFF"sv, "GREYSCALE"sv};
constexpr std::string_view kPlotFormat[] = {"CGM-BINARY"sv, "HPGL-2"sv,       "HPGL-7470"sv,     "HPGL-7550"sv,
                                            "LN03-PLUS"sv,  "POSTSCRIPT"sv,   "KORAL-NEUTRAL"sv, "WINDOWS-PRINTER"sv};
constexpr std::string_view kPageSize[] = {"A0"sv, "A1"sv, "A2"sv, "A3"sv, "A4"sv, "A5"sv};
constexpr std::string_view kOrientation[] = {"PORTRAIT"sv, "LANDSCAPE"sv};
// These positions double as info levels: NONE is 0 and prints no messages, ERROR is 1 and prints
// them, ALL is 2 and also shows stored values and argument-file progress.
constexpr std::string_view kArgInfo[] = {"NONE"sv, "ERROR"sv, "ALL"sv};
constexpr std::string_view kFormfeed[] = {"ASCII"sv, "FORTRAN"sv};

constexpr std::span<const std::string_view> kNone{};

// Zero-based row of ARGINFO in KnownArgTable. A row inserted before ARGINFO must raise this number
// too, or another argument would set the info level.
constexpr int ROW_ARGINFO = 20;

/// State of the argument framework for the whole start-up.
struct ArgState {
  std::vector<GivenArg> given;  ///< the given-argument list, in the order stored
  int info_level = 1;           ///< ARGINFO level
  int replace = 1;              ///< 1: a later occurrence replaces its entry
  int positional = 0;           ///< positional words seen
  std::string message;          ///< message buffer (printed and cleared after each token)
  int raised = 0;               ///< messages raised since the start of the run
  int parse_depth = 0;          ///< >0 while ParseArgLine reads a text
};

ArgState state;
const bool state_reset_registered = ::tw::register_area_reset([] { state = ArgState{}; });

// The casts here and in is_space matter because the C character functions are undefined for
// negative values other than EOF, which a signed char holds for letters beyond ASCII.
char upper(char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); }
bool is_space(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

/// The parts run together (one allocation; message texts are built with it).
std::string cat(std::initializer_list<std::string_view> parts) {
  std::size_t n = 0;
  for (std::string_view p : parts) n += p.size();
  std::string s;
  s.reserve(n);
  for (std::string_view p : parts) s.append(p);
  return s;
}

bool equal_nocase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (upper(a[i]) != upper(b[i])) return false;
  return true;
}

/// Input names lose their trailing blanks, keeping at least the first character.
std::string_view trim_name(std::string_view name) {
  std::size_t n = name.size();
  while (n > 1 && (name[n - 1] == ' ' || name[n - 1] == '\0')) --n;
  return name.substr(0, n);
}

void write_stdout(std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), stdout);
  std::fflush(stdout);
}

/// Prints the message buffer with its prefix (info level above 0) and clears it.
void flush_message() {
  if (state.message.empty()) return;
  if (state.info_level > 0) write_stdout("Cmd.Line: " + state.message);
  // Cleared even when the level suppressed the text, so that it cannot surface later if the level
  // rises. The count in raised is separate, so error totals do not depend on the info level.
  state.message.clear();
}

/// Puts one message in the buffer; it counts as one parse error.  Outside a
/// parse it is printed at once.
void raise(std::string text) {
  state.message += text;
  ++state.raised;
  if (state.parse_depth == 0) flush_message();
}

/// Prints a line at info level 2 (stored values, argument-file progress).
void info(std::string_view text) {
  if (state.info_level > 1) write_stdout(text);
}

/// StoreArg that also tells whether the entry was written (not kept).
int store(std::string_view name, int type, int32_t ivalue, double rvalue, std::optional<std::string_view> text,
          bool& written) {
  written = false;
  GivenArg* entry = nullptr;
  // Names are compared in full here, apart from case. Known arguments arrive under their table
  // name, so "/HEAD=SHORT" and a later "/HEADER=NONE" meet in one entry.
  for (GivenArg& g : state.given)
    if (equal_nocase(g.name, name)) {
      entry = &g;
      break;
    }
  if (!entry) {
    // The limit concerns new names only: a name already in the list can still be replaced when the
    // list is full.
    if (static_cast<int>(state.given.size()) >= MAXGIVEN) {
      raise("Too many command line arguments. Max " + std::to_string(MAXGIVEN) + " allowed.\n");
      return -2;
    }
    state.given.push_back(GivenArg{std::string(name), type, 0, 0.0, std::nullopt});
    entry = &state.given.back();
  } else if (state.replace == 0) {
    // A kept entry counts as success, with written left false. SetKnownArg relies on this so that
    // an ARGINFO in the argument file does not change the level already chosen on the command
    // line.
    return 0;
  }
  entry->type = type;
  entry->ivalue = ivalue;
  entry->rvalue = rvalue;
  entry->text = text ? std::optional<std::string>(std::string(*text)) : std::nullopt;
  written = true;
  // The level tested is the one before this argument takes effect, since SetKnownArg updates it
  // after the store. "/ARGINFO=ALL" given at level 1 is therefore not echoed, while
  // "/ARGINFO=NONE" given at level 2 is.
  if (state.info_level > 1) {
    std::string line = "     /" + entry->name + " = ";
    line += entry->text ? *entry->text + "\n" : std::string("(Not specified)\n");
    write_stdout(line);
  }
  return 0;
}

/// Finds the stored entry NAME stands for: its index, -1 ambiguous, -2 none.
int find_given(std::string_view name) {
  // Only the arguments given so far are searched, so whether an abbreviation is unique depends on
  // the run: "ARG" finds ARG1 while that is the one entry starting so, and becomes ambiguous once
  // ARG2 is stored.
  std::vector<std::string_view> names;
  names.reserve(state.given.size());
  for (const GivenArg& g : state.given) names.push_back(g.name);
  return MatchName(std::span<const std::string_view>(names), trim_name(name));
}

}  // namespace

// Each row holds the name, whether "NO" may precede it, the value type and the keyword list. Row
// numbers carry meaning: ReadProgramArgs writes the program name to row 0, ROW_ARGINFO points at
// ARGINFO, and the lookup list starts with the rows in this order.
const std::array<KnownArg, NKNOWN> KnownArgTable = {{
    {"EXECUTABLE", false, TYPE_FILE, kNone},
    {"HEADER", true, TYPE_KEYWORD, kHeader},
    {"PREFIX", false, TYPE_FILE, kNone},
    {"NAME", false, TYPE_FILE, kNone},
    {"STATUS", false, TYPE_KEYWORD, kStatus},
    {"ARGFILE", true, TYPE_FILE, kNone},
    {"INTERFACE", false, TYPE_KEYWORD, kInterface},
    {"COMPANY-NAME", true, TYPE_STRING, kNone},
    {"DISPLAY-DEVICE", false, TYPE_KEYWORD, kDisplayDevice},
    {"DISPLAY-COLOUR", false, TYPE_KEYWORD, kOnOff},
    {"PLOT-COLOUR", false, TYPE_KEYWORD, kPlotColour},
    {"PLOT-FORMAT", false, TYPE_KEYWORD, kPlotFormat},
    {"PLOT-PAGE-SIZE", false, TYPE_KEYWORD, kPageSize},
    {"PLOT-ORIENTATION", false, TYPE_KEYWORD, kOrientation},
    {"READ-SUPERELEMENT", true, TYPE_INTEGER, kNone},
    {"WRITE-SUPERELEMENT", true, TYPE_INTEGER, kNone},
    {"COMMAND-FILE", true, TYPE_FILE, kNone},
    {"FORCED-EXIT", true, TYPE_FLAG, kNone},
    {"MENUFILE", true, TYPE_FILE, kNone},
    {"HELPFILE", true, TYPE_FILE, kNone},
    {"ARGINFO", true, TYPE_KEYWORD, kArgInfo},
    {"STRUCTURE-TYPE", false, TYPE_STRING, kNone},
    {"EYEDIR-X", false, TYPE_REAL, kNone},
    {"EYEDIR-Y", false, TYPE_REAL, kNone},
    {"EYEDIR-Z", false, TYPE_REAL, kNone},
    {"PROGRAM", true, TYPE_STRING, kNone},
    {"VERSION", true, TYPE_STRING, kNone},
    {"MODE", true, TYPE_STRING, kNone},
    {"PARENT-NETADDR", false, TYPE_INTEGER, kNone},
    {"PARENT-NODE", false, TYPE_STRING, kNone},
    {"NETDEBUG", true, TYPE_FLAG, kNone},
    {"WINDOW-SIZE", false, TYPE_INTEGER, kNone},
    {"PRINT-FORMFEED", false, TYPE_KEYWORD, kFormfeed},
    {"INPUT-FILE", true, TYPE_FILE, kNone},
}};

namespace {

// Entry k of names belongs to entry k of rows, so both must be filled in the same order. The
// negated names are views into storage, which must stay unchanged once they are taken.
struct LookupList {
  std::vector<std::string> storage;      ///< "NO" names
  std::vector<std::string_view> names;   ///< the 49 names
  std::vector<int> rows;                 ///< row of each position
};

const LookupList& lookup() {
  static const LookupList list = [] {
    LookupList l;
    l.storage.reserve(NKNOWN);
    for (int i = 0; i < NKNOWN; ++i) {
      l.names.push_back(KnownArgTable[i].name);
      l.rows.push_back(i);
    }
    for (int i = 0; i < NKNOWN; ++i)
      if (KnownArgTable[i].negatable) {
        l.storage.push_back(cat({"NO", KnownArgTable[i].name}));
        l.rows.push_back(i);
      }
    // The views are taken only after storage is complete, because growth could move the strings
    // and leave views dangling. Moving the finished list keeps the vector's elements in place, so
    // the views survive the return.
    for (const std::string& s : l.storage) l.names.push_back(s);
    return l;
  }();
  return list;
}

}  // namespace

const std::vector<std::string_view>& lookup_names() { return lookup().names; }

// Positions below NKNOWN are the plain names and equal their row; from NKNOWN on come the "NO"
// names of the negatable rows. Position NKNOWN is "NOHEADER" and gives row 1. A position outside
// the list gives -1.
int row_of_lookup(int position) {
  const LookupList& l = lookup();
  if (position < 0 || position >= static_cast<int>(l.rows.size())) return -1;
  return l.rows[static_cast<std::size_t>(position)];
}

const std::vector<GivenArg>& given_args() { return state.given; }
int info_level() { return state.info_level; }
int positional_count() { return state.positional; }

void reset() { state = ArgState{}; }

// Accepts a text that is a decimal number followed by nothing but white space, and sets value only
// on success. "1.5d3" gives 1500 and "12 " gives 12, while "12abc", a leading blank or a lone sign
// is refused.
bool number_value(std::string_view text, double& value) {
  if (text.empty()) return false;
  const char c0 = text[0];
  if (!(std::isdigit(static_cast<unsigned char>(c0)) || c0 == '.' || c0 == '+' || c0 == '-')) return false;
  // The longest leading decimal number: [sign] digits [. digits] [e [sign] digits],
  // with at least one digit in the mantissa; "d" stands for "e".
  std::string s(text);
  for (char& c : s)
    if (c == 'd' || c == 'D') c = 'e';
  std::size_t i = 0;
  if (s[i] == '+' || s[i] == '-') ++i;
  std::size_t digits = 0;
  while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i]))) ++i, ++digits;
  }
  if (digits == 0) return false;
  std::size_t end = i;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    std::size_t k = j;
    while (k < s.size() && std::isdigit(static_cast<unsigned char>(s[k]))) ++k;
    // The exponent belongs to the number only if it has digits. For "5e" the number ends after the
    // 5, and the leftover "e" then fails the check for trailing characters.
    if (k > j) end = k;
  }
  for (std::size_t k = end; k < s.size(); ++k)
    if (!is_space(s[k])) return false;
  const std::string number = s.substr(0, end);
  errno = 0;
  const double v = std::strtod(number.c_str(), nullptr);
  // On overflow strtod returns an infinity, which this range test rejects; the comparison is
  // written so that a NaN would fail as well.
  if (!(v > -DBL_MAX && v < DBL_MAX)) return false;
  value = v;
  return true;
}

}  // namespace tw::args

using namespace tw::args;

// Returns the index of the entry that name stands for, -1 when several fit and -2 when none does.
// Case is ignored. An empty name is an abbreviation of every non-empty entry except EXIT, so it is
// ambiguous in a list with two or more of those.
int MatchName(std::span<const std::string_view> list, std::string_view name) {
  int exact = -2, abbrev = -2, nabbrev = 0;
  for (std::size_t k = 0; k < list.size(); ++k) {
    const std::string_view entry = list[k];
    if (entry.empty()) continue;
    const bool entry_has_blank = entry.find(' ') != std::string_view::npos;
    std::size_t i = 0, j = 0;
    bool failed = false;
    while (i < entry.size() && j < name.size()) {
      const char ce = tw::args::upper(entry[i]), cn = tw::args::upper(name[j]);
      if (ce == cn) {
        ++i, ++j;
        continue;
      }
      // Each hyphen-separated word of an entry may be abbreviated: a "-" of the
      // name skips the rest of the entry's word.
      if (j > 0 && cn == '-' && !entry_has_blank) {
        // With name "PL-F" and entry "PLOT-FORMAT", P and L match, then the "-" meets the O; the
        // search jumps past the entry's hyphen and F matches F. In the last word of an entry there
        // is no hyphen left to jump to, so the entry fails.
        const std::size_t next = entry.find('-', i);
        if (next == std::string_view::npos) {
          failed = true;
          break;
        }
        i = next + 1;
        ++j;
        continue;
      }
      failed = true;
      break;
    }
    if (failed || j < name.size()) continue;
    // Equal lengths mean a letter-by-letter match, because each hyphen jump passes more characters
    // of the entry than of the name. A second exact match means a duplicate entry and is ambiguous
    // at once.
    if (entry.size() == name.size()) {
      if (exact >= 0) return -1;
      exact = static_cast<int>(k);
    } else if (!tw::args::equal_nocase(entry, "EXIT")) {
      // EXIT never gets here: it must be written in full. The first abbreviated match is
      // remembered, and it is used only if the count stays at one.
      if (nabbrev == 0) abbrev = static_cast<int>(k);
      ++nabbrev;
    }
  }
  // An exact match outranks abbreviations, so an entry that is also the beginning of longer
  // entries can still be selected.
  if (exact >= 0) return exact;
  if (nabbrev == 1) return abbrev;
  if (nabbrev > 1) return -1;
  return -2;
}

int MatchName(const std::vector<std::string>& list, std::string_view name) {
  std::vector<std::string_view> views(list.begin(), list.end());
  return MatchName(std::span<const std::string_view>(views), name);
}

// Stores without checking the value. A return of 0 covers both a written entry and one kept
// because replacement is off; -2 means the list is full.
int StoreArg(std::string_view name, int type, int32_t ivalue, double rvalue, std::optional<std::string_view> text) {
  bool written = false;
  return store(name, type, ivalue, rvalue, text, written);
}

// Converts value by the row's type and stores it under the full table name. Returns 0 when stored
// or kept, -1 when the row or value is refused, and -2 when the list is full. A refused value
// leaves any earlier entry untouched.
int SetKnownArg(int irow, int negated, std::optional<std::string_view> value) {
  if (irow < 0 || irow >= NKNOWN) return -1;
  const KnownArg& row = KnownArgTable[static_cast<std::size_t>(irow)];
  const std::string name(row.name);
  int32_t ivalue = 0;
  double rvalue = 0.0;
  std::optional<std::string> text;

  switch (row.type) {
    case TYPE_FLAG:
      // A value given to a flag is ignored.
      text = negated ? "OFF" : "ON";
      ivalue = negated ? 0 : 1;
      break;
    case TYPE_KEYWORD:
      if (negated) {
        text = std::string(row.keywords[0]);
        ivalue = 0;
      } else if (!value) {
        raise("/" + name + " must have a value.\n");
        return -1;
      } else {
        const int k = MatchName(row.keywords, *value);
        if (k == -1) return -1;  // ambiguous keyword: refused without a message
        if (k >= 0) {
          text = std::string(row.keywords[static_cast<std::size_t>(k)]);
          ivalue = k;
        } else {
          // A word outside the list is stored as typed, with -1 as its integer value, so that it
          // can be told from a listed keyword.
          text = std::string(*value);
          ivalue = -1;
        }
      }
      break;
    case TYPE_FILE:
    case TYPE_STRING:
      // A negated argument, or one without a value, gets an entry without text: IsArgGiven reports
      // 1 but GetArgValue reports status 1. This is how "/NOARGFILE" keeps ReadArgFile from
      // opening a file.
      if (!negated && value) text = std::string(*value);
      break;
    case TYPE_INTEGER:
      if (!negated) {
        double v = 0.0;
        // The range is tested before the cast below, since converting a double that does not fit
        // an int32_t is undefined. Whole numbers in any decimal form pass: "1e3" is stored as 1000
        // with the text "1e3", while "2.5" is refused.
        const bool ok = value && number_value(*value, v) && v > -2147483647.0 && v < 2147483647.0 &&
                        v == std::trunc(v);
        if (!ok) {
          raise(value ? cat({"/", name, "(=", *value, ") must have an integer value.\n"})
                      : cat({"/", name, " must have an integer value.\n"}));
          return -1;
        }
        ivalue = static_cast<int32_t>(v);
        text = std::string(*value);
      }
      break;
    case TYPE_REAL:
      if (!negated) {
        double v = 0.0;
        if (!value || !number_value(*value, v)) {
          raise(value ? cat({"/", name, "(=", *value, ") must have a numerical value.\n"})
                      : cat({"/", name, " must have a numerical value.\n"}));
          return -1;
        }
        rvalue = v;
        text = std::string(*value);
      }
      break;
    default:
      return -1;
  }

  bool written = false;
  const int rc = store(name, row.type, ivalue, rvalue,
                       text ? std::optional<std::string_view>(*text) : std::nullopt, written);
  // ARGINFO sets the info level; an unknown level (-1) silences everything.
  if (rc == 0 && written && irow == ROW_ARGINFO) tw::args::state.info_level = ivalue;
  return rc;
}

// Resolves a possibly abbreviated name against the table. "/NOHEAD" finds a position at or beyond
// NKNOWN and is passed on as a negated HEADER; "/H" fits both HEADER and HELPFILE and is dropped
// with a message.
int SetNamedArg(std::string_view name, std::optional<std::string_view> value) {
  const int pos = MatchName(std::span<const std::string_view>(lookup_names()), name);
  if (pos >= 0) {
    const int row = row_of_lookup(pos);
    return SetKnownArg(row, pos >= NKNOWN ? 1 : 0, value);
  }
  if (pos == -1) {
    tw::args::raise(tw::args::cat({"Ambiguous match: /", name, " has been ignored.\n"}));
    return -1;
  }
  // A name unknown to the table is not an error: it is stored as a string under the name as given.
  // The positional entries ARG1 to ARG3 enter the list this way.
  return StoreArg(name, TYPE_STRING, 0, 0.0, value);
}

// Reads "/name", "/name=value", "-L" and positional words from left to right. Returns the number
// of messages raised on the way, or -1 for a blank text. Each token is stored as soon as it is
// read, so tokens before an error stay in effect.
int ParseArgLine(std::string_view text) {
  using tw::args::is_space;
  auto& st = tw::args::state;
  st.message.clear();
  std::size_t p = 0;
  const std::size_t n = text.size();
  while (p < n && is_space(text[p])) ++p;
  if (p == n) return -1;

  // While the depth is above zero, raise only buffers its text, and the flush at the end of each
  // token prints it.
  ++st.parse_depth;
  const int raised_before = st.raised;
  bool stop = false;
  while (p < n && !stop) {
    const char c = text[p];
    if (c == '-' && p + 1 < n && tw::args::upper(text[p + 1]) == 'L') {
      // -L and -LINE stand for /INTERFACE=LINE and must stand alone.
      const bool line = n - p >= 5 && tw::args::equal_nocase(text.substr(p, 5), "-LINE");
      const std::size_t len = line ? 5 : 2;
      const std::size_t after = p + len;
      // "-LINE" followed by a blank or the end is accepted. "-LIST" is not "-LINE", so it is
      // measured as "-L" followed by "I", raises the message and is skipped up to the next blank.
      if (after >= n || is_space(text[after])) {
        SetNamedArg("INTERFACE", std::string_view("LINE"));
      } else {
        tw::args::raise(std::string(text.substr(p, len)) + " must stand by itself.\n");
      }
      while (p < n && !is_space(text[p])) ++p;
    } else if (c == '/') {
      ++p;
      const std::size_t name_start = p;
      while (p < n && !is_space(text[p]) && text[p] != '=' && text[p] != '/') ++p;
      const std::string_view name = text.substr(name_start, p - name_start);
      if (name.empty()) {
        tw::args::raise("Missing command line argument after / \n");
      } else {
        // q looks ahead past blanks for a "=", and p follows only if there is one. Thus "/HEADER =
        // SHORT" is one argument, while in "/HEADER SHORT" the second word becomes positional.
        std::size_t q = p;
        while (q < n && is_space(text[q])) ++q;
        std::optional<std::string_view> value;
        if (q < n && text[q] == '=') {
          ++q;
          while (q < n && is_space(text[q])) ++q;
          if (q < n && (text[q] == '\'' || text[q] == '"')) {
            const char mark = text[q];
            const std::size_t vstart = q + 1;
            // Inside quotes blanks and "/" belong to the value, which a path with slashes needs.
            // Without a closing mark the value runs to the end of the text. Empty quotes give an
            // empty value, which is different from no value.
            std::size_t close = text.find(mark, vstart);
            if (close == std::string_view::npos) close = n;
            value = text.substr(vstart, close - vstart);
            q = close < n ? close + 1 : n;
          } else {
            const std::size_t vstart = q;
            while (q < n && !is_space(text[q]) && text[q] != '/') ++q;
            // An unquoted value ends at a blank or "/". In "/NAME= /STATUS=NEW" the blank after
            // "=" is skipped and the "/" leaves nothing for NAME, so the message is raised and the
            // rest of the text, STATUS included, is not read.
            if (q == vstart) {
              tw::args::raise(tw::args::cat({"Missing value after /", name, "= \n"}));
              stop = true;
            } else {
              value = text.substr(vstart, q - vstart);
            }
          }
          p = q;
        }
        if (!stop) SetNamedArg(name, value);
      }
    } else {
      // A positional word: the first three of the start-up are kept.
      const std::size_t start = p;
      while (p < n && !is_space(text[p]) && text[p] != '/') ++p;
      // The counter runs on across texts, so words from the argument file continue the numbering
      // of the command line. Words after the third are counted but not stored.
      ++st.positional;
      if (st.positional <= 3)
        SetNamedArg("ARG" + std::to_string(st.positional), text.substr(start, p - start));
    }
    tw::args::flush_message();
    while (p < n && is_space(text[p])) ++p;
  }
  --st.parse_depth;
  return st.raised - raised_before;
}

int ParseCommandLine(std::string_view line) {
  int nerr = 0;
  try {
    std::string text;
    text.reserve(line.size() + 2);
    text += ' ';
    text += line;
    text += ' ';
    nerr = ParseArgLine(text);
  } catch (const std::bad_alloc&) {
    // The exception may have left ParseArgLine before it lowered the depth. Without this reset
    // later messages raised outside a parse would stay in the buffer.
    tw::args::state.parse_depth = 0;
    tw::args::write_stdout("OUT OF MEMORY\n");
    return -99;
  }
  if (nerr >= 1 && tw::args::state.info_level > 0) {
    const std::string summary = nerr == 1 ? std::string("1 error in parsing of command line arguments.\n")
                                          : std::to_string(nerr) + " errors in parsing of command line arguments.\n";
    tw::args::write_stdout("Cmd.Line: " + summary);
  }
  // A blank command line makes ParseArgLine return -1, which is no error here and becomes 0.
  return nerr < 0 ? 0 : nerr;
}

// Returns the number of parse errors in the file, or -1 when no file is named or it cannot be
// opened.
int ReadArgFile(std::string_view prog) {
  auto& st = tw::args::state;
  const int idx = tw::args::find_given("ARGFILE");
  if (idx < 0) return -1;
  const GivenArg& entry = st.given[static_cast<std::size_t>(idx)];
  // A value given empty is a name all the same: it is tried and not found.
  if (!entry.text) return -1;
  // The name is copied because parsing the file appends to the list, which can move its entries.
  const std::string path = *entry.text;

  std::ifstream in(path);
  if (!in) {
    tw::args::info(tw::args::cat({"Arg. file : ", " ", path, " not found\n"}));
    return -1;
  }
  tw::args::info(tw::args::cat({"Reading arg. file: ", " ", path, " \n"}));
  // From here on existing entries are kept, so the command line takes precedence; within the file
  // the first occurrence of a name wins as well. It must be set back to 1 after the loop, or later
  // stores could not replace anything.
  st.replace = 0;

  int nerr = 0;
  bool in_section = false;
  std::string raw;
  while (std::getline(in, raw)) {
    while (!raw.empty() && (raw.back() == '\r' || raw.back() == '\n')) raw.pop_back();
    // A longer line is read in pieces of 255 characters, each taken as a line.
    for (std::size_t off = 0; off == 0 || off < raw.size(); off += MAXFILELINE) {
      const std::string_view piece = std::string_view(raw).substr(off, MAXFILELINE);
      std::size_t b = 0;
      while (b < piece.size() && tw::args::is_space(piece[b])) ++b;
      if (b == piece.size()) continue;
      const std::string_view line = piece.substr(b);
      if (line[0] == '[') {
        std::size_t close = line.find(']');
        if (close == std::string_view::npos) close = line.size();
        const std::string_view section = line.substr(1, close - 1);
        // Lines count only below a heading that names this program or KORAL; lines before the
        // first heading are skipped. The comparison takes everything between the brackets, so
        // blanks inside them prevent a match.
        in_section = tw::args::equal_nocase(section, tw::args::trim_name(prog)) ||
                     tw::args::equal_nocase(section, "KORAL");
        continue;
      }
      if (!in_section) continue;
      // The slash is optional in the file: "HEADER=SHORT" is parsed as "/HEADER=SHORT".
      const std::string arg = line[0] == '/' ? std::string(line) : tw::args::cat({"/", line});
      const int rc = ParseArgLine(arg);
      if (rc > 0) {
        nerr += rc;
        if (st.info_level > 0) tw::args::write_stdout(tw::args::cat({"Cmd.Line: Cannot interpret: ", line, "\n"}));
      }
    }
  }
  st.replace = 1;
  return nerr;
}

// Only argv[1] is parsed, so the whole command line must stand in that one element. A missing
// argument file adds no error, and running out of memory returns -99 before the file is read.
int ReadProgramArgs(std::string_view prog, std::span<const std::string> argv) {
  SetKnownArg(0, 0, tw::args::trim_name(prog));
  int nerr = 0;
  if (argv.size() >= 2) nerr = ParseCommandLine(argv[1]);
  if (nerr < 0) return nerr;
  const int rc = ReadArgFile(prog);
  if (rc > 0) nerr += rc;
  return nerr;
}

// The size of value on entry is the field length and does not change: shorter texts are padded
// with blanks. Status 0 means found, 1 not given or without a value, 2 ambiguous, -4 cut to the
// field, and -99 out of memory with value left as it was.
void GetArgValue(std::string_view name, std::string& value, int& istat) {
  int idx = -2;
  try {
    idx = tw::args::find_given(name);
  } catch (const std::bad_alloc&) {
    istat = -99;
    return;
  }
  if (idx == -1) {
    value.assign(value.size(), ' ');
    istat = 2;
    return;
  }
  if (idx < 0 || !tw::args::state.given[static_cast<std::size_t>(idx)].text) {
    value.assign(value.size(), ' ');
    istat = 1;
    return;
  }
  const std::string& text = *tw::args::state.given[static_cast<std::size_t>(idx)].text;
  const std::size_t len = value.size();
  if (text.size() > len) {
    value.assign(text, 0, len);
    istat = -4;
    return;
  }
  value.assign(text);
  value.resize(len, ' ');
  istat = 0;
}

// An abbreviation that fits several given arguments yields 0, the same as one that fits none.
int IsArgGiven(std::string_view name) { return tw::args::find_given(name) >= 0 ? 1 : 0; }
