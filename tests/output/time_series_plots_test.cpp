// The series of the time-series plots: their names and descriptions from the
// stored rows and print nodes, and the ASCII plot records with the variable
// list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/area.h"
#include "common/lstcom.h"
#include "common/prtcom.h"
#include "common/runcom.h"
#include "common/srecom.h"
#include "common/stncom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/units.h"
#include "output/step_print.h"
#include "output/time_series_plots.h"
#include "support/run_dir.h"
#include "support/unit_files.h"

namespace {

namespace units = tw::units;

class TimeSeriesPlots : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"time_series_plots"};

  void SetUp() override {
    tw::reset_all_areas();
    units::close_all();
    ASSERT_EQ(tw::test::open_new_unit(UNITCOM.NPRT, dir / "print.txt"), 0);
    STSCOM.NSTRUC = 3;
    PRTCOM.PRTITM.fill(0);
  }
  void TearDown() override {
    units::close_all();
    tw::reset_all_areas();
  }
  /// Structure IS stored the rows of ITEMS at the last print step.
  static void stored(int is, std::initializer_list<int> items) {
    for (int n : items) PRTCOM.PRTITM(n, is) = 1;
    SRECOM.NROW(is) = static_cast<int>(items.size());
  }
  static std::vector<std::string> names() {
    std::vector<std::string> v;
    for (const auto& p : tw::output::plot_series()) v.push_back(p.name);
    return v;
  }
};

// The naming rules as one table of selections.
TEST_F(TimeSeriesPlots, SeriesNamesByTheirRules) {
  using Names = std::vector<std::string>;
  stored(1, {1, 26});
  EXPECT_EQ(names(), (Names{"JPOSCGX ", "JPOSCGY ", "JPOSCGZ ", "JPOSCGRX", "JPOSCGRY", "JPOSCGRZ", "JSBCLRZ "}));
  const auto jacket = tw::output::plot_series();
  EXPECT_EQ(jacket[0].description, "JACKET  POSITION-COG                    X-SURGE ");
  EXPECT_EQ(jacket[6].description, "JACKET  CLEARANCE FROM SEA BED          Z-HEAVE ");
  EXPECT_EQ(jacket[6].v, 7);

  SetUp();
  stored(2, {31});
  const auto barge = tw::output::plot_series();
  ASSERT_EQ(barge.size(), 1u);
  EXPECT_EQ(barge[0].name, "BRPPWBRY");
  EXPECT_EQ(barge[0].description, "BARGE   ROCKER POSITION(WRT BARGE)      RY-PITCH");
  EXPECT_EQ(barge[0].v, 5);

  // A jacket node 57 with its positions only: three series after the rows;
  // its velocity, acceleration and last three slots stay unnamed.
  SetUp();
  stored(1, {1});
  PRTCOM.NNODES(1) = 1;
  PRTCOM.PRNUSR(1, 1) = 57;
  PRTCOM.PRTITM(47, 1) = 1;
  const auto node = tw::output::plot_series();
  ASSERT_EQ(node.size(), 9u);
  EXPECT_EQ(node[6].name, "J57UX   ");
  EXPECT_EQ(node[8].name, "J57UZ   ");
  EXPECT_EQ(node[6].v, 7);
  EXPECT_EQ(node[6].description, "DISPLACEMENT (UX) OF NODE 57" + std::string(20, ' '));

  // A six-digit node is cut to the eight characters of a name.
  SetUp();
  stored(1, {1});
  PRTCOM.NNODES(1) = 1;
  PRTCOM.PRNUSR(1, 1) = 123456;
  PRTCOM.PRTITM(48, 1) = 1;
  EXPECT_EQ(tw::output::plot_series()[6].name, "J123456V");
  EXPECT_EQ(tw::output::plot_series()[6].v, 10);

  // The second barge plots as S; with STR1 only the jacket is plotted.
  SetUp();
  stored(1, {2});
  stored(3, {26});
  EXPECT_EQ(names(), (Names{"JVELCGX ", "JVELCGY ", "JVELCGZ ", "JVELCGRX", "JVELCGRY", "JVELCGRZ", "SSBCLRX "}));
  EXPECT_EQ(tw::output::plot_series()[6].description, "BARGE 2 CLEARANCE FROM SEA BED          X-SURGE ");
  optflg(OPT_STR1) = 1;
  EXPECT_EQ(names().size(), 6u);
}

// The input name less its last four characters, only from a longer name.
TEST_F(TimeSeriesPlots, PlotJobNameOfShortAndLongInputNames) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"job.inp", "job"}, {"a.b", "a.b"}, {"abcd", "abcd"}, {"abcde", "a"}, {"  run1.dat  ", "run1"}, {"", ""}};
  for (const auto& [in, want] : cases) {
    RUNCOM.INPNAM = in + std::string(50 - in.size(), ' ');
    EXPECT_EQ(tw::output::plot_job_name(), want) << in;
  }
}

// The ASCII plot records: the head, then per named series its two head
// lines and one line per animation step (time from the start time at the
// last step size, the stored value); none with VTFF off.
TEST_F(TimeSeriesPlots, AsciiSeriesRecordsAndTheVariableList) {
  ASSERT_EQ(tw::test::open_new_unit(UNITCOM.NVTF2, dir / "plot.vtf"), 0);
  RUNCOM.INPNAM = "flight.inp" + std::string(40, ' ');
  optflg(OPT_FORM) = 1;
  stored(1, {26});
  PRTCOM.PRTITM(26, 1) = 1;
  STPCOM.NSTEP = 3;
  optflg(OPT_VTFF) = 1;
  tw::output::allocate_step_work();
  for (int t = 1; t <= 3; ++t) SRECOM.PLTRES[static_cast<std::size_t>(SRECOM.PLTSTR) * (t - 1)] = 10.0 * t;
  STNCOM.STRTIM = 1.0;
  LSTCOM.DT(4) = 0.5;
  optflg(OPT_VTFF) = 0;
  VTFPLT("FORMATTED");
  EXPECT_TRUE(dir.lines("print.txt").empty());
  optflg(OPT_VTFF) = 1;
  for (int p : {0, 3}) {
    STNCOM.NVTFST = p;
    VTFPLT("FORMATTED");
  }
  units::close_all();
  const std::vector<std::string> head = {"*2DPLOTSERIES", "%NAME \"Variables plot of job flight\"",
                                         "%XAXIS_NAME \"Time\"", "%SERIES     1", "%SERIES_NAME \"JSBCLRZ \""};
  std::vector<std::string> want = head;
  want.insert(want.end(), head.begin(), head.end());
  want.insert(want.end(), {"     1.000   1.000000E+01", "     1.500   2.000000E+01", "     2.000   3.000000E+01"});
  EXPECT_TRUE(tw::test::same_lines(dir.lines("plot.vtf"), want, "plot.vtf"));
  const auto p = dir.lines("print.txt");
  EXPECT_EQ(tw::test::count_lines_with(p, "T I M E S E R I E S  V A R I A B L E S"), 2);
  EXPECT_NE(tw::test::find_line(p, std::string(22, ' ') + "JSBCLRZ         -" + std::string(7, ' ') +
                                        "JACKET  CLEARANCE FROM SEA BED          Z-HEAVE "),
            std::string::npos);
  tw::output::release_step_work();
}

}  // namespace
