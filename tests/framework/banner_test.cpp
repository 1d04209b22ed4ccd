// Banner, dates and times, the tagged line store and block letters.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/banner.h"
#include "framework/file_open.h"
#include "framework/settings.h"
#include "framework/startup.h"
#include "fw_test_util.h"

using namespace fwtest;

namespace {

class Banner : public FrameworkRun {
 protected:
  /// BANNER on a plain formatted file (every character stored), its lines.
  std::vector<std::string> banner_lines(const char* style, std::string_view notes = "") {
    int ios = 0;
    OPNFIL(30, "", "banner", ".txt", "NEW", "FORMATTED", ios);
    EXPECT_EQ(ios, 0);
    BANNER(30, "TIDEWRIGHT", "Launch and flotation of jackets", "8.2-00", "A", notes, "16-DEC-2014", style);
    CLSFIL(30, ios);
    return read_lines(dir / "banner.txt");
  }
  static bool has_line_with(const std::vector<std::string>& lines, const std::string& text) {
    return tw::test::find_line(lines, text) != std::string::npos;
  }
  void read_config(const std::vector<std::string>& lines) {
    site_config(lines);
    int istat = 0;
    RDCONF(99, "TIDEWRIGHT", istat);
  }
};

TEST(Dates, MondatConvertsBothWays) {
  struct Case {
    const char* in;
    std::size_t len;
    const char* out;
  };
  const Case cases[] = {
      {"20141216", 11, "16-DEC-2014"}, {"141216", 9, "16-DEC-14"},  {"16-DEC-2014", 8, "20141216"},
      {"16-dec-14", 6, "141216"},      {" 6-JAN-2015", 8, "20150106"}, {"20141216", 10, "##########"},
      {"20141316", 11, "###########"}, {"16-XYZ-2014", 8, "########"},  {"2014121", 11, "###########"},
  };
  for (const Case& c : cases) {
    std::string out(c.len, '#');
    MONDAT(c.in, out);
    EXPECT_EQ(out, c.out) << c.in;
  }
}

TEST_F(Banner, DateAndTimeTextsComeFromTheClock) {
  std::string d8(8, ' '), d11(11, ' '), t8(8, ' ');
  DATTIM(d8);
  DATTXT(d11);
  TIMTXT(t8);
  EXPECT_EQ(d8, "20141216");
  EXPECT_EQ(d11, "16-DEC-2014");
  EXPECT_EQ(t8, "09:05:07");
  tw::set_clock(tw::ClockTime{2026, 3, 1, 23, 59, 0});
  DATTXT(d11);
  TIMTXT(t8);
  EXPECT_EQ(d11, "01-MAR-2026");
  EXPECT_EQ(t8, "23:59:00");
}

TEST_F(Banner, TaggedLineStore) {
  std::vector<std::string> a = {"one", "two"}, b = {"three"};
  int ngot = 0, istat = 9;
  TAGLIN("append", "A", a, 2, ngot, istat);
  EXPECT_EQ(istat, 0);
  TAGLIN("APPEND", "B", b, 1, ngot, istat);
  std::vector<std::string> got(5, std::string(10, ' '));
  ngot = 5;
  TAGLIN("GET", "A", got, 0, ngot, istat);
  EXPECT_EQ(ngot, 2);
  EXPECT_EQ(got[1], "two       ");
  ngot = 5;
  TAGLIN("GET", " ", got, 0, ngot, istat);  // a blank tag: every line
  EXPECT_EQ(ngot, 3);
  EXPECT_EQ(trim(got[2]), "three");
  ngot = 1;
  TAGLIN("GET", "", got, 0, ngot, istat);
  EXPECT_EQ(ngot, 1);
  EXPECT_EQ(istat, -1);
  TAGLIN("CLEAR", "A", got, 0, ngot, istat);
  ngot = 5;
  TAGLIN("GET", "", got, 0, ngot, istat);
  EXPECT_EQ(ngot, 1);

  // The store keeps 120 lines; the excess is dropped with status -1.
  std::vector<std::string> many(130, "x");
  TAGLIN("APPEND", "C", many, 130, ngot, istat);
  EXPECT_EQ(istat, -1);
  std::vector<std::string> all(200, std::string(1, ' '));
  ngot = 200;
  TAGLIN("GET", "", all, 0, ngot, istat);
  EXPECT_EQ(ngot, 120);

  // PRINT writes the lines of a tag to the framework log unit.
  int in = 62, log = 63, ios = 0;
  FWUNIT(1, in, log);
  OPNFIL(63, "", "log", ".txt", "NEW", "FORMATTED", ios);
  TAGLIN("PRINT", "B", got, 0, ngot, istat);
  CLSFIL(63, ios);
  EXPECT_EQ(read_lines(dir / "log.txt"), (std::vector<std::string>{"three"}));
}

TEST_F(Banner, BlockLetters) {
  std::vector<std::string> rows(7, std::string(40, '#'));
  int ncol = 0;
  BLKLET("ai", '*', rows, ncol);
  EXPECT_EQ(ncol, 7 + 2 + 5);
  EXPECT_EQ(rows[0].substr(0, 14), " *****   *****");
  EXPECT_EQ(rows[3].substr(0, 14), "*******    *  ");
  EXPECT_EQ(rows[0].substr(14), std::string(26, ' '));
  // Drawing stops at the first glyph that does not fit.
  std::vector<std::string> narrow(7, std::string(12, ' '));
  BLKLET("AB", '#', narrow, ncol);
  EXPECT_EQ(ncol, 7);
  EXPECT_EQ(narrow[6], "#     #     ");
}

TEST_F(Banner, StyleNoneWritesNothing) { EXPECT_TRUE(banner_lines("NONE").empty()); }

TEST_F(Banner, ContentOfTheWideBanner) {
  read_config({"INSTALLATION ACME Offshore", "LOCAL-ADDRESSES Support: +47 000", " Room 5"});
  const auto lines = banner_lines("LONG", "Built for the acceptance runs of the new launch solver with rockers.");
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "1");  // a new page
  for (const std::string& l : lines) {
    EXPECT_LE(l.size(), 131u) << l;
    EXPECT_FALSE(l.empty());
    EXPECT_TRUE(l == " " || l.back() != ' ') << l;  // written without trailing blanks
  }
  std::string comp(80, ' ');
  GTCOMP(comp);
  for (const std::string text : {"K   O   R   A   L", "Launch and flotation of jackets", "Program id   : 8.2-00",
                                 "Release date : 16-DEC-2014", "Access time  : 16-DEC-2014 09:05:07",
                                 "Impl. update     : A", "Special notes for this program version :",
                                 "Built for the acceptance runs of the new launch so", "lver with rockers.",
                                 "Support:", "+47", "Room"})
    EXPECT_TRUE(has_line_with(lines, text)) << text;
  EXPECT_TRUE(has_line_with(lines, "Installation     : ACME " + trim(comp)));
  // Both information columns share their lines on the wide page.
  EXPECT_TRUE(has_line_with(lines, "Program id   : 8.2-00"));
  const auto row = std::find_if(lines.begin(), lines.end(),
                                [](const std::string& l) { return l.find("Program id") != std::string::npos; });
  EXPECT_NE(row->find("Computer         : "), std::string::npos);
}

TEST_F(Banner, StylesAndLetterCase) {
  struct Case {
    const char* style;
    bool batch;
    bool new_page;
    std::size_t width;
  };
  const Case cases[] = {
      {"SHORT", false, false, 80},  {"SHORT/SMALL", false, false, 80}, {"NARROW", false, true, 80},
      {"NARROW/SMALL", true, true, 80}, {"WIDE", false, true, 131},     {"ODD", false, false, 80},
      {"ODD", true, true, 131},
  };
  for (const Case& c : cases) {
    tw::args::reset();
    tw::reset_all_areas();
    if (c.batch) SetNamedArg("RUN-MODE", "batch");
    const auto lines = banner_lines(c.style);
    ASSERT_FALSE(lines.empty()) << c.style;
    EXPECT_EQ(lines[0], c.new_page ? "1" : " ") << c.style << c.batch;
    std::size_t widest = 0;
    for (const std::string& l : lines) widest = std::max(widest, l.size());
    EXPECT_LE(widest, c.width) << c.style;
    EXPECT_GT(widest, c.width - 10) << c.style;  // the frame spans the page
  }
  // The reduced form leaves out the large drawing.
  EXPECT_LT(banner_lines("SHORT/SMALL").size(), banner_lines("SHORT").size());

  tw::reset_all_areas();
  read_config({"LETTER-CASE UPPER"});
  const auto upper = banner_lines("SHORT");
  EXPECT_TRUE(has_line_with(upper, "PROGRAM ID   : 8.2-00"));
  EXPECT_TRUE(has_line_with(upper, "LAUNCH AND FLOTATION OF JACKETS"));
}

TEST_F(Banner, OnTheLogUnitTheBannerEndsWithABlankLine) {
  int in = 62, log = 63, ios = 0;
  FWUNIT(1, in, log);
  OPNFIL(63, "", "log", ".txt", "NEW", "FORMATTED", ios);
  BANNER(63, "TIDEWRIGHT", "T", "8.2-00", "", "", "16-DEC-2014", "SHORT");
  CLSFIL(63, ios);
  const auto lines = read_lines(dir / "log.txt");
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.back(), " ");
  EXPECT_NE(lines[lines.size() - 2], " ");
}

TEST_F(Banner, HostTextsAreFetchedOncePerRun) {
  read_config({"INSTALLATION FIRST"});
  std::string instal(50, ' '), cpu(80, ' '), os(80, ' ');
  int ihost = 0, iupper = 0;
  HOSTID(instal, cpu, os, ihost, iupper);
  EXPECT_EQ(instal.substr(0, 6), "FIRST ");
  EXPECT_FALSE(trim(os).empty());
  EXPECT_EQ(iupper, 0);
  // A later configuration does not change what this run fetched.
  read_config({"INSTALLATION SECOND", "LETTER-CASE UPPER"});
  HOSTID(instal, cpu, os, ihost, iupper);
  EXPECT_EQ(instal.substr(0, 6), "FIRST ");
  EXPECT_EQ(iupper, 0);
  // A fresh run fetches them anew.
  tw::reset_all_areas();
  read_config({"INSTALLATION SECOND", "LETTER-CASE UPPER"});
  HOSTID(instal, cpu, os, ihost, iupper);
  EXPECT_EQ(instal.substr(0, 7), "SECOND ");
  EXPECT_EQ(iupper, 1);
}

TEST_F(Banner, TheEnvironmentCanFixTheClockOfARun) {
  tw::clear_clock();
  ::setenv("TIDEWRIGHT_CLOCK", "20010203040506", 1);
  std::string d(11, ' '), t(8, ' ');
  DATTXT(d);
  TIMTXT(t);
  ::unsetenv("TIDEWRIGHT_CLOCK");
  EXPECT_EQ(d, "03-FEB-2001");
  EXPECT_EQ(t, "04:05:06");
}

}  // namespace
