// The JOB card, the pre-scan and the run defaults of the unit system.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/cutcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/stop.h"
#include "common/unitcom.h"
#include "common/wavcom.h"
#include "framework/units.h"
#include "main/job_card.h"
#include "support/run_dir.h"

namespace fs = std::filesystem;

namespace {

constexpr int kUnit = 60;

class JobCard : public ::testing::Test {
 protected:
  // Removed after TearDown has closed the units.
  tw::test::RunDir dir{"jobcard"};

  void SetUp() override {
    tw::units::close_all();
    tw::reset_all_areas();
    // The message log (carriage control) and the trace file of the run.
    tw::units::OpenMode log;
    log.disposition = tw::units::OpenMode::Disposition::New;
    log.carriage_control = true;
    tw::units::open(UNITCOM.NLOG, (dir / "log.txt").string(), log);
    tw::units::OpenMode trc;
    trc.disposition = tw::units::OpenMode::Disposition::New;
    tw::units::open(UNITCOM.NTRC, (dir / "trace.txt").string(), trc);
  }
  void TearDown() override {
    tw::units::close_all();
    tw::reset_all_areas();
  }

  void input(const std::string& text) {
    tw::units::close(kUnit);
    dir.write("job.inp", text);
    tw::units::OpenMode m;
    m.disposition = tw::units::OpenMode::Disposition::Old;
    ASSERT_EQ(tw::units::open(kUnit, (dir / "job.inp").string(), m), 0);
  }

  std::string file(const char* name) {
    tw::units::flush_all();
    return dir.text(name);
  }

  /// RDJOB on INPUT; true when it stopped the run.
  bool rdjob(const std::string& text) {
    input(text);
    try {
      RDJOB(kUnit);
    } catch (const tw::RunStop& s) {
      EXPECT_EQ(s.status, 0);
      return true;
    }
    return false;
  }
};

TEST_F(JobCard, GoodCards) {
  struct C {
    std::string card;
    int iprog, newfrm, nunits, iecho, iconv, frefmt;
  };
  const std::vector<C> cases = {
      {"JOB,LAUNCH,METRIC", 1, 4, 2, 0, 0, 1},
      {"JOB,FLOAT,ENGLISH,ECHO", 2, 4, 1, 1, 0, 1},
      {"JOB,TRELM,,DIAG,,7.1", 3, 3, 2, 1, 0, 1},
      {" JOB , LAUNCH , METRIC ,  , CONVERT , 6.4", 1, 2, 2, 0, 1, 1},
      {"JOB,LAUNCH,METRIC,,,5.0", 1, 0, 2, 0, 0, 1},
      {"JOB,LAUNCH,METRIC,,,6.0", 1, 1, 2, 0, 0, 1},
      {"JOB,LAUNCH,METRIC,,,7.2", 1, 4, 2, 0, 0, 1},
      // Fixed columns: JOB 1-3, module 5-10, units 12-18, echo 20-23, conversion 25-31, version 33-35.
      {"JOB FLOAT  ENGLISH DIAG", 2, 4, 1, 1, 0, 0},
      {"JOB LAUNCH METRIC       CONVERT 7.0", 1, 3, 2, 0, 1, 0},
      {"JOB TRELM", 3, 4, 2, 0, 0, 0},
      // The module word is its first six characters.
      {"JOB,LAUNCHER,METRIC", 1, 4, 2, 0, 0, 1},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.card);
    EXPECT_FALSE(rdjob(c.card + "\nTITLE X\n"));
    EXPECT_EQ(RUNCOM.IPROG, c.iprog);
    EXPECT_EQ(RUNCOM.NEWFRM, c.newfrm);
    EXPECT_EQ(RUNCOM.NUNITS, c.nunits);
    EXPECT_EQ(RUNCOM.IECHO, c.iecho);
    EXPECT_EQ(RUNCOM.ICONV, c.iconv);
    EXPECT_EQ(RUNCOM.FREFMT, c.frefmt);
    EXPECT_EQ(RUNCOM.VERSTP, "8.2     ");
    // The unit is rewound: the JOB card can be read again with the same result.
    EXPECT_FALSE([&] {
      try {
        RDJOB(kUnit);
      } catch (const tw::RunStop&) {
        return true;
      }
      return false;
    }());
    EXPECT_EQ(RUNCOM.IPROG, c.iprog);
  }
}

TEST_F(JobCard, DiagWritesTheJobWordsOnTheTraceFile) {
  EXPECT_FALSE(rdjob("JOB FLOAT  ENGLISH DIAG\n"));
  EXPECT_EQ(file("trace.txt"), "\n IPROG      2\n NEWFRM     4\n NUNITS     1\n");
}

TEST_F(JobCard, RejectedCardsStopWithTheirMessage) {
  struct C {
    std::string input;
    std::string text;  // the message's first line after the banner
  };
  const std::string b = std::string(32, ' ');
  const std::vector<C> cases = {
      {"", " JOB CARD MISSING/KEYWORD JOB MISPLACED"},
      {"TITLE ONLY\n", " JOB CARD MISSING/KEYWORD JOB MISPLACED"},
      {"job,launch,metric\n", " JOB CARD MISSING/KEYWORD JOB MISPLACED"},
      {"JOB,FLOATING,METRIC\n", " UNRECOGNISED PROGRAM SPECIFIED ON JOB CARD. SPECIFY - LAUNCH/FLOAT/TRELM"},
      {"JOB,,METRIC\n", " UNRECOGNISED PROGRAM SPECIFIED ON JOB CARD. SPECIFY - LAUNCH/FLOAT/TRELM"},
      {"JOB,FLT,METRIC\n", " UNRECOGNISED PROGRAM SPECIFIED ON JOB CARD. SPECIFY - LAUNCH/FLOAT/TRELM"},
      {"JOB        METRIC\n", " PROGRAM TYPE OMITTED ON JOB CARD. SPECIFY - LAUNCH/FLOAT/TRELM"},
      {"JOB,LAUNCH,METRIC,,,9.0\n", " PROGRAM VERSION NOT RECOGNISED ON JOB CARD. SPECIFY - 5.0,6.0,6.4,7.0,7.1,7.2,8.0,8.1,8.2,"},
      {"JOB,LAUNCH,IMPERIAL\n", " UNITS NOT RECOGNISED ON JOB CARD. SPECIFY - ENGLISH/METRIC.(DEFAULT=METRIC)"},
      {"JOB,LAUNCH,SI\n", " UNITS NOT RECOGNISED ON JOB CARD. SPECIFY - ENGLISH/METRIC.(DEFAULT=METRIC)"},
      {"JOB,LAUNCH,METRIC,,XXXX\n", " UNRECOGNISED FEM FILE CONVERT OPTION ON JOB CARD. SPECIFY - CONVERT"},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.input);
    tw::units::close(UNITCOM.NLOG);
    tw::units::OpenMode log;
    log.disposition = tw::units::OpenMode::Disposition::New;
    log.carriage_control = true;
    tw::units::open(UNITCOM.NLOG, (dir / "log.txt").string(), log);
    EXPECT_TRUE(rdjob(c.input));
    const std::string log_text = file("log.txt");
    EXPECT_NE(log_text.find("\n\n **** INPUT DATA FORMAT ERROR ****\n\n" + b + c.text + "\n"), std::string::npos)
        << log_text;
    EXPECT_EQ(UNITCOM.NERR + UNITCOM.NFATAL, 0);
  }
}

TEST_F(JobCard, FreeFormatIsDecidedByTheJobCardAlone) {
  // A comment with a comma before a fixed-column JOB card leaves the run in fixed columns.
  EXPECT_FALSE(rdjob("**** NOTE, SEE BELOW\n\nJOB LAUNCH METRIC\n"));
  EXPECT_EQ(RUNCOM.FREFMT, 0);
  EXPECT_EQ(RUNCOM.IPROG, 1);
  EXPECT_FALSE(rdjob("**** NOTE\nJOB,FLOAT,METRIC\n"));
  EXPECT_EQ(RUNCOM.FREFMT, 1);
  EXPECT_EQ(RUNCOM.IPROG, 2);
}

struct ScanCase {
  const char* input;
  int eccent, xyzopt, rstpr1, rstpr2, eccrst;
};

TEST_F(JobCard, PreScan) {
  const std::vector<ScanCase> cases = {
      {"JOB,LAUNCH,METRIC\n", 0, 0, 0, 0, 0},
      {"JOB,LAUNCH,METRIC,,,,ECC\n", -1, 0, 0, 0, -1},
      {"JOB,LAUNCH,METRIC,,,,eccent,xyz\n", -1, -1, 0, 0, -1},
      {"JOB,LAUNCH,METRIC\nTITLE T\nRESTART,1\n", 0, 0, -1, 0, 0},
      {"JOB,LAUNCH,METRIC,,,,ECC\nRESTART, 2\n", -1, 0, 0, -1, 0},
      {"JOB,LAUNCH,METRIC\nRESTART,3\nRESTART,1\n", 0, 0, 0, 0, 0},  // the first RESTART card ends the scan
      // The level is an integer field, as the card front end reads it.
      {"JOB,LAUNCH,METRIC\nRESTART,01\n", 0, 0, -1, 0, 0},
      {"JOB,LAUNCH,METRIC\nRESTART,2.0,1\n", 0, 0, 0, -1, 0},
      {"JOB,LAUNCH,METRIC\nRESTART,3\n", 0, 0, 0, 0, 0},
      // Fixed columns: the level in columns 9-11.
      {"JOB LAUNCH METRIC\nRESTART   1\n", 0, 0, -1, 0, 0},
      {"JOB LAUNCH METRIC\nRESTART  2\n", 0, 0, 0, -1, 0},
      {"JOB LAUNCH METRIC\nRESTART   3\n", 0, 0, 0, 0, 0},
      {"JOB LAUNCH METRIC\nRESTART\n", 0, 0, 0, 0, 0},
      // The RESTART card is read in the form of the JOB card, as the card front end reads it.
      {"JOB LAUNCH METRIC\nRESTART,1\n", 0, 0, -1, 0, 0},
      {"JOB,LAUNCH,METRIC\nRESTART   1\n", 0, 0, 0, 0, 0},
  };
  for (const ScanCase& c : cases) {
    SCOPED_TRACE(c.input);
    tw::reset_all_areas();
    RUNCOM.ECCRST = 5;  // set by the scan
    input(c.input);
    PRESCN(kUnit);
    EXPECT_EQ(RUNCOM.ECCENT, c.eccent);
    EXPECT_EQ(RUNCOM.XYZOPT, c.xyzopt);
    EXPECT_EQ(RUNCOM.RSTPR1, c.rstpr1);
    EXPECT_EQ(RUNCOM.RSTPR2, c.rstpr2);
    if (c.rstpr1 == 0 && c.rstpr2 == 0) {
      EXPECT_EQ(RUNCOM.ECCRST, c.eccrst);
    } else {
      EXPECT_EQ(RUNCOM.ECCRST, 5);  // kept for the restart file to set
    }
  }
}

TEST_F(JobCard, UnitSystemDefaults) {
  struct C {
    const char* card;
    double rhow, grav;
  };
  for (const C& c : std::vector<C>{{"JOB,LAUNCH,METRIC\n", 1025.6400146484375, 9.8100004196167},
                                   {"JOB,LAUNCH\n", 1025.6400146484375, 9.8100004196167},
                                   {"JOB,LAUNCH,ENGLISH\n", 1.9880000352859497, 32.20000076293945}}) {
    SCOPED_TRACE(c.card);
    RUNCOM.OPTFLG[0] = 1;
    NODCOM.NODNUM(40000) = 7;
    WAVCOM.NWAVE = 3;
    ASSERT_FALSE(rdjob(c.card));
    DEFUNT();
    EXPECT_EQ(PHYCOM.RHOW, c.rhow);
    EXPECT_EQ(PHYCOM.GRAV, c.grav);
    EXPECT_EQ(PHYCOM.DEPTH, 1000.0);
    EXPECT_EQ(CUTCOM.ANGTOL, 0.14000000059604645);
    EXPECT_EQ(RUNCOM.OPTFLG[0], 0);
    EXPECT_EQ(NODCOM.NODNUM(40000), 0);
    EXPECT_EQ(WAVCOM.NWAVE, 0);  // still water until deck 15
  }
}

}  // namespace
