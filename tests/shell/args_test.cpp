// Argument framework: name matching, the parse of an argument line, value
// types, the replace switch, the argument file, the info level and the
// queries GetArgValue / IsArgGiven.
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "common/area.h"
#include "shell/args.h"
#include "support/run_dir.h"

namespace {

using tw::args::GivenArg;

// Parsed arguments, the positional count and the info level live in shared areas that outlast a
// single parse call, so they are cleared on both sides of each test. Without the reset an earlier
// /ARGINFO or a stored name would change what the next test prints and finds.
class ArgsTest : public ::testing::Test {
 protected:
  void SetUp() override { tw::reset_all_areas(); }
  void TearDown() override { tw::reset_all_areas(); }
};

// Compares whole stored names with case and accepts no abbreviation, so callers pass the full
// table name: after /INPUT=a the entry is found as "INPUT-FILE", not "INPUT". The result points at
// the stored entry, so look it up afresh after each parse or reset.
const GivenArg* find(std::string_view name) {
  for (const GivenArg& g : tw::args::given_args())
    if (g.name == name) return &g;
  return nullptr;
}

/// Parses LINE as ParseCommandLine does and returns what was printed.
std::string parse(std::string_view line, int* nerr = nullptr) {
  // The capture has to start before the parse and be fetched right after it, since googletest
  // allows one stdout capture at a time. The error count goes out through `nerr` because the
  // return value is taken by the text.
  testing::internal::CaptureStdout();
  const int n = ParseCommandLine(line);
  if (nerr) *nerr = n;
  return testing::internal::GetCapturedStdout();
}

// ---------------------------------------------------------------------------

TEST(KnownArgTableTest, HasTheRowsAndLookupNames) {
  // Rows are checked by position because positions carry meaning: the lookup names hold 34 plain
  // names at 0 to 33, then 15 NO forms at 34 to 48, which makes the 49 below. Adding a row or
  // making one negatable shifts these numbers.
  const auto& t = tw::args::KnownArgTable;
  EXPECT_EQ(t[0].name, "EXECUTABLE");
  EXPECT_EQ(t[20].name, "ARGINFO");
  EXPECT_EQ(t[33].name, "INPUT-FILE");
  EXPECT_EQ(t[8].keywords.size(), 20u);
  EXPECT_EQ(t[11].keywords[5], "POSTSCRIPT");
  const auto& names = tw::args::lookup_names();
  ASSERT_EQ(names.size(), 49u);
  EXPECT_EQ(names[34], "NOHEADER");   // first negatable row
  EXPECT_EQ(names[48], "NOINPUT-FILE");
  // A NO form leads back to the row it negates. Position 34 gives row 1, not 0, because row 0,
  // EXECUTABLE, has no NO form.
  EXPECT_EQ(tw::args::row_of_lookup(34), 1);
  EXPECT_EQ(tw::args::row_of_lookup(48), 33);
}

struct MatchCase {
  const char* name;
  int expected;  // position, -1 ambiguous, -2 none
};

TEST(MatchNameTest, OverTheLookupNames) {
  // Expected positions are looked up by exact name, so the cases survive a reordered table. The
  // fallback -99 is neither -1 nor -2, so a misspelt expected name cannot pass as "ambiguous" or
  // "none".
  const auto& names = tw::args::lookup_names();
  auto pos = [&](std::string_view n) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == n) return static_cast<int>(i);
    return -99;
  };
  // Each hyphen-separated part may abbreviate the word at the same place: in D-D the first D
  // stands for DISPLAY, the hyphen moves to the next word, and the second D stands for DEVICE. A
  // name may also stop early, as INPUT does for INPUT-FILE. Two or more candidates give -1.
  const MatchCase cases[] = {
      {"INPUT", pos("INPUT-FILE")},
      {"input-file", pos("INPUT-FILE")},
      {"PLOT-F", pos("PLOT-FORMAT")},
      {"P-F", -1},
      {"PARENT-N", -1},
      {"I", -1},
      {"F", pos("FORCED-EXIT")},
      {"NOF", pos("NOFORCED-EXIT")},
      {"RUN-MODE", -2},
      {"D-D", pos("DISPLAY-DEVICE")},
      {"S-T", pos("STRUCTURE-TYPE")},
      {"P-P-S", pos("PLOT-PAGE-SIZE")},
      {"EXECUTABLE", pos("EXECUTABLE")},
      {"NOHEADER", pos("NOHEADER")},
      {"MODE", pos("MODE")},
      {"A", -1},              // ARGFILE, ARGINFO
      {"XYZ", -2},
      {"-X", -2},             // a mismatch at the first character fails
  };
  for (const MatchCase& c : cases)
    EXPECT_EQ(MatchName(std::span<const std::string_view>(names), c.name), c.expected) << c.name;
}

TEST(MatchNameTest, ExactWinsExitNeverAbbreviatedDuplicatesAmbiguous) {
  // Positions count from zero and include the empty first entry, so EXIT is 1 and EXITING is 2.
  // The empty entry is no candidate for any name tried here.
  const std::vector<std::string> list = {"", "EXIT", "EXITING", "MODE", "MODEL"};
  EXPECT_EQ(MatchName(list, "EX"), 2);     // EXIT is no abbreviation target
  EXPECT_EQ(MatchName(list, "exit"), 1);   // but matches exactly
  EXPECT_EQ(MatchName(list, "MODE"), 3);   // exact beats the abbreviation MODEL
  EXPECT_EQ(MatchName(list, "MOD"), -1);
  EXPECT_EQ(MatchName(list, "MODELS"), -2);  // the whole name must be consumed
  // Case is ignored, so both entries match exactly; an exact match wins only when it is the only
  // one.
  EXPECT_EQ(MatchName(std::vector<std::string>{"AB", "ab"}, "Ab"), -1);
  // An entry with a blank is not walked word by word.
  EXPECT_EQ(MatchName(std::vector<std::string>{"PLOT-FORMAT X"}, "P-F"), -2);
}

// ---------------------------------------------------------------------------

struct Stored {
  // An empty optional means the argument came without a value, while "" means an empty value was
  // given, as in /X="". `ivalue` holds the integer for integer arguments and the keyword's
  // position for keyword arguments, with -1 for a word outside the keyword list.
  const char* name;
  std::optional<std::string> text;
  int ivalue;
};

struct ParseCase {
  const char* line;
  int errors;
  std::vector<Stored> stored;  // every entry stored, in order
  const char* output;          // everything printed at info level 1
};

// Every case runs on cleared areas, so positional names start again at ARG1 and messages appear at
// the default info level.
TEST_F(ArgsTest, ParseCases) {
  const std::string none;
  // Known names are stored in full, unknown ones as typed, so OUT and OUTPUT stay two entries. An
  // unquoted value ends at a blank or slash: /COMPANY-NAME=x/y yields x and a new argument y. A
  // missing value ends the parse, so in "/Z=1 /X= /Y=1" Z is kept and Y is never reached.
  // Ambiguous names and values of the wrong type only skip their own argument, which is how the
  // EYEDIR line reaches 2 errors.
  const ParseCase cases[] = {
      {"/INPUT=job.inp", 0, {{"INPUT-FILE", "job.inp", 0}}, ""},
      {"/OUTPUT=x /OUT=y", 0, {{"OUTPUT", "x", 0}, {"OUT", "y", 0}}, ""},
      {"/INPUT = 'my job.inp'", 0, {{"INPUT-FILE", "my job.inp", 0}}, ""},
      {"/INPUT=\"my job.inp\"", 0, {{"INPUT-FILE", "my job.inp", 0}}, ""},
      {"/INPUT=\"/home/u/job.inp\"", 0, {{"INPUT-FILE", "/home/u/job.inp", 0}}, ""},
      {"/INPUT=/home/u", 1, {}, "Cmd.Line: Missing value after /INPUT= \n"
                                "Cmd.Line: 1 error in parsing of command line arguments.\n"},
      {"/XA/XB", 0, {{"XA", std::nullopt, 0}, {"XB", std::nullopt, 0}}, ""},
      {"/X=\"\"", 0, {{"X", "", 0}}, ""},
      {"/X=\"a b", 0, {{"X", "a b ", 0}}, ""},  // runs to the end, the closing blank included
      {"/X=\"a b\"c", 0, {{"X", "a b", 0}, {"ARG1", "c", 0}}, ""},
      {"/A", 1, {}, "Cmd.Line: Ambiguous match: /A has been ignored.\n"
                    "Cmd.Line: 1 error in parsing of command line arguments.\n"},
      {"/NOHEADER", 0, {{"HEADER", "NONE", 0}}, ""},
      {"/NOINTERFACE", 0, {{"NOINTERFACE", std::nullopt, 0}}, ""},
      {"/HEADER", 1, {}, "Cmd.Line: /HEADER must have a value.\n"
                         "Cmd.Line: 1 error in parsing of command line arguments.\n"},
      {"/HEADER=sh", 0, {{"HEADER", "SHORT", 1}}, ""},
      {"/PLOT-FORMAT=post", 0, {{"PLOT-FORMAT", "POSTSCRIPT", 5}}, ""},
      {"/PLOT-FORMAT=HPGL", 0, {}, ""},  // ambiguous keyword: refused silently
      {"/PLOT-FORMAT=foo", 0, {{"PLOT-FORMAT", "foo", -1}}, ""},
      {"/D-D=svga-1", 0, {{"DISPLAY-DEVICE", "SVGA-1024x768", 6}}, ""},
      {"/FORCED-EXIT=whatever", 0, {{"FORCED-EXIT", "ON", 1}}, ""},
      {"/NOF", 0, {{"FORCED-EXIT", "OFF", 0}}, ""},
      {"/READ-SUPERELEMENT=12", 0, {{"READ-SUPERELEMENT", "12", 12}}, ""},
      {"/READ-S=1d3", 0, {{"READ-SUPERELEMENT", "1d3", 1000}}, ""},
      {"/READ-S=-2147483646", 0, {{"READ-SUPERELEMENT", "-2147483646", -2147483646}}, ""},
      {"/NOREAD-S", 0, {{"READ-SUPERELEMENT", std::nullopt, 0}}, ""},
      {"/READ-S=1.5", 1, {}, "Cmd.Line: /READ-SUPERELEMENT(=1.5) must have an integer value.\n"
                             "Cmd.Line: 1 error in parsing of command line arguments.\n"},
      {"/READ-S=2147483647", 1, {}, "Cmd.Line: /READ-SUPERELEMENT(=2147483647) must have an integer value.\n"
                                    "Cmd.Line: 1 error in parsing of command line arguments.\n"},
      {"/WRITE-S=1e300", 1, {}, "Cmd.Line: /WRITE-SUPERELEMENT(=1e300) must have an integer value.\n"
                                "Cmd.Line: 1 error in parsing of command line arguments.\n"},
      {"/READ-S", 1, {}, "Cmd.Line: /READ-SUPERELEMENT must have an integer value.\n"
                         "Cmd.Line: 1 error in parsing of command line arguments.\n"},
      {"/EYEDIR-X= 1.5D2", 0, {{"EYEDIR-X", "1.5D2", 0}}, ""},
      {"/EYEDIR-X=abc /EYEDIR-Y", 2, {}, "Cmd.Line: /EYEDIR-X(=abc) must have a numerical value.\n"
                                         "Cmd.Line: /EYEDIR-Y must have a numerical value.\n"
                                         "Cmd.Line: 2 errors in parsing of command line arguments.\n"},
      {"/COMPANY-NAME=x/y", 0, {{"COMPANY-NAME", "x", 0}, {"y", std::nullopt, 0}}, ""},
      {"/NOCOMPANY-NAME=x", 0, {{"COMPANY-NAME", std::nullopt, 0}}, ""},
      {"-L", 0, {{"INTERFACE", "LINE", 0}}, ""},
      {"-line", 0, {{"INTERFACE", "LINE", 0}}, ""},
      {"-LX /Y", 1, {{"Y", std::nullopt, 0}}, "Cmd.Line: -L must stand by itself.\n"
                        "Cmd.Line: 1 error in parsing of command line arguments.\n"},
      {"-linex", 1, {}, "Cmd.Line: -line must stand by itself.\n"
                        "Cmd.Line: 1 error in parsing of command line arguments.\n"},
      {"/ a", 1, {{"ARG1", "a", 0}}, "Cmd.Line: Missing command line argument after / \n"
                                     "Cmd.Line: 1 error in parsing of command line arguments.\n"},
      {"/Z=1 /X= /Y=1", 1, {{"Z", "1", 0}}, "Cmd.Line: Missing value after /X= \n"
                                            "Cmd.Line: 1 error in parsing of command line arguments.\n"},
      {"/X=/Y", 1, {}, "Cmd.Line: Missing value after /X= \n"
                       "Cmd.Line: 1 error in parsing of command line arguments.\n"},
      {"a b/zz d -x", 0, {{"ARG1", "a", 0}, {"ARG2", "b", 0}, {"zz", std::nullopt, 0}, {"ARG3", "d", 0}}, ""},
  };
  for (const ParseCase& c : cases) {
    // SetUp runs once for the whole test, not per case, so the loop must clear the areas itself.
    tw::reset_all_areas();
    // No parse returns a negative count here, so -5 would show that the count was never set.
    int nerr = -5;
    const std::string out = parse(c.line, &nerr);
    EXPECT_EQ(nerr, c.errors) << c.line;
    EXPECT_EQ(out, c.output) << c.line;
    const auto& given = tw::args::given_args();
    // Stops the test on a size mismatch, since the loop below indexes both lists with the same
    // `i`.
    ASSERT_EQ(given.size(), c.stored.size()) << c.line;
    for (std::size_t i = 0; i < given.size(); ++i) {
      EXPECT_EQ(given[i].name, c.stored[i].name) << c.line;
      EXPECT_EQ(given[i].text, c.stored[i].text) << c.line << " " << given[i].name;
      EXPECT_EQ(given[i].ivalue, c.stored[i].ivalue) << c.line << " " << given[i].name;
    }
  }
}

TEST_F(ArgsTest, TypesAndRealValues) {
  // The exponent letter D works like E, so 1.5D2 is 1.5 x 100 = 150. "err" is completed to its
  // keyword, whose position 1 becomes the info level.
  parse("/EYEDIR-X=1.5D2 /EYEDIR-Y=-.25 /INPUT=a /ARGINFO=err");
  EXPECT_EQ(find("EYEDIR-X")->rvalue, 150.0);
  EXPECT_EQ(find("EYEDIR-X")->type, tw::args::TYPE_REAL);
  EXPECT_EQ(find("EYEDIR-Y")->rvalue, -0.25);
  EXPECT_EQ(find("INPUT-FILE")->type, tw::args::TYPE_FILE);
  EXPECT_EQ(find("ARGINFO")->type, tw::args::TYPE_KEYWORD);
  EXPECT_EQ(tw::args::info_level(), 1);
}

// The whole text must be a number: trailing blanks are accepted, but a leading blank, an
// unfinished exponent, hexadecimal and "inf" are not. The upper limit is exclusive, so even the
// largest finite double is refused.
TEST(NumberRuleTest, Cases) {
  struct C {
    const char* text;
    bool ok;
    double value;
  };
  const C cases[] = {
      {"12", true, 12.0},       {"-1.5e2", true, -150.0}, {"+.5", true, 0.5},      {"2D-1", true, 0.2},
      {"3.  ", true, 3.0},      {"1e", false, 0},        {" 1", false, 0},        {"", false, 0},
      {"abc", false, 0},        {"1x", false, 0},         {"-", false, 0},         {".", false, 0},
      {"1e400", false, 0},      {"1.7976931348623157e308", false, 0},            {"inf", false, 0},
      {"0x10", false, 0},
  };
  for (const C& c : cases) {
    double v = -7.0;
    EXPECT_EQ(tw::args::number_value(c.text, v), c.ok) << c.text;
    if (c.ok) {
      EXPECT_DOUBLE_EQ(v, c.value) << c.text;
    }
  }
}

TEST_F(ArgsTest, LaterOccurrenceReplacesAndPositionalCountSpansCalls) {
  parse("first /INPUT=a /INPUT=b");
  // Numbering goes on from the first call: "second" is ARG2 and "third" ARG3. The fourth is
  // counted but not stored, hence a count of 4 without an ARG4.
  parse("second third fourth");
  EXPECT_EQ(*find("INPUT-FILE")->text, "b");
  EXPECT_EQ(*find("ARG1")->text, "first");
  EXPECT_EQ(*find("ARG3")->text, "third");
  EXPECT_EQ(find("ARG4"), nullptr);
  EXPECT_EQ(tw::args::positional_count(), 4);
}

TEST_F(ArgsTest, InfoLevels) {
  int nerr = 0;
  // NONE: nothing at all, not even the error summary.
  EXPECT_EQ(parse("/ARGINFO=NONE /A /X=", &nerr), "");
  // Silence affects only the printing; the ambiguous /A and the empty /X= are still counted and
  // returned.
  EXPECT_EQ(nerr, 2);
  EXPECT_EQ(tw::args::info_level(), 0);

  tw::reset_all_areas();
  // An argument is echoed by the level in force before it takes effect. /INPUT=a and /ARGINFO=ALL
  // come too early to be shown, while /NOARGI, short for NOARGINFO, is still echoed although it
  // switches the output off.
  EXPECT_EQ(parse("/INPUT=a /ARGINFO=ALL /INPUT=b /XA /NOARGI"),
            "     /INPUT-FILE = b\n     /XA = (Not specified)\n     /ARGINFO = NONE\n");
  EXPECT_EQ(tw::args::info_level(), 0);

  // An ARGINFO value outside its keywords silences everything.
  tw::reset_all_areas();
  EXPECT_EQ(parse("/ARGINFO=LOUD /A"), "");
  EXPECT_EQ(tw::args::info_level(), -1);
}

TEST_F(ArgsTest, TooManyArguments) {
  std::string line;
  // 101 different names, one more than the list holds; repeated names would replace each other and
  // never fill it.
  for (int i = 1; i <= 101; ++i) line += " /Z" + std::to_string(i) + "=" + std::to_string(i);
  int nerr = 0;
  const std::string out = parse(line, &nerr);
  EXPECT_EQ(nerr, 1);
  EXPECT_EQ(out,
            "Cmd.Line: Too many command line arguments. Max 100 allowed.\n"
            "Cmd.Line: 1 error in parsing of command line arguments.\n");
  EXPECT_EQ(tw::args::given_args().size(), 100u);
  EXPECT_EQ(find("Z101"), nullptr);
  // A stored name can still be replaced when the list is full.
  parse("/Z100=again");
  EXPECT_EQ(*find("Z100")->text, "again");
}

TEST_F(ArgsTest, GetArgValueStatuses) {
  parse("/INPUT=job.inp /XA /ABC=1 /ABD=2 /OUT=x");
  // The string's length is the field width: values are padded with blanks or cut to it, and the
  // size stays 10. The '#' filling shows that the rest is really overwritten.
  std::string v(10, '#');
  int istat = -9;
  GetArgValue("INPUT", v, istat);  // INPUT abbreviates the stored INPUT-FILE
  EXPECT_EQ(istat, 0);
  EXPECT_EQ(v, "job.inp   ");
  GetArgValue("input-file   ", v, istat);  // trailing blanks of the name ignored
  EXPECT_EQ(istat, 0);

  std::string shortv(3, ' ');
  GetArgValue("INPUT", shortv, istat);
  // -4 reports a cut value, yet the part that fits is delivered: 3 of the 9 characters.
  EXPECT_EQ(istat, -4);
  EXPECT_EQ(shortv, "job");

  GetArgValue("XA", v, istat);
  // Status 1 covers both an argument without a value and one not given at all; IsArgGiven below
  // tells them apart, with 1 for XA and 0 for OUTPUT.
  EXPECT_EQ(istat, 1);
  EXPECT_EQ(v, std::string(10, ' '));
  GetArgValue("OUTPUT", v, istat);  // OUT is stored, OUTPUT is not
  EXPECT_EQ(istat, 1);
  GetArgValue("AB", v, istat);
  // AB abbreviates both ABC and ABD.
  EXPECT_EQ(istat, 2);
  GetArgValue("ABD", v, istat);
  EXPECT_EQ(istat, 0);
  EXPECT_EQ(v.size(), 10u);
  EXPECT_EQ(v, "2         ");

  EXPECT_EQ(IsArgGiven("XA"), 1);
  EXPECT_EQ(IsArgGiven("INPUT"), 1);
  EXPECT_EQ(IsArgGiven("OUTPUT"), 0);
  EXPECT_EQ(IsArgGiven("AB"), 0);  // ambiguous is not given
}

// ---------------------------------------------------------------------------

class ArgFileTest : public ArgsTest {
 protected:
  void write(const std::string& text) { tw::test::write_file(path_, text); }
  /// Reads the command line and the file as the start-up does; returns the output.
  std::string read(const std::string& cmdline, int* nerr = nullptr) {
    // The first element is the program name, which ends up stored as EXECUTABLE; the command line
    // follows as the second.
    const std::string pair[] = {"Tidewright", cmdline};
    testing::internal::CaptureStdout();
    const int n = ReadProgramArgs("Tidewright", std::span<const std::string>(pair));
    if (nerr) *nerr = n;
    return testing::internal::GetCapturedStdout();
  }
  tw::test::RunDir dir_{"argfile"};
  // The blank in the file name forces the tests to quote the /ARGFILE value. `dir_` must stay
  // declared above, because members are initialised in declaration order.
  std::string path_ = (dir_ / "job args.txt").string();
};

TEST_F(ArgFileTest, OnlyProgramAndKoralSectionsAndFirstOccurrenceWins) {
  // Section names match without regard to case, after leading blanks and even without the closing
  // bracket, but only as a whole: [Tidewright-old] is skipped. A line may omit its first slash,
  // and the carriage return does not become part of the value.
  write("/VTFILE=before-any-section\n"
        "[Other]\n"
        "/VTFILE=other\n"
        "  [tidewright]\n"
        "VTFILE=fromfile\r\n"
        "\n"
        "   /INPUT=file.inp\n"
        "/VTFILE=second\n"
        "[Tidewright-old]\n"
        "/MODE=skipped\n"
        "[koral\n"
        "/OUTPUT=file.out /COMPANY-NAME=\"A B\"\n");
  int nerr = -1;
  const std::string out = read(" /INPUT=cmd.inp /ARGFILE=\"" + path_ + "\"", &nerr);
  EXPECT_EQ(out, "");
  EXPECT_EQ(nerr, 0);
  EXPECT_EQ(*find("INPUT-FILE")->text, "cmd.inp");  // the command line's value is kept
  EXPECT_EQ(*find("VTFILE")->text, "fromfile");     // within the file the first one wins
  EXPECT_EQ(*find("OUTPUT")->text, "file.out");
  EXPECT_EQ(*find("COMPANY-NAME")->text, "A B");
  EXPECT_EQ(find("MODE"), nullptr);
  EXPECT_EQ(*find("EXECUTABLE")->text, "Tidewright");
  // After the file a later argument replaces again.
  parse("/VTFILE=last");
  EXPECT_EQ(*find("VTFILE")->text, "last");
}

TEST_F(ArgFileTest, ProgressAndErrorsAtInfoLevels) {
  write("[KORAL]\n  /INPUT=a /X=\n/A\n");
  int nerr = 0;
  const std::string missing = (dir_ / "missing.txt").string();
  std::string out = read(" /ARGINFO=ALL /ARGFILE='" + missing + "'", &nerr);
  EXPECT_EQ(out, "     /ARGFILE = " + missing + "\nArg. file :  " + missing + " not found\n");
  // A missing argument file is reported but does not count as an error.
  EXPECT_EQ(nerr, 0);
  // An empty value is tried as a name as well.
  tw::reset_all_areas();
  out = read(" /ARGINFO=ALL /ARGFILE=''", &nerr);
  EXPECT_EQ(out, "     /ARGFILE = \nArg. file :   not found\n");

  tw::reset_all_areas();
  out = read(" /ARGINFO=ALL /ARGFILE='" + path_ + "'", &nerr);
  // A line that fails halfway keeps what came before the fault, so INPUT-FILE is stored. The
  // faulty line is then repeated without its leading blanks, and no summary line follows, unlike
  // for the command line.
  EXPECT_EQ(out, "     /ARGFILE = " + path_ + "\n" +
                     "Reading arg. file:  " + path_ + " \n"
                     "     /INPUT-FILE = a\n"
                     "Cmd.Line: Missing value after /X= \n"
                     "Cmd.Line: Cannot interpret: /INPUT=a /X=\n"
                     "Cmd.Line: Ambiguous match: /A has been ignored.\n"
                     "Cmd.Line: Cannot interpret: /A\n");
  EXPECT_EQ(nerr, 2);
}

TEST_F(ArgFileTest, LongLinesAreReadInPiecesAndNoArgfileMeansNoFile) {
  // A line of 300 characters: the first 255 are one line, the rest another.
  std::string longline = "/COMPANY-NAME=" + std::string(241, 'c');  // 255 characters
  // The cut falls just before XB, so the second piece begins without a slash and is still read as
  // an argument. Read as one line, the company name would run on to the blank and have 245
  // characters instead of 241.
  longline += "XB=1 /XC";
  write("[Tidewright]\n" + longline + "\n");
  read(" /ARGFILE=\"" + path_ + "\"");
  EXPECT_EQ(find("COMPANY-NAME")->text->size(), 241u);
  EXPECT_EQ(*find("XB")->text, "1");
  EXPECT_NE(find("XC"), nullptr);

  tw::reset_all_areas();
  // -1 means there was no file to read, either because ARGFILE was not given or because /NOARGFILE
  // left it without a value. The reset is needed since the read above stored an ARGFILE.
  EXPECT_EQ(ReadArgFile("Tidewright"), -1);
  parse("/NOARGFILE");
  EXPECT_EQ(ReadArgFile("Tidewright"), -1);
}

}  // namespace
