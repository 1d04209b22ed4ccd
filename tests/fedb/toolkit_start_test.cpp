// KDXTOL: the start with the conversion's arguments and the MD-files it
// leaves, the once-per-run rule, the refusals, the unit table; KDXIDN; the
// unit routines KDXUAL, KDXURL and KDXUFN.
#include "common/inicom.h"
#include "dhs/cdscom.h"
#include "fedb/untcom.h"
#include "fedb_fixture.h"
#include "framework/element_types.h"
#include "main/headers.h"

namespace fedbtest {
namespace {

class ToolkitStart : public FedbTest {
 protected:
  static int32_t status(int32_t u) { return UNTCOM.IUSTAT(u); }
  static std::string owner(int32_t u) { return UNTCOM.CUOWNR(u); }
  static std::string text(int32_t u) { return std::string(tw::trimmed(UNTCOM.CUTEXT(u))); }
};

TEST_F(ToolkitStart, TheConversionsStart) {
  // Unit 69 is opened by nobody: the framework keeps logging to its own log.
  start_messages(false);
  EXPECT_EQ(start_toolkit(), 0);
  int in = 0, log = 0;
  FWUNIT(2, in, log);
  EXPECT_EQ(in, 62);
  EXPECT_EQ(log, 63);
  // The library prints on 69 with all its switches off; nothing was printed.
  EXPECT_EQ(DHSCOM.IW, KDX_PRINT);
  EXPECT_EQ((V{DHSCOM.IPSWCD, DHSCOM.IPSWMD, DHSCOM.IPSWAL, DHSCOM.IPSWSA}), (V{-1, -1, -1, -1}));
  EXPECT_TRUE(printed().empty());
  EXPECT_EQ(GETINI(), 1U);
  // Fifty CD-arrays, two allocation files with their chains.
  EXPECT_EQ((V{DHSCOM.NCDA, DHSCOM.NMDF, DHSCOM.NCDF, DHSCOM.NWR}), (V{50, 2, 2, 1024}));
  const int32_t scra = tw::word_of("SCRA"), tch = tw::word_of("TCH "), iend = tw::word_of("IEND"),
                blank = tw::word_of("    ");
  EXPECT_EQ(words_at(1, 1, 31), (V{2051, scra, tch, 6, 0, 1001, 1, 0, 0, 2051, tw::word_of("ALLO"), tw::word_of("CATE"),
                                   11, 1, 0, 0, 0, 1025, 2147483641, 1025, 1022, 0, 0, 2051, iend, blank, 5, 0, 0, 0, 0}));
  EXPECT_EQ(ICDR00(10, 10 * 2 + 8), 2043);  // IPRFI of MD-file 2
  EXPECT_EQ(words_at(2, 14, 8), (V{1, 0, 0, 0, 1025, 2147483641, 1025, 2043}));

  // A second call with IERR 0 does nothing at all.
  DHSCOM.IW = 7;
  EXPECT_EQ(start_toolkit(), 0);
  EXPECT_EQ(DHSCOM.IW, 7);
  EXPECT_EQ(GETINI(), 1U);
  EXPECT_TRUE(printed().empty());
}

TEST_F(ToolkitStart, TheBannerAndTheFrameworkUnitsOnAnOpenPrintUnit) {
  start_messages();
  EXPECT_EQ(start_toolkit(), 0);
  const Lines got = messages();
  ASSERT_EQ(got.size(), 2U);
  EXPECT_EQ(tw::trimmed(got[0]), "       Kdxtool    version 8.3-09   " + tw::release_date());
  EXPECT_EQ(tw::trimmed(got[1]), "");
  int in = 0, log = 0;
  FWUNIT(2, in, log);
  EXPECT_EQ(in, 5);
  EXPECT_EQ(log, KDX_PRINT);
  // A call with an error flag only repeats the error line.
  int32_t nunit = 50, ierr = -5;
  KDXTOL(KDX_PRINT, -1, nunit, V{11, 12}, 2, V{13, 14}, ierr);
  EXPECT_EQ(ierr, -5);
  const Lines again = messages();
  ASSERT_EQ(again.size(), 1U);
  EXPECT_NE(again[0].find("ERROR RETURN FROM KDXTOL, ERROR FLAG =     -5"), std::string::npos);
  // The restart word makes it start again.
  SETFRC(1);
  EXPECT_EQ(start_toolkit(), 0);
  EXPECT_EQ(GETINI(), 2U);
}

TEST_F(ToolkitStart, TooManyMdFilesAndAFailedOpening) {
  start_messages();
  int32_t nunit = 50, ierr = 0;
  KDXTOL(KDX_PRINT, -1, nunit, V{11, 12}, 100, V(100, 13), ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(DHSCOM.NMDFRQ, 0);  // the library was not opened
  Lines got = messages();
  ASSERT_EQ(got.size(), 6U);
  EXPECT_NE(got[2].find("*****    KDXTOOL ACCESS IS REFUSED      *****"), std::string::npos);
  EXPECT_NE(got[3].find("*****   TOO MANY MD-FILES SPECIFIED     *****"), std::string::npos);
  EXPECT_NE(got[4].find("*****      NMD=     100, MAX=    99     *****"), std::string::npos);
  EXPECT_NE(got[5].find("ERROR RETURN FROM KDXTOL, ERROR FLAG =     -1"), std::string::npos);

  // The library refuses 26 MD-files with its own code.
  tw::reset_all_areas();
  start_messages(false);
  ierr = 0;
  KDXTOL(KDX_PRINT, -1, nunit, V{11, 12}, 26, V(26, -13), ierr);
  EXPECT_EQ(ierr, -3);
  got = messages();
  EXPECT_EQ(tw::test::count_lines_with(got, "*****    CANNOT INITIATE I/O SYSTEM     *****"), 1);
  EXPECT_EQ(tw::test::count_lines_with(got, "*****        (  TAVREK/DHS  )           *****"), 1);
  EXPECT_EQ(tw::test::count_lines_with(got, "ERROR RETURN FROM KDXTOL, ERROR FLAG =     -3"), 1);
  // The library's own report went to its print unit, here the open unit 69.
  EXPECT_EQ(tw::test::count_lines_with(got, " *** ERROR RETURN FROM OPEN00 ***"), 1);
}

TEST_F(ToolkitStart, TheUnitTable) {
  start_messages(false);
  ASSERT_EQ(start_toolkit(), 0);
  for (int32_t u = 1; u <= 9; ++u) EXPECT_EQ(status(u), UNIT_FREE) << u;
  EXPECT_EQ(owner(1), "<NONE>");
  EXPECT_EQ(text(1), "FREE");
  for (int32_t u : {10, 45, 50}) {
    EXPECT_EQ(status(u), UNIT_INTERNAL);
    EXPECT_EQ(owner(u), "KDXTOL");
    EXPECT_EQ(text(u), "INTERNAL KDXTOOL ARRAY");
  }
  for (int32_t u : {11, 44}) {
    EXPECT_EQ(owner(u), "TAVREK");
    EXPECT_EQ(text(u), "INTERNAL TAVREK ARRAY");
  }
  EXPECT_EQ(status(51), UNIT_NOT_OPENED);
  EXPECT_EQ(text(99), "NOT OPENED");

  // NUNIT 10 is 30; the toolkit's arrays are then 7 to 10.
  tw::reset_all_areas();
  start_messages(false);
  int32_t nunit = 10, ierr = 0;
  KDXTOL(KDX_PRINT, -1, nunit, V{11, 12}, 2, V{13, -14}, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(nunit, 30);
  EXPECT_EQ(DHSCOM.NCDA, 30);
  for (int32_t u : {7, 8, 9, 10}) EXPECT_EQ(owner(u), "KDXTOL");
  for (int32_t u : {6, 11, 30}) EXPECT_EQ(status(u), UNIT_FREE);
  EXPECT_EQ(status(31), UNIT_NOT_OPENED);

  // More units than the table has: the table holds 99 of them.
  tw::reset_all_areas();
  start_messages(false);
  nunit = 120;
  KDXTOL(KDX_PRINT, -1, nunit, V{11, 12}, 2, V{13, 14}, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(status(99), UNIT_FREE);
  EXPECT_EQ(status(50), UNIT_INTERNAL);
}

TEST_F(ToolkitStart, TakingReleasingAndFindingUnits) {
  start_messages(false);
  ASSERT_EQ(start_toolkit(), 0);
  int32_t unit = 0, ierr = 0;
  for (int32_t want = 1; want <= 9; ++want) {
    KDXUAL("PTAB73", "POINTER TABLE GNODE" + std::to_string(want), unit, ierr);
    EXPECT_EQ(ierr, 0);
    EXPECT_EQ(unit, want);
  }
  EXPECT_EQ(owner(3), "PTAB73");
  KDXUAL("PTAB73", "POINTER TABLE MORE", unit, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(unit, 9);

  struct Release {
    int32_t unit, ierr, status_after;
  };
  for (const Release& r : {Release{10, -2, UNIT_INTERNAL}, Release{4, 0, UNIT_FREE}, Release{4, 1, UNIT_FREE},
                           Release{60, 1, UNIT_FREE}, Release{0, -1, 0}, Release{100, -1, 0}}) {
    SCOPED_TRACE(r.unit);
    KDXURL(r.unit, ierr);
    EXPECT_EQ(ierr, r.ierr);
    if (r.unit >= 1 && r.unit <= 99) {
      EXPECT_EQ(status(r.unit), r.status_after);
    }
  }
  EXPECT_EQ(owner(4), "<NONE>");

  // A blank text finds the owner's first unit; a prefix its first match;
  // without a start the search goes on behind the unit found last.
  std::string t(50, ' ');
  int32_t start = 0;
  KDXUFN("PTAB73", t, start, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(start, 1);
  EXPECT_EQ(tw::trimmed(t), "POINTER TABLE GNODE1");
  t = "POINTER TABLE";
  start = 0;
  KDXUFN("PTAB73", t, start, ierr);
  EXPECT_EQ(start, 2);
  EXPECT_EQ(t.size(), 50U);
  t = "POINTER TABLE GNODE7";
  start = 8;  // from 8 up to 99, then round from 1
  KDXUFN("PTAB73", t, start, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(start, 7);
  t = "POINTER TABLE GNODE4";  // released
  start = 0;
  KDXUFN("PTAB73", t, start, ierr);
  EXPECT_EQ(ierr, 1);
  t = "";
  KDXUFN("PTAB7", t, start, ierr);  // the owner is compared as 6 characters
  EXPECT_EQ(ierr, 1);
  KDXUFN("TAVREK", t, start, ierr);  // internal units are never found
  EXPECT_EQ(ierr, 1);

  // -1 frees every unit in use and no internal one.
  KDXURL(-1, ierr);
  EXPECT_EQ(ierr, 0);
  for (int32_t u = 1; u <= 9; ++u) EXPECT_EQ(status(u), UNIT_FREE);
  EXPECT_EQ(status(10), UNIT_INTERNAL);
}

TEST_F(ToolkitStart, TheIdentification) {
  std::string name(7, ' '), title(100, ' '), version(10, ' '), x1(10, ' '), x2(100, ' '), date(11, ' ');
  KDXIDN(name, title, version, x1, x2, date);
  EXPECT_EQ(name, "KDXTOOL");
  EXPECT_EQ(tw::trimmed(title), "Koral Interface File Toolkit");
  EXPECT_EQ(version, "8.3-09    ");
  EXPECT_EQ(x1, std::string(10, ' '));
  EXPECT_EQ(date, tw::release_date());
  std::string full(8, ' ');
  KDXIDN(full, title, version, x1, x2, date);
  EXPECT_EQ(full, "KDXTOOLD");
}

}  // namespace
}  // namespace fedbtest
