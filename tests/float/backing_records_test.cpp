// The float records of the backing unit written and read back in process:
// the headers and one record per structure and increment once converged,
// the state restored into the places it came from, a record of another
// increment reported and kept, and a file that ends early reported as a
// missing record; an out-of-balance run through the driver records every
// increment with ICONV 1 and reads them all back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/anlcom.h"
#include "common/crncom.h"
#include "common/fldcom.h"
#include "common/fltcom.h"
#include "common/frccom.h"
#include "common/hydcom.h"
#include "common/phycom.h"
#include "common/solcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "float/backing_records.h"
#include "float/float_driver.h"
#include "float_fixture.h"
#include "framework/units.h"
#include "hydro/tube_bench.h"

namespace {

namespace units = tw::units;

class BackingRecords : public tw::test::FloatTest {
 protected:
  void SetUp() override {
    FloatTest::SetUp();
    units::OpenMode m;
    m.disposition = units::OpenMode::Disposition::Scratch;
    m.formatted = false;
    ASSERT_EQ(units::open(UNITCOM.NSD4, "", m), 0);
    TIMCOM.JOBWRD = "BARG";
    TIMCOM.JOBTTL = std::string("BACKING TEST") + std::string(68, ' ');
    STSCOM.NSTRUC = 2;
  }
  /// An analysis of KIND over increments FIRST..LAST.
  static void analysis(int kind, int first, int last) {
    const int a = ++ANLCOM.NANAL;
    const int words[10] = {kind, kind == 1 ? 0 : 3, 1, 1, 1, 1, first, last, 0, 0};
    for (int k = 1; k <= 10; ++k) ANLCOM.NADEFS(k, a) = words[k - 1];
  }
  /// The state of structure IS marked by V in each field kind of the record.
  static void mark(int is, double v) {
    STSCOM.STSPOS(3, is) = v;
    FRCCOM.HSTF(3) = 10 * v;
    CRNCOM.HAWF(3) = 20 * v;
    SOLCOM.TOTF(18 + 6 * (is - 1) + 3) = 30 * v;
    FLDCOM.BALTOT(1) = 40 * v;
    HYDCOM.HYDBLK(HydCom::kFirstMomentSum + 2) = 50 * v;
    HYDCOM.HYDBLK(HydCom::kFlotationCentre) = 60 * v;
    HYDCOM.HYDBLK(HydCom::kFirstSum + 5) = 70 * v;
  }
  static void expect_marked(int is, double v) {
    EXPECT_EQ(STSCOM.STSPOS(3, is), v);
    EXPECT_EQ(FRCCOM.HSTF(3), 10 * v);
    EXPECT_EQ(CRNCOM.HAWF(3), 20 * v);
    EXPECT_EQ(SOLCOM.TOTF(18 + 6 * (is - 1) + 3), 30 * v);
    EXPECT_EQ(FLDCOM.BALTOT(1), 40 * v);
    EXPECT_EQ(HYDCOM.HYDBLK(HydCom::kFirstMomentSum + 2), 50 * v);
    EXPECT_EQ(HYDCOM.HYDBLK(HydCom::kFlotationCentre), 60 * v);
    EXPECT_EQ(HYDCOM.HYDBLK(HydCom::kFirstSum + 5), 70 * v);
  }
  static void clear_state() {
    STSCOM.STSPOS.fill(0.0);
    FRCCOM.HSTF.fill(0.0);
    CRNCOM.HAWF.fill(0.0);
    SOLCOM.TOTF.fill(0.0);
    FLDCOM.BALTOT.fill(0.0);
    HYDCOM.HYDBLK.fill(0.0);
  }
  /// The records on the unit: their sizes in bytes.
  static std::vector<std::size_t> sizes() {
    units::rewind(UNITCOM.NSD4);
    std::vector<std::size_t> out;
    units::RecordReader r;
    while (units::read_record(UNITCOM.NSD4, r) == 0) out.push_back(r.size());
    units::rewind(UNITCOM.NSD4);
    return out;
  }
};

// One structure, three increments: 2 + 3 records (the headers of 84 and 32
// bytes, each record 2 integers and 46 doubles), nothing while iterating;
// read back with NUMREC 1-3, the headers' job word and title restored.
TEST_F(BackingRecords, OneStructureThreeIncrementsReadBackInOrder) {
  STSCOM.NSTRUC = 1;
  analysis(1, 1, 3);
  STFWRK.ICONV = 0;
  mark(1, 99.0);
  FWTREL(1, 1, 1, 1, -4.0);
  EXPECT_TRUE(sizes().empty());
  STFWRK.ICONV = 1;
  for (int n = 1; n <= 3; ++n) {
    mark(1, n);
    FWTREL(1, 1, n, 1, -n);
  }
  EXPECT_EQ(sizes(), (std::vector<std::size_t>{84, 32, 376, 376, 376}));
  {
    units::RecordReader h1, h2;
    ASSERT_EQ(units::read_record(UNITCOM.NSD4, h1), 0);
    ASSERT_EQ(units::read_record(UNITCOM.NSD4, h2), 0);
    EXPECT_EQ(h1.text(4), "BARG");
    EXPECT_EQ(h2.r8(), 0.0);
    EXPECT_EQ(h2.i4(), 0);
    EXPECT_EQ(h2.r8(), 0.0);
    EXPECT_EQ(h2.i4(), 3);  // NREC, the increments of the run
  }
  units::rewind(UNITCOM.NSD4);
  TIMCOM.JOBWRD = "XXXX";
  for (int n = 1; n <= 3; ++n) {
    clear_state();
    STFWRK.ICONV = 0;
    ASSERT_TRUE(RDINCP(n, 1));
    expect_marked(1, n);
    EXPECT_EQ(FLTCOM.CLRNCE(1), PHYCOM.DEPTH - n);
    EXPECT_EQ(STFWRK.ICONV, 1);
  }
  EXPECT_EQ(TIMCOM.JOBWRD, "BARG");
  EXPECT_EQ(UNITCOM.NFATAL, 0);
}

// Two structures: the records alternate 1, 2 within an increment, both with
// the increment's number, each read back into its own structure.
TEST_F(BackingRecords, TwoStructuresAlternateWithOneIncrementNumber) {
  analysis(1, 1, 2);
  STFWRK.ICONV = 1;
  for (int n = 1; n <= 2; ++n)
    for (int is = 1; is <= 2; ++is) {
      mark(is, 10 * n + is);
      FWTREL(1, 1, n, is, 0.0);
    }
  units::rewind(UNITCOM.NSD4);
  units::RecordReader r;
  std::vector<int> numbers;
  units::read_record(UNITCOM.NSD4, r);
  units::read_record(UNITCOM.NSD4, r);
  while (units::read_record(UNITCOM.NSD4, r) == 0) numbers.push_back(r.i4());
  EXPECT_EQ(numbers, (std::vector<int>{1, 1, 2, 2}));
  units::rewind(UNITCOM.NSD4);
  for (int n = 1; n <= 2; ++n)
    for (int is = 1; is <= 2; ++is) {
      clear_state();
      ASSERT_TRUE(RDINCP(n, is));
      expect_marked(is, 10 * n + is);
    }
  EXPECT_EQ(UNITCOM.NFATAL, 0);
}

// A record of another increment: system message 6, one fatal error, the
// record's values kept and the pass going on; past the last record: message
// 25 with the record wanted and the last one read, and no record.
TEST_F(BackingRecords, WrongAndMissingRecordsAreReported) {
  STSCOM.NSTRUC = 1;
  analysis(1, 1, 2);
  STFWRK.ICONV = 1;
  mark(1, 5.0);
  FWTREL(1, 1, 1, 1, 0.0);
  mark(1, 6.0);
  FWTREL(1, 1, 7, 1, 0.0);
  units::rewind(UNITCOM.NSD4);
  ASSERT_TRUE(RDINCP(1, 1));
  ASSERT_TRUE(RDINCP(2, 1));
  expect_marked(1, 6.0);
  EXPECT_EQ(UNITCOM.NFATAL, 1);
  EXPECT_EQ(count_printed(" **** SYSTEM LOGIC ERROR 1.1 **** IN RDINCP.EXPECTED RECORD   2 - FOUND RECORD   7"), 1);
  EXPECT_FALSE(RDINCP(3, 1));
  EXPECT_EQ(UNITCOM.NFATAL, 2);
  EXPECT_EQ(count_printed(" **** ANALYSIS ERROR **** FAILED TO FIND RECORD    3 ON TREL BACKING FILE. LAST RECORD=    7"),
            1);
  // A file without its headers cannot be read at all.
  units::rewind(UNITCOM.NSD4);
  units::RecordWriter w;
  w.i4(1);
  units::write_record(UNITCOM.NSD4, w);
  EXPECT_FALSE(RDINCP(1, 1));
  EXPECT_EQ(UNITCOM.NFATAL, 3);
}

// An out-of-balance report of a floating tube over three increments through
// the driver: three records after the headers, each with ICONV 1, all read
// back by the results pass without a message.
TEST_F(BackingRecords, OutOfBalanceRunRecordsEveryIncrement) {
  STSCOM.NSTRUC = 1;
  tw::test::tube_structure();
  const double p1[3] = {-5, 0, 0}, p2[3] = {5, 0, 0};
  tw::test::tube_element(1, p1, p2, 1.0, 0.02);
  STSCOM.STRMAS(1) = PHYCOM.RHOW * PHYCOM.PI * 10.0 / 8.0;
  analysis(3, -1, 1);
  ANLCOM.ANLINC(1) = 0.1;
  MFLOAT();
  EXPECT_EQ(UNITCOM.NFATAL, 0);
  const std::vector<std::size_t> s = sizes();
  ASSERT_EQ(s.size(), 5u);
  units::RecordReader r;
  units::read_record(UNITCOM.NSD4, r);
  units::read_record(UNITCOM.NSD4, r);
  for (int n = 1; n <= 3; ++n) {
    ASSERT_EQ(units::read_record(UNITCOM.NSD4, r), 0);
    EXPECT_EQ(r.i4(), n);
    for (int k = 0; k < 46; ++k) r.r8();
    EXPECT_EQ(r.i4(), 1);
  }
  EXPECT_EQ(count_printed("RDINCP"), 0);
}

}  // namespace
