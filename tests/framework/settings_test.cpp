// Settings store and site configuration.
#include <gtest/gtest.h>

#include "common/cfgcom.h"
#include "framework/banner.h"
#include "framework/settings.h"
#include "framework/startup.h"
#include "fw_test_util.h"

using namespace fwtest;

namespace {

std::string get(std::string_view key, std::size_t len = 90) {
  std::string v(len, '#');
  SETTNG("GET", key, v);
  return v;
}

std::vector<std::string> conf(std::string_view option, std::string_view key, int n, int& nfound,
                              std::size_t len = 70) {
  std::vector<std::string> v(n, std::string(len, '#'));
  GTCONF(option, key, v, n, nfound);
  return v;
}

class Settings : public FrameworkRun {};

TEST_F(Settings, GetOfAKeyNeverStoredIsBlankAndPutReplaces) {
  EXPECT_EQ(get("OUTNAME"), std::string(90, ' '));
  SETTNG("PUT", "OUTNAME", "NOOPEN");
  EXPECT_EQ(trim(get("OUTNAME")), "NOOPEN");
  SETTNG("PUT", "OUTNAME", "other.log");
  EXPECT_EQ(trim(get("OUTNAME")), "other.log");
  // Keys are case-sensitive; the value is cut or padded to the caller's length.
  EXPECT_EQ(trim(get("outname")), "");
  EXPECT_EQ(get("OUTNAME", 5), "other");
  EXPECT_EQ(get("OUTNAME", 12), "other.log   ");
  // Any other option does nothing.
  SETTNG("DROP", "OUTNAME", "x");
  std::string v(10, '#');
  SETTNG("LIST", "OUTNAME", v);
  EXPECT_EQ(v, std::string(10, '#'));
  EXPECT_EQ(trim(get("OUTNAME")), "other.log");
}

TEST_F(Settings, AHundredAndFirstKeyIsNotStored) {
  for (int i = 1; i <= 100; ++i) SETTNG("PUT", "KEY" + std::to_string(i), "V" + std::to_string(i));
  SETTNG("PUT", "KEY101", "V101");
  EXPECT_EQ(trim(get("KEY100")), "V100");
  EXPECT_EQ(trim(get("KEY101")), "");
  // A stored key can still be replaced when the table is full.
  SETTNG("PUT", "KEY1", "NEW");
  EXPECT_EQ(trim(get("KEY1")), "NEW");
}

TEST_F(Settings, ConfigurationInTheFamilyHomeIsFoundAndLookedUp) {
  site_config({
      "INSTALLATION North Sea",
      " Offshore Ltd",
      "MSIZE-OTHERPROG 1000",
      " continued other",
      "MSIZE-TIDEWRIGHT 2000",
      "MSIZE-TIDEWRIGHT-DHSBUF 3000",
      "LOCAL-ADDRESSES Main Street 1",
      "TMPDIR:/scratch/tw",
      "SITE-A first",
      "SITE-B second",
  });
  // A record with "." in column 1 is skipped.
  std::ofstream(home / "etc" / "s80cnfg", std::ios::app) << ". SKIPPED line\n";
  int istat = 9;
  RDCONF(99, "TIDEWRIGHT", istat);
  EXPECT_EQ(istat, 0);
  EXPECT_EQ(CFGCOM.NCFG, 8);  // the other program's MSIZE line and its continuation dropped

  int nfound = 0;
  auto v = conf("GET", "INSTALLATION", 5, nfound);
  ASSERT_EQ(nfound, 4);
  EXPECT_EQ(trim(v[0]), "North");
  EXPECT_EQ(trim(v[1]), "Sea");
  EXPECT_EQ(trim(v[2]), "Offshore");
  EXPECT_EQ(trim(v[3]), "Ltd");
  EXPECT_EQ(v[4], std::string(70, ' '));

  v = conf("GET", "MSIZE-OTHERPROG", 2, nfound);
  EXPECT_EQ(nfound, 0);
  v = conf("GET-TAIL", "TMPDIR", 1, nfound);
  EXPECT_EQ(nfound, 1);
  EXPECT_EQ(trim(v[0]), "/scratch/tw");
  v = conf("IDENTS", "SITE-", 5, nfound);
  ASSERT_EQ(nfound, 2);
  EXPECT_EQ(trim(v[0]), "SITE-A");
  EXPECT_EQ(trim(v[1]), "SITE-B");
  // A key matches only followed by a blank.
  v = conf("GET", "SITE", 2, nfound);
  EXPECT_EQ(nfound, 0);

  // The opening is recorded under the tag CFGFIL.
  std::vector<std::string> tagged(5, std::string(132, ' '));
  int ngot = 5, ts = 0;
  TAGLIN("GET", "CFGFIL", tagged, 0, ngot, ts);
  ASSERT_EQ(ngot, 1);
  // A tagged line holds 132 characters, which cuts the name of a file in a
  // long temporary folder.
  EXPECT_EQ(tagged[0], tw::padded(" Configuration file opened: " + (home / "etc" / "s80cnfg").string(), 132));

  // The program's own memory size wins over the general key.
  PRGNAM("PUT", "TIDEWRIGHT");
  int msize = 0;
  GTMSIZ("DHSBUF", msize);
  EXPECT_EQ(msize, 3000);
  GTMSIZ("", msize);
  EXPECT_EQ(msize, 2000);
}

TEST_F(Settings, MemorySizeForThisComputer) {
  std::string comp(80, ' ');
  GTCOMP(comp);
  site_config({"MSIZE-TIDEWRIGHT 100 " + trim(comp) + " = 700 OTHERHOST=5", "MSIZE 50"});
  int istat = 0;
  RDCONF(99, "TIDEWRIGHT", istat);
  PRGNAM("PUT", "TIDEWRIGHT");
  int msize = 0;
  GTMSIZ("", msize);
  EXPECT_EQ(msize, 700);
}

TEST_F(Settings, PrivateFileIncludesOptionsAndDebugCopy) {
  // A configuration line holds 70 columns, too few for a name in a temporary
  // folder of any length: the further file is named from the working folder,
  // which is the run folder.
  write_file(dir / "inc" / "more.cfg", "  EXTRA from\tinclude\n");
  site_config({"CONFIG-OPTIONS PRINT", "FIRST private", "@inc/more.cfg", "@missing.cfg"}, "lconfig.cfg");
  site_config({"SECOND shared"});
  int istat = 0;
  RDCONF(99, "TIDEWRIGHT", istat);
  ASSERT_EQ(istat, 0);
  // Private file, its include, then the shared file.
  ASSERT_EQ(CFGCOM.NCFG, 6);
  EXPECT_EQ(trim(CFGCOM.CFGLIN[4]), "EXTRA from include");  // the tab became a blank
  EXPECT_EQ(trim(CFGCOM.CFGLIN[5]), "SECOND shared");

  const auto dbg = read_lines(dir / "config.dbg");
  ASSERT_EQ(dbg.size(), 8u);
  // No ini file names a home, so the directory of the file read is shown.
  EXPECT_EQ(dbg[0], " Config directory : " + home.string() + "/etc/");
  EXPECT_EQ(dbg[1], " No of lines      :          6");
  EXPECT_EQ(dbg[2], tw::padded("CONFIG-OPTIONS PRINT", 70));
}

TEST_F(Settings, NoPrintWinsAndAMissingConfigurationIsNoError) {
  site_config({"CONFIG-OPTIONS PRINT NOPRINT"});
  int istat = 0;
  RDCONF(99, "TIDEWRIGHT", istat);
  EXPECT_EQ(istat, 0);
  EXPECT_FALSE(fs::exists(dir / "config.dbg"));

  fs::remove_all(home / "etc");
  tw::reset_all_areas();
  RDCONF(99, "TIDEWRIGHT", istat);
  EXPECT_EQ(istat, 1);
  EXPECT_EQ(CFGCOM.NCFG, 0);
  int nfound = 7;
  conf("GET", "INSTALLATION", 2, nfound);
  EXPECT_EQ(nfound, 0);
  // Both shared files were tried and reported.
  std::vector<std::string> tagged(5, std::string(132, ' '));
  int ngot = 5, ts = 0;
  TAGLIN("GET", "CFGFIL", tagged, 0, ngot, ts);
  ASSERT_EQ(ngot, 2);
  EXPECT_NE(tagged[0].find(" Configuration file failed: "), std::string::npos);
}

TEST_F(Settings, FamilyHomeFromTheIniFile) {
  const fs::path other = dir / "elsewhere";
  write_file(home / "koral.ini", "[Koral]\nKORAL_HOME=" + other.string() + "/\n");
  write_file(other / "etc" / "s80cnfg", "  INSTALLATION Elsewhere\n");
  int istat = 0;
  RDCONF(99, "TIDEWRIGHT", istat);
  int nfound = 0;
  auto v = conf("GET", "INSTALLATION", 2, nfound);
  ASSERT_EQ(nfound, 1);
  EXPECT_EQ(trim(v[0]), "Elsewhere");
}

TEST(ConfigWords, PrscfgGivesTheKthWordAfterTheKey) {
  std::string v(10, '#');
  PRSCFG("GET", "KEY  one   two three", 2, v);
  EXPECT_EQ(v, "two       ");
  PRSCFG("GET", "KEY one", 3, v);
  EXPECT_EQ(v, std::string(10, ' '));
  // A continuation line has no key of its own: its first word is value 1,
  // as GTCONF "GET" takes it.
  PRSCFG("GET", "   more words", 1, v);
  EXPECT_EQ(v, "more      ");
  PRSCFG("GET", "   more words", 2, v);
  EXPECT_EQ(v, "words     ");
}

}  // namespace
