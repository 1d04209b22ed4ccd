// Work files and job files: OPNWRK, INCONCAT, OPNLDF, OPNVTF and NEXTLC.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/lcscom.h"
#include "common/runcom.h"
#include "common/stop.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/file_open.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/work_files.h"
#include "output/vtf_writer.h"
#include "support/run_dir.h"

namespace {

namespace fs = std::filesystem;

using tw::test::read_lines;

// Each test runs in a fresh folder of its own, with every unit closed after.
class WorkFiles : public ::testing::Test {
 protected:
  // The common areas are process-wide and the tests compare NFATAL, ILCASE and the option flags
  // with absolute values, so counts left by an earlier test would make them fail.
  void SetUp() override { tw::reset_all_areas(); }
  void TearDown() override { tw::units::close_all(); }
  // Needed first wherever a test reads messages back from print.txt. A failed ASSERT in this
  // helper leaves only the helper, and the calling test carries on.
  void open_print() {
    int ios = 0;
    OPNFIL(UNITCOM.NPRT, "", "print", ".txt", "NEW", "FORMATTED", ios);
    ASSERT_EQ(ios, 0);
  }
  // Entered while the test runs; left and removed after TearDown has closed the units.
  tw::test::RunDir dir_{"work", {}, /*enter=*/true};
};

TEST_F(WorkFiles, NewRunKeepsAnExistingRestartFileAsBak) {
  tw::test::write_file("tidewright.res", "an earlier run\n");
  OPNWRK("NEW");
  EXPECT_EQ(UNITCOM.NFATAL, 0);
  EXPECT_EQ(read_lines("tidewright.res.bak"), std::vector<std::string>{"an earlier run"});
  // The old text is found only in the .bak file; file_size throws if no new restart file was
  // created beside it.
  EXPECT_EQ(fs::file_size("tidewright.res"), 0u);
  const UnitCom& u = UNITCOM;
  for (int unit : {u.NRST, u.NSD2, u.NSD3, u.NSD4, u.NTRC, u.NSD8, u.NSD9, u.NSD10, u.NSD12, u.NSD13})
    EXPECT_TRUE(tw::units::is_open(unit)) << unit;
  EXPECT_FALSE(tw::units::is_formatted(u.NSD3));
  EXPECT_TRUE(tw::units::is_formatted(u.NSD9));
  EXPECT_TRUE(fs::exists("tidewright.dbg"));
  EXPECT_TRUE(fs::exists("inp_echo.txt"));
}

TEST_F(WorkFiles, RestartWithoutRestartFileStops) {
  int ios = 0;
  // The message of a failed restart goes to the log unit, so that unit must be connected before
  // OPNWRK throws.
  OPNFIL(UNITCOM.NLOG, "", "log", ".txt", "NEW", "FORMATTED", ios);
  ASSERT_EQ(ios, 0);
  EXPECT_THROW(OPNWRK("OLD"), tw::RunStop);
  tw::units::close(UNITCOM.NLOG);
  auto log = read_lines("log.txt");
  ASSERT_EQ(log.size(), 1u);
  // The fixed text fills 50 columns and the status the next 8, hence the length of 58 below. The
  // status value itself is left unchecked.
  EXPECT_EQ(log[0].substr(0, 50), "  ***** COULD NOT OPEN FILE tidewright.res. ISTAT=");
  EXPECT_EQ(log[0].size(), 58u);  // the status in eight columns
}

// Unlike a missing restart file, this failure does not throw: OPNWRK counts it in NFATAL, prints
// one line and goes on to the remaining files.
TEST_F(WorkFiles, TraceFileThatCannotBeOpenedCountsAFatalError) {
  open_print();
  fs::create_directory("tidewright.dbg");  // a folder in the way of the trace file
  OPNWRK("NEW");
  EXPECT_EQ(UNITCOM.NFATAL, 1);
  EXPECT_TRUE(tw::units::is_open(UNITCOM.NSD8));  // the later files still open
  tw::units::close(UNITCOM.NPRT);
  auto p = read_lines("print.txt");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].substr(0, 50), "  ***** COULD NOT OPEN FILE Tidewright.dbg. ISTAT=");
  EXPECT_EQ(p[0].size(), 58u);
}

TEST_F(WorkFiles, RestartCopyTurnsConversionCardsIntoComments) {
  // Only the first four columns are put in upper case and compared. "Minp,x" gives the key MINP
  // and becomes a comment, while the indented "  ninp" gives "  NI", which matches no conversion
  // card, and is copied as "  NInp". Trailing blanks are dropped, as on the NODE card.
  tw::test::write_file("source.inp", "JOB,LAUNCH\nJINP,a.fem\n  ninp\nMinp,x\nNODE,1,0.0,0.0,0.0   \nmate,1,7.85\n");
  int ios = 0;
  OPNFIL(UNITCOM.NSRC, "", "source", ".inp", "OLD", "FORMATTED", ios);
  ASSERT_EQ(ios, 0);
  OPNFIL(60, "", "restart1", ".inp", "NEW", "FORMATTED", ios);
  ASSERT_EQ(ios, 0);
  // Set beforehand so that the check after the copy proves INCONCAT clears the switch.
  RUNCOM.IXYZFF = 1;
  INCONCAT("restart1.inp", 60);
  EXPECT_EQ(RUNCOM.IXYZFF, 0);
  std::string first;
  ASSERT_EQ(tw::units::read_line(60, first, 0), 0);  // the copy is rewound
  EXPECT_EQ(first, "JOB,LAUNCH");
  tw::units::close(60);
  EXPECT_EQ(read_lines("restart1.inp"),
            (std::vector<std::string>{"JOB,LAUNCH", "**** JINP,a.fem", "  NInp", "**** MINP,x", "NODE,1,0.0,0.0,0.0",
                                      "MATE,1,7.85"}));
}

TEST_F(WorkFiles, LoadsFileStartsWithIdentAndDate) {
  open_print();
  // The file name is the three parts joined: job_LDOP, T1 and .FEM.
  OPNLDF("job_LDOP", "T1", ".FEM", "NEW", "FORMATTED");
  EXPECT_EQ(UNITCOM.NFATAL, 0);
  tw::units::close(UNITCOM.NKORLD);
  auto l = read_lines("job_LDOPT1.FEM");
  ASSERT_EQ(l.size(), 6u);  // IDENT, then DATE with its four text lines
  EXPECT_EQ(l[0], "IDENT     1.00000000E+00  1.00000000E+00  0.00000000E+00  0.00000000E+00");
  EXPECT_EQ(l[1].substr(0, 8), "DATE    ");

  // A loads file that cannot be opened: one fatal error, nothing written.
  OPNLDF("missing", "T1", ".FEM", "OLD", "FORMATTED");
  EXPECT_EQ(UNITCOM.NFATAL, 1);
  tw::units::close(UNITCOM.NPRT);
  auto p = read_lines("print.txt");
  // One line in all, so the successful open before it printed nothing.
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].substr(0, 45), " ***** COULD NOT OPEN KORAL LOAD FILE NKORLD ");
  std::string text(72, ' ');
  // The expected text is looked up from the status just printed in columns 46 to 53, so the test
  // does not depend on a particular status number.
  IOSTXT(std::atoi(p[0].substr(45, 8).c_str()), text);
  EXPECT_EQ(tw::trimmed(p[0].substr(53)), tw::trimmed(text));  // the status text right after the status
}

TEST_F(WorkFiles, AsciiVtfFilesByModule) {
  open_print();
  optflg(OPT_FORM) = 1;
  RUNCOM.IPROG = 2;  // FLOAT: the first file only
  // The leading blanks of the base name are dropped from the file name, but the trailing blanks of
  // the version stay in the header line.
  OPNVTF("  float_job", "float_job_PL", "8.2-00    ");
  EXPECT_TRUE(tw::units::is_open(UNITCOM.NVTF1));
  EXPECT_FALSE(tw::units::is_open(UNITCOM.NVTF2));
  tw::units::close_all();
  EXPECT_EQ(read_lines("float_job.vtf"),
            (std::vector<std::string>{"*VTF-1.00", "*INTERNALSTRING 30001", "TIDEWRIGHT 8.2-00    "}));
  EXPECT_FALSE(fs::exists("float_job_PL.vtf"));

  // With IPROG 1 the same call writes both files, each with the three header lines.
  RUNCOM.IPROG = 1;
  OPNVTF("launch_job", "launch_job_PL", "8.2-00    ");
  tw::units::close_all();
  EXPECT_EQ(read_lines("launch_job_PL.vtf").size(), 3u);
  EXPECT_EQ(read_lines("launch_job.vtf").size(), 3u);
  EXPECT_EQ(UNITCOM.NFATAL, 0);
}

TEST_F(WorkFiles, VtfBaseNamesAreCutAtThirtyForTextFilesOnly) {
  open_print();
  const std::string name40 = "a_vtf_base_name_of_forty_characters_long";
  ASSERT_EQ(name40.size(), 40u);
  RUNCOM.IPROG = 2;
  optflg(OPT_FORM) = 1;
  OPNVTF(name40, "", "8.2-00    ");
  tw::units::close_all();
  EXPECT_TRUE(fs::exists(name40.substr(0, 30) + ".vtf"));

  optflg(OPT_FORM) = 0;  // binary: the whole name
  // The ten blanks added here must not reach the file name: the binary branch trims them but keeps
  // all 40 characters.
  OPNVTF(name40 + "          ", "", "8.2-00    ");
  VtfCloseFile();
  EXPECT_TRUE(fs::exists(name40 + ".vtf"));
  EXPECT_EQ(UNITCOM.NFATAL, 0);
}

TEST_F(WorkFiles, NextLoadCaseSkipsToTheLaunchDecks) {
  int ios = 0;
  OPNFIL(UNITCOM.NSD8, "", "inp_echo", ".txt", "NEW", "FORMATTED", ios);
  ASSERT_EQ(ios, 0);
  for (const char* l : {"     1    COOR", " END  NODE 1", "    71    TRAC", " END  BLT1 1"})
    tw::units::write_line(UNITCOM.NSD8, l);
  // NEXTLC repositions the unit in NCARD, here the echo file just written and still standing at
  // its end.
  UNITCOM.NCARD = UNITCOM.NSD8;
  // Two lines precede the launch decks, so after the skip the third line, "    71    TRAC", is the
  // next one read.
  LCSCOM.NBDEC7 = 2;
  LCSCOM.ILCASE = 1;

  // NLCASE is still 0 from the reset, so neither the case number nor the flags change.
  NEXTLC();  // no load cases: nothing
  EXPECT_EQ(LCSCOM.ILCASE, 1);
  EXPECT_EQ(optflg(OPT_NOGL), 0);

  LCSCOM.NLCASE = 2;
  NEXTLC();
  EXPECT_EQ(LCSCOM.ILCASE, 2);
  std::string next;
  ASSERT_EQ(tw::units::read_line(UNITCOM.NCARD, next, 0), 0);
  EXPECT_EQ(next, "    71    TRAC");
  EXPECT_EQ(optflg(OPT_NOGL), 1);
  EXPECT_EQ(optflg(OPT_NODL), 1);

  // After the last load case the card file stays where it is.
  NEXTLC();
  // The case number still advances, to 3 with NLCASE at 2, but there is no rewind, so the next
  // read gives the fourth line.
  EXPECT_EQ(LCSCOM.ILCASE, 3);
  ASSERT_EQ(tw::units::read_line(UNITCOM.NCARD, next, 0), 0);
  EXPECT_EQ(next, " END  BLT1 1");
}

}  // namespace
