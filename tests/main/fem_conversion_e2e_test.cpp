// End to end: a LAUNCH job whose JOB card carries CONV converts an
// interface file into the cards of its final input (nodes, beams,
// materials, point masses, sections with end cuts), appends the user's
// options and reads the result as its input.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/fem_file.h"
#include "framework/text.h"
#include "support/run_dir.h"

namespace {

using tw::test::FemRecord;
using tw::test::RunDir;

// Three beams' worth of tripod: internal nodes 1-4 (external 101-104),
// written out of internal order; beams 11 (nodes 1-2) and 12 (nodes 2-3) of
// pipe section 5 (D 1.0, t 0.025) and material 1 (7850); a four-node shell
// 900 (the largest element number); a mass of 2000 in x, y, z at node 3.
std::vector<FemRecord> tripod() {
  return {
      {"IDENT", {1, 1, 3, 0}},
      {"GNODE", {103, 3, 6, 123456}},
      {"GNODE", {101, 1, 6, 123456}},
      {"GNODE", {104, 4, 6, 123456}},
      {"GNODE", {102, 2, 6, 123456}},
      {"GCOORD", {2, 10.0, 0.0, -20.0}},
      {"GCOORD", {1, 0.0, 0.0, -20.0}},
      {"GCOORD", {3, 10.0, 0.0, 0.0}},
      {"GCOORD", {4, 0.0, 5.0, 0.0}},
      {"GELMNT1", {11, 1, 15, 0, 1, 2}},
      {"GELMNT1", {12, 2, 15, 0, 2, 3}},
      {"GELMNT1", {900, 3, 24, 0, 1, 2, 3, 4}},
      {"GELREF1", {1, 1, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}},
      {"GELREF1", {2, 1, 0, 0, 0, 0, 0, 0, 5, 0, 0, 0}},
      {"GELREF1", {3, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
      {"MISOSEL", {1, 2.1e11, 0.3, 7850.0, 0, 0}},
      {"GPIPE", {5, 0.95, 1.0, 0.025, 1, 1}},
      {"BNMASS", {3, 6, 2000, 2000, 2000, 0, 0, 0}},
      {"IEND", {0, 0, 0, 0}},
  };
}

class FemConversion : public ::testing::Test {
 protected:
  RunDir dir{"fem_conversion"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
  int run(const std::vector<std::string>& control) {
    tw::test::write_lines(dir / "job.inp", control);
    tw::test::RunOptions opt;
    opt.close_stdin = true;
    opt.stdout_file = "stdout.txt";
    return dir.run({"/INPUT=job.inp", "/RUN-MODE=BATCH"}, opt).status;
  }
};

// The final input whole, the model reports of the run and its mass summary
// against a hand computation: m = rho pi t (D - t) L_e, with L_e the member
// length less its end cuts (single precision, as the cards carry them).
TEST_F(FemConversion, TripodIntoTheFinalInput) {
  tw::test::write_lines(dir / "tripodT2.FEM", tw::test::fem_lines(tripod()));
  tw::test::write_lines(dir / "endcut.inp", {"12 0.5 0.25", "11, 0.1, 0.2"});
  tw::test::write_lines(dir / "options.inp", {"OPTIONS,DATA,END", "TIME,10,0,0.1"});
  ASSERT_EQ(run({"JOB,LAUNCH,METRIC,ECHO,CONV", "AINP final.inp", "JINP tripodT2.FEM", "EINP endcut.inp",
                 "OINP options.inp"}),
            0);
  const std::vector<std::string> want = {
      "JOB,LAUNCH,METRIC,ECHO,",
      "****",
      "****   Nodal Coordinates   ****",
      "****          Node   x-coord   y-coord   z-coord",
      "****",
      "NODE,          101,       0.0,       0.0,     -20.0",
      "NODE,          102,      10.0,       0.0,     -20.0",
      "NODE,          103,      10.0,       0.0,       0.0",
      "NODE,          104,       0.0,       5.0,       0.0",
      "****",
      "****    Structural Elements   ****",
      "****         Element        Nod1       Nod2          Mat       Geom",
      "****",
      "STRE, TUBE,           11,       101,       102, ,         1,        11",
      "STRE, TUBE,           12,       102,       103, ,         1,        12",
      "****",
      "****   Material Properties   ****",
      "****          Mat  Density",
      "****",
      "MATE,           1,    7850.0",
      "****",
      "****   Point (nodal) Masses   ****",
      "****         Element        Node         Mat       Geom",
      "****",
      "NSE1, PMAS,            4,       103,,,         2,       901",
      "MATE,           2,    2000.0",
      "GEOM,PMAS,    901,     800.0,       0.0,       0.0,     800.0,       0.0,     800.0",
      "****",
      "****   Geometric Properties   ****",
      "****           Sect  Diameter Thickness    Flooded    Endcut1   Endcut2",
      "****",
      "GEOM,TUBE,     11,       1.0,   2.5E-02,       0.0,       0.1,       0.2",
      "GEOM,    ,     11,       1.0,       0.7",
      "GEOM,TUBE,     12,       1.0,   2.5E-02,       0.0,       0.5,      0.25",
      "GEOM,    ,     12,       1.0,       0.7",
      "**** END OF FEM-FILE TRANSLATION ****",
      tw::padded("OPTIONS,DATA,END", 132),
      tw::padded("TIME,10,0,0.1", 132),
  };
  EXPECT_TRUE(tw::test::same_lines(dir.lines("final.inp"), want, "final.inp"));
  const std::vector<std::string> log = dir.lines("job.LOG");
  EXPECT_EQ(log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  EXPECT_NE(tw::test::find_line(log, "Element nr.     900 is not a beam element and is ignored."), std::string::npos);
  // The model reports: the nodes in internal order, both beams, both materials.
  for (const char* l : {"                                          1     101      0.000     0.000   -20.000",
                        "                                          4     104      0.000     5.000     0.000",
                        "                         2            12      TUBE       102       103         1        12",
                        "                                                     2       2000.000          0.000",
                        "                      3       4     PMAS         103         0         0           2          901"})
    EXPECT_NE(tw::test::find_line(log, l), std::string::npos) << l;
  // The tubes' mass: 10 m and 20 m members less their end cuts.
  const double le = (10.0 - double(0.1f) - double(0.2f)) + (20.0 - double(0.5f) - double(0.25f));
  const double mass = 7850.0 * std::acos(-1.0) * 0.025 * (1.0 - 0.025) * le;
  const std::size_t at = tw::test::find_line(log, "      TUBE                             2");
  ASSERT_NE(at, std::string::npos);
  EXPECT_NEAR(std::stod(log[at].substr(45, 16)), mass, mass * 1e-6);
  const std::size_t pm = tw::test::find_line(log, "      PMAS                             1");
  ASSERT_NE(pm, std::string::npos);
  EXPECT_NEAR(std::stod(log[pm].substr(45, 16)), 2000.0, 1e-3);
}

}  // namespace
