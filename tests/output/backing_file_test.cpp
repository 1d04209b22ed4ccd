// The launch records of the backing unit: the headers as written and read
// back, nothing under load output or in the corrector, and the time-card
// merge of a level-2 restart with CNGF.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/area.h"
#include "common/lstcom.h"
#include "common/runcom.h"
#include "common/srecom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "output/backing_file.h"
#include "support/run_dir.h"

namespace {

namespace units = tw::units;

class BackingFile : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"backing_file"};

  void SetUp() override {
    tw::reset_all_areas();
    units::close_all();
    units::OpenMode m;
    m.disposition = units::OpenMode::Disposition::New;
    m.formatted = false;
    ASSERT_EQ(units::open(UNITCOM.NSD4, (dir / "bak").string(), m), 0);
    ASSERT_EQ(units::open(UNITCOM.NSD3, (dir / "thf").string(), m), 0);
    m.formatted = true;
    ASSERT_EQ(units::open(UNITCOM.NPRT, (dir / "print.txt").string(), m), 0);
    TIMCOM.JOBWRD = "LAUN";
    TIMCOM.JOBTTL = std::string("BACKING FILE TEST") + std::string(63, ' ');
    STSCOM.NSTRUC = 2;
    STPCOM.NSTEP = 40;
    STPCOM.ITIME = 1;
    LSTCOM.TIMNOW = 1.5;
    LSTCOM.DT(4) = 0.25;
  }
  void TearDown() override {
    units::close_all();
    tw::reset_all_areas();
  }
  /// The current time card: N intervals of 10 steps, sizes 0.1, 0.2 ...
  static void time_card(int n) {
    for (int k = 1; k <= 10; ++k) {
      TIMCOM.TSTCNT(k) = k <= n ? 10 : 0;
      TIMCOM.TSTSIZ(k) = k <= n ? 0.1 * k : 0.0;
    }
  }
  /// Every record of the backing unit from its start.
  std::vector<std::vector<unsigned char>> records() {
    units::rewind(UNITCOM.NSD4);
    std::vector<std::vector<unsigned char>> out;
    units::RecordReader r;
    while (units::read_record(UNITCOM.NSD4, r) == 0) out.push_back(r.buffer());
    return out;
  }
  static tw::output::LaunchHeader header2(const std::vector<unsigned char>& rec) {
    units::RecordReader r;
    r.buffer() = rec;
    tw::output::LaunchHeader h;
    EXPECT_TRUE(tw::output::read_header2(r, h));
    return h;
  }
};

TEST_F(BackingFile, HeadersReadBackWithTheirLengths) {
  time_card(2);
  LBKFIL(0);
  const auto recs = records();
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(recs[0].size(), 84u);
  EXPECT_EQ(std::string(recs[0].begin(), recs[0].begin() + 21), "LAUNBACKING FILE TEST");
  ASSERT_EQ(recs[1].size(), 148u);
  const auto h = header2(recs[1]);
  EXPECT_EQ(h.tstart, 1.5);
  EXPECT_EQ(h.nsteps, 40);
  EXPECT_EQ(h.istep, 1);
  EXPECT_EQ(h.dt, 0.25);
  EXPECT_EQ(h.nstp[1], 10);
  EXPECT_EQ(h.nstp[2], 0);
  EXPECT_EQ(h.dts[1], 0.2);
  EXPECT_EQ(h.nstruc, 2);
}

TEST_F(BackingFile, StepRecordHoldsTheStepRecordAndNothingUnderLoadOutputOrInTheCorrector) {
  SRECOM.SRECOM(300) = 7.0;
  LBKFIL(3);
  LSTCOM.NBACK = 1;
  LBKFIL(3);
  LBKFIL(0);
  LSTCOM.NBACK = 0;
  optflg(OPT_LDOP) = 1;
  LBKFIL(0);
  LBKFIL(3);
  const auto recs = records();
  ASSERT_EQ(recs.size(), 1u);
  EXPECT_EQ(recs[0].size(), 2404u);
}

// A level-2 restart with CNGF: old headers and step records first, then the
// merged time card; more than ten intervals is message 10 and one fatal
// error; an empty unit falls back to this analysis' own headers.
TEST_F(BackingFile, RestartMergesTheTimeCards) {
  struct Case {
    int old_n, new_n;
    bool fatal;
  };
  for (const Case c : {Case{3, 7, false}, Case{3, 8, true}}) {
    SetUp();
    time_card(c.old_n);
    STPCOM.NSTEP = 30;
    LBKFIL(0);
    for (int k = 0; k < 2 * 30; ++k) LBKFIL(k + 1);  // NSTRUC x NSTEPS old step records
    RUNCOM.RSTLEV = 2;
    optflg(OPT_CNGF) = 1;
    time_card(c.new_n);
    for (int k = 1; k <= 10; ++k) TIMCOM.TSTSIZ(k) += 1.0;
    STPCOM.NSTEP = 70;
    LSTCOM.TIMNOW = 9.0;
    units::rewind(UNITCOM.NSD4);
    LBKFIL(0);
    EXPECT_EQ(UNITCOM.NFATAL, c.fatal ? 1 : 0);
    const auto recs = records();
    ASSERT_EQ(recs.size(), 62u);
    const auto h = header2(recs[1]);
    if (c.fatal) {
      EXPECT_EQ(h.nsteps, 30);
      TearDown();
      continue;
    }
    EXPECT_EQ(h.nsteps, 100);
    EXPECT_EQ(h.tstart, 1.5);
    for (int k = 0; k < 10; ++k) {
      EXPECT_EQ(h.nstp[static_cast<std::size_t>(k)], 10) << k;
      const double want = k < 3 ? 0.1 * (k + 1) : 0.1 * (k - 2) + 1.0;
      EXPECT_EQ(h.dts[static_cast<std::size_t>(k)], want) << k;
    }
    EXPECT_EQ(recs[61].size(), 2404u);
    TearDown();
  }
  const auto print = dir.lines("print.txt");
  EXPECT_EQ(tw::test::count_lines_with(print, " **** ERROR **** TO MANY DECK 10 S"), 1);
}

TEST_F(BackingFile, RestartWithAnEmptyUnitWritesItsOwnHeaders) {
  time_card(2);
  RUNCOM.RSTLEV = 2;
  optflg(OPT_CNGF) = 1;
  LBKFIL(0);
  const auto recs = records();
  ASSERT_EQ(recs.size(), 2u);
  EXPECT_EQ(header2(recs[1]).nsteps, 40);
  EXPECT_EQ(UNITCOM.NFATAL, 0);
}

}  // namespace
