// The loads file's records: the record writer's lines and zero fill, IEND,
// and the node and tube loads turned into the jacket's own axes, read back
// with the tests' own interface-file reader.
#include "output/loads_records.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/femluk.h"
#include "common/lcscom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/header_records.h"
#include "framework/units.h"
#include "support/framed_records.h"
#include "support/interface_records.h"
#include "support/run_dir.h"

namespace {

using tw::test::InterfaceRecord;
constexpr double kPi = 3.14159265358979;
// WRIEND, PELVON and WRLOAD take no unit argument, so the fixture has to open the units they write
// to: 24 for the load records, 6 for the error messages.
constexpr int kLoads = 24, kPrint = 6;

// Each test runs the writers against freshly reset common areas and two new files, then reads
// those files back. The writers take the load case, the jacket's position, the options and the
// load selection from the common areas, so a test sets these before its call. Reading a file back
// closes its unit, which makes it the last step for that file.
class LoadsRecords : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"loads_records"};
  void SetUp() override {
    // Must come first: it clears the areas that the lines below and the tests then fill.
    tw::reset_all_areas();
    LCSCOM.ILCASE = 1;
    STSCOM.NSTREL = 10;
    optflg(OPT_FORM) = 1;
    open(kLoads, "loads.fem", true);
    open(kPrint, "print.txt", true);
  }
  void TearDown() override {
    tw::units::close_all();
    tw::reset_all_areas();
  }
  // Void because ASSERT_EQ returns from its function without a value. A failure here ends only
  // this helper, but gtest does not run the test body after a fatal failure in SetUp.
  void open(int unit, const char* name, bool formatted) {
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::New;
    mode.formatted = formatted;
    ASSERT_EQ(tw::units::open(unit, (dir / name).string(), mode), 0);
  }
  // Closes the unit first so that the file on disk is complete. A later write to unit 24 fails
  // until the unit is opened again.
  std::vector<std::string> loads_lines() {
    tw::units::close(kLoads);
    return dir.lines("loads.fem");
  }
  std::vector<InterfaceRecord> loads() {
    bool ok = false;
    auto r = tw::test::read_formatted_records(loads_lines(), &ok);
    EXPECT_TRUE(ok);
    return r;
  }
  std::vector<std::string> printed() {
    tw::units::close(kPrint);
    return dir.lines("print.txt");
  }
};

// A line writer that fails on its call number FAIL_AT and writes through otherwise.
int g_calls = 0, g_fail_at = 0;
// The counter rises with every call, so only one call fails and the ones after it write normally.
// That shows whether a caller stops at the failure or carries on.
int failing_writer(int unit, bool formatted, std::string_view name, const float* v) {
  if (++g_calls == g_fail_at) return tw::units::IOS_WRITE_ERROR;
  return write_values_line(unit, formatted, name, v);
}
// Puts the failing writer in place for one scope and restores the previous one at its end. The
// counters are global, so two of these must not be alive at once.
struct FailingWriter {
  tw::loads::LineWriter old;
  explicit FailingWriter(int at) : old(tw::loads::set_line_writer(failing_writer)) {
    g_calls = 0;
    g_fail_at = at;
  }
  ~FailingWriter() { tw::loads::set_line_writer(old); }
};

// Four values go on a line, so a record takes n / 4 lines rounded up. With n = 5 that is 2 lines
// and 8 values: v[5] to v[7] become zero in the caller's own array, which must therefore have room
// up to the next multiple of four.
TEST_F(LoadsRecords, WritesWholeLinesAndFillsTheCallersArrayWithZeros) {
  struct Case {
    int n, lines;
  };
  for (const Case c : {Case{1, 1}, Case{5, 2}, Case{12, 3}, Case{15, 4}}) {
    float v[20];
    // The 9s mark the places beyond the data, so both the zero fill and any write past it show.
    for (int i = 0; i < 20; ++i) v[i] = i < c.n ? float(i + 1) : 9.0f;
    int nline = 0, ios = -5;
    WRIREC(kLoads, -1, "BNLOAD", v, c.n, nline, ios);
    EXPECT_EQ(ios, 0) << c.n;
    EXPECT_EQ(nline, c.lines) << c.n;
    for (int i = c.n; i < 4 * c.lines; ++i) EXPECT_EQ(v[i], 0.0f) << c.n << " " << i;
    EXPECT_EQ(v[4 * c.lines], 9.0f) << "nothing past the last line";
  }
  const std::vector<std::string> lines = loads_lines();
  // 1 + 2 + 3 + 4 lines for the four records. Each has 8 columns of name, blank on continuation
  // lines, and four values of 16 columns. Index 2 is thus the second line of the five-value
  // record.
  ASSERT_EQ(lines.size(), 10u);
  for (const std::string& l : lines) EXPECT_EQ(l.size(), 72u);
  EXPECT_EQ(lines[0], "BNLOAD    1.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00");
  EXPECT_EQ(lines[2], "          5.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00");
  const std::vector<InterfaceRecord> r = tw::test::read_formatted_records(lines);
  ASSERT_EQ(r.size(), 4u);
  EXPECT_EQ(r[3].name, "BNLOAD  ");
  ASSERT_EQ(r[3].values.size(), 16u);
  for (int i = 0; i < 15; ++i) EXPECT_EQ(r[3].values[std::size_t(i)], float(i + 1));
  EXPECT_EQ(r[3].values[15], 0.0f);
}

TEST_F(LoadsRecords, WritesTheSinglePrecisionValueInExponentForm) {
  float v[4] = {0.1f, 0.0f, -0.0f, -1234.5f};
  int nline = 0, ios = 0;
  WRIREC(kLoads, -1, "BELOAD1 ", v, 4, nline, ios);
  const std::vector<std::string> lines = loads_lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].substr(0, 8), "BELOAD1 ");
  EXPECT_EQ(lines[0].substr(8, 16), "  1.00000001E-01");  // the float 0.1, not the double
  EXPECT_EQ(lines[0].substr(24, 16), "  0.00000000E+00");
  // Negative zero keeps its sign in the text.
  EXPECT_EQ(lines[0].substr(40, 16), " -0.00000000E+00");
  EXPECT_EQ(lines[0].substr(56, 16), " -1.23450000E+03");
}

TEST_F(LoadsRecords, StopsAtTheFirstFailingLineAndRefusesAnEmptyRecord) {
  {
    FailingWriter fail(2);
    float v[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    int nline = 0, ios = 0;
    WRIREC(kLoads, -1, "BNLOAD  ", v, 12, nline, ios);
    EXPECT_EQ(ios, tw::units::IOS_WRITE_ERROR);
    // The line count includes the line that failed.
    EXPECT_EQ(nline, 2);
    EXPECT_EQ(g_calls, 2) << "no third line";
  }
  float v[4] = {1, 2, 3, 4};
  int nline = 0, ios = 0;
  WRIREC(kLoads, -1, "BNLOAD  ", v, 0, nline, ios);
  EXPECT_NE(ios, 0);
  EXPECT_EQ(nline, 0);
  const std::vector<std::string> lines = loads_lines();
  ASSERT_EQ(lines.size(), 1u);  // the first line of the failed record stays
  EXPECT_EQ(lines[0].substr(0, 24), "BNLOAD    1.00000000E+00");
}

TEST_F(LoadsRecords, IendInBothForms) {
  WRIEND(-1);
  EXPECT_EQ(loads_lines(),
            std::vector<std::string>{"IEND      0.00000000E+00  0.00000000E+00  0.00000000E+00  0.00000000E+00"});
  // Reading the text back closed the unit, so it is opened again on a second file. OPT_FORM stays
  // 1, so it is the argument that selects the form here: -1 for text, 0 for binary.
  open(kLoads, "loads.bin", false);
  WRIEND(0);
  tw::units::close(kLoads);
  const std::string bin = dir.text("loads.bin");
  const auto recs = tw::test::framed_records(bin);
  ASSERT_EQ(recs.size(), 1u);
  // 24 bytes of data: the name in 8 and four single-precision zeros.
  EXPECT_EQ(tw::test::record_data(bin, recs[0]), std::string("IEND    ") + std::string(16, '\0'));
  EXPECT_EQ(UNITCOM.NFATAL, 0);
}

TEST_F(LoadsRecords, AFailedIendIsReportedAsFatal) {
  tw::units::close(kLoads);  // the unit layer refuses a write to a unit not open
  WRIEND(-1);
  const std::vector<std::string> p = printed();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0], " *** ERROR WRITING IEND CARD TO FEM FILE");
  EXPECT_EQ(p[1].substr(0, 14), "           32 ");
  EXPECT_NE(p[1].find("INVALID LOGICAL UNIT NUMBER"), std::string::npos);
  EXPECT_EQ(UNITCOM.NFATAL, 1);
}

// ---- Node loads ----

constexpr double kIdentity[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

TEST_F(LoadsRecords, NodeLoadsTurnIntoTheJacketAxes) {
  LCSCOM.ILCASE = 2;
  STSCOM.STSPOS(6, 1) = kPi / 2;  // the jacket yawed 90 degrees: its x axis along global y
  const double weight[6] = {0, 0, -5000.0, 0, 0, 0};
  const double push[6] = {100.0, 0, 0, 0, 0, 30.0};
  const double zero[6] = {};
  // Element 3 with three nodes: 11 carries the weight, 12 the push and 13 nothing. In a record,
  // value 4 is the node and values 6 to 11 are the three forces and three moments.
  PELVON(1, 3, 3, 11, 12, 13, weight, push, zero, kIdentity);
  const auto r = loads();
  ASSERT_EQ(r.size(), 2u) << "all-zero node loads write no record";
  for (int k = 0; k < 2; ++k) {
    EXPECT_EQ(r[std::size_t(k)].name, "BNLOAD  ");
    ASSERT_EQ(r[std::size_t(k)].values.size(), 12u);
    EXPECT_EQ(r[std::size_t(k)].values[4], float(11 + k));
    EXPECT_EQ(r[std::size_t(k)].values[5], 6.0f);
    EXPECT_EQ(r[std::size_t(k)].values[0], 2.0f) << "the load case";
  }
  EXPECT_NEAR(r[0].values[8], -5000.0, 1e-3);  // the weight stays vertical
  EXPECT_NEAR(r[0].values[6], 0.0, 1e-9);
  EXPECT_NEAR(r[0].values[7], 0.0, 1e-9);
  // A global x force is along the jacket's -y axis; the vertical moment stays.
  EXPECT_NEAR(r[1].values[6], 0.0, 1e-9);
  // The jacket's y axis points along global -x, so the push of 100 along global x becomes -100 in
  // y.
  EXPECT_NEAR(r[1].values[7], -100.0, 1e-4);
  EXPECT_NEAR(r[1].values[11], 30.0, 1e-5);
}

TEST_F(LoadsRecords, NodeLoadsAreTurnedFromElementAxes) {
  // Element axes: x along global y, y along global -x, z up (E column by column).
  const double e[9] = {0, 1, 0, -1, 0, 0, 0, 0, 1};
  const double f[6] = {10.0, 20.0, 30.0, 1.0, 2.0, 3.0};
  PELVON(1, 1, 1, 7, 0, 0, f, nullptr, nullptr, e);  // NN 1: FNODE2 and FNODE3 are not read
  const auto r = loads();
  ASSERT_EQ(r.size(), 1u);
  // The jacket is not rotated, so only the element axes count: 10 along global y and 20 along
  // global -x give (-20, 10, 30), and the moments (1, 2, 3) likewise give (-2, 1, 3).
  const std::vector<float> expect = {1, 1, 0, 0, 7, 6, -20, 10, 30, -2, 1, 3};
  EXPECT_EQ(r[0].values, expect);
}

// Three calls, one record. OPT_SGJL suppresses the first; LDANY restricts the output to elements
// whose ELMAUX(1, e) is set, which drops element 1 and lets element 2 through with node 8.
TEST_F(LoadsRecords, SelectionWritesNothing) {
  const double f[6] = {1, 2, 3, 4, 5, 6};
  optflg(OPT_SGJL) = 1;
  PELVON(1, 1, 1, 7, 0, 0, f, f, f, kIdentity);
  optflg(OPT_SGJL) = 0;
  ELMCOM.LDANY = 1;  // some element has the LOAD key, element 1 not
  PELVON(1, 1, 1, 7, 0, 0, f, f, f, kIdentity);
  ELMCOM.ELMAUX(1, 2) = 1;
  PELVON(1, 2, 1, 8, 0, 0, f, f, f, kIdentity);
  const auto r = loads();
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].values[4], 8.0f);
}

TEST_F(LoadsRecords, AFailedNodeRecordIsReportedAndTheOthersAreWritten) {
  const double f[6] = {1, 2, 3, 4, 5, 6};
  {
    FailingWriter fail(1);  // the first line of node 1's record
    // Node 21's record stops at its first line and leaves nothing in the file, while nodes 22 and
    // 23 are still written in full.
    PELVON(1, 1, 3, 21, 22, 23, f, f, f, kIdentity);
  }
  const auto r = loads();
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].values[4], 22.0f);
  EXPECT_EQ(r[1].values[4], 23.0f);
  const std::vector<std::string> p = printed();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0], " *** ERROR WRITING NODE LOADS TO LOADS FILE");
  EXPECT_EQ(p[1].substr(0, 14), "           38 ");
  EXPECT_NE(p[1].find("ERROR DURING WRITE"), std::string::npos);
  // The message line is 5 blanks, the status in 8 columns, a blank and a text field of 72.
  EXPECT_EQ(p[1].size(), 5u + 8u + 1u + 72u);
  EXPECT_EQ(UNITCOM.NFATAL, 1);
}

// ---- Tube loads ----

// Member axes: x along global y (global to member, column by column).
constexpr double kAlongY[9] = {0, -1, 0, 1, 0, 0, 0, 0, 1};

// Values 5 and 6 of a record are the unloaded lengths at the two ends. A load starting at 2 and 5
// long on a tube of 10 leaves 10 - 2 - 5 = 3 at the far end. With the swap flag set, the distances
// become 3 and 2 and the two end intensities change places. The 9s in qa and qb must not appear,
// as only the first three components are used.
TEST_F(LoadsRecords, BeamLoadDistancesAndTheEndSwap) {
  FEMLUK.FEMBEL(4) = 1234;
  const double qa[6] = {1.0, 2.0, 3.0, 9.0, 9.0, 9.0}, qb[6] = {4.0, 5.0, 6.0, 9.0, 9.0, 9.0};
  WRLOAD(1, 0, 1, 4, 1, 2, 0, 0.0, 10.0, 10.0, 0.0, 0.0, qa, qb, qa, kIdentity);  // the whole length
  WRLOAD(1, 0, 1, 4, 1, 2, 0, 2.0, 5.0, 10.0, 0.0, 0.0, qa, qb, qa, kIdentity);
  WRLOAD(1, 0, 1, 4, 2, 1, 1, 2.0, 5.0, 10.0, 0.0, 0.0, qa, qb, qa, kIdentity);
  WRLOAD(1, 0, 1, 4, 1, 2, 0, 0.0, 10.0, 10.0, 0.0, 0.0, qa, qb, qa, kAlongY);
  WRLOAD(1, 0, 1, 5, 1, 2, 0, 0.0, 10.0, 10.0, 0.0, 0.0, qa, qb, qa, kIdentity);  // no interface-file number
  const auto r = loads();
  ASSERT_EQ(r.size(), 4u);
  using V = std::vector<float>;
  EXPECT_EQ(r[0].name, "BELOAD1 ");
  EXPECT_EQ(r[0].values, (V{1, 1, 0, 0, 1234, 0, 0, 6, 0, 1, 2, 3, 4, 5, 6, 0}));
  EXPECT_EQ(r[1].values, (V{1, 1, 0, 0, 1234, 2, 3, 6, 0, 1, 2, 3, 4, 5, 6, 0}));
  EXPECT_EQ(r[2].values, (V{1, 1, 0, 0, 1234, 3, 2, 6, 0, 4, 5, 6, 1, 2, 3, 0}));
  // Member x along global y: the axial intensity 1 becomes global y.
  EXPECT_EQ(r[3].values, (V{1, 1, 0, 0, 1234, 0, 0, 6, 0, -2, 1, 3, -5, 4, 6, 0}));
}

// The pressure forces 700 and -300 act along the member's x axis, which is global y here, so they
// appear as y forces at nodes 1 and 2. FEMBEL(4) is left unset: unlike beam loads, these records
// name nodes and need no element number.
TEST_F(LoadsRecords, EndPressuresAndNodeLoadsOfATube) {
  STSCOM.NSTREL = 0;  // element 4 beyond the structural elements is turned all the same
  WRLOAD(2, 0, 1, 4, 1, 2, 0, 0.0, 0.0, 0.0, 700.0, -300.0, nullptr, nullptr, nullptr, kAlongY);
  const double qa[6] = {1, 2, 3, 4, 5, 6}, qb[6] = {6, 5, 4, 3, 2, 1};
  WRLOAD(3, 0, 1, 4, 1, 2, 0, 0.0, 0.0, 0.0, 0.0, 0.0, qa, qb, qa, kAlongY);
  // Neither end gets a record, not even node 1, which is given.
  WRLOAD(3, 0, 1, 4, 1, 0, 0, 0.0, 0.0, 0.0, 0.0, 0.0, qa, qb, qa, kAlongY);  // one end node missing
  const auto r = loads();
  ASSERT_EQ(r.size(), 4u);
  using V = std::vector<float>;
  EXPECT_EQ(r[0].values, (V{1, 1, 0, 0, 1, 6, 0, 700, 0, 0, 0, 0}));
  EXPECT_EQ(r[1].values, (V{1, 1, 0, 0, 2, 6, 0, -300, 0, 0, 0, 0}));
  EXPECT_EQ(r[2].values, (V{1, 1, 0, 0, 1, 6, -2, 1, 3, -5, 4, 6}));
  EXPECT_EQ(r[3].values, (V{1, 1, 0, 0, 2, 6, -5, 6, 4, -2, 3, 1}));
}

TEST_F(LoadsRecords, AFailedBeamLoadIsReported) {
  // Without an element number the load would be skipped before any write, and no error would
  // arise.
  FEMLUK.FEMBEL(4) = 1;
  const double q[6] = {1, 2, 3, 0, 0, 0};
  tw::units::close(kLoads);
  WRLOAD(1, 0, 1, 4, 1, 2, 0, 0.0, 1.0, 1.0, 0.0, 0.0, q, q, q, kIdentity);
  const std::vector<std::string> p = printed();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0], " *** ERROR WRITING ELEM LOADS TO LOADS FILE");
  EXPECT_EQ(UNITCOM.NFATAL, 1);
}

}  // namespace
