// The conversion in process: what it leaves in the look-up tables and the
// run words for the later readers (the loads file, the element ends, the
// restart file), with and without member-end eccentricities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/femluk.h"
#include "common/modcom.h"
#include "common/runcom.h"
#include "common/unitcom.h"
#include "fedb/fedb_fixture.h"
#include "framework/units.h"
#include "main/fem_conversion.h"
#include "main/fem_tripod.h"

namespace {

using tw::test::FemRecord;

class ConversionTables : public fedbtest::FedbTest {
 protected:
  void convert(const std::vector<FemRecord>& records, const std::vector<std::string>& control,
               const std::string& fem = "tripodT2.FEM") {
    tw::test::write_lines(dir / fem, tw::test::fem_lines(records));
    tw::test::write_lines(dir / "endcut.inp", {"12 0.5 0.25", "11, 0.1, 0.2"});
    tw::test::write_lines(dir / "control.inp", control);
    int ios = 0;
    OPNFIL(60, "", "control", ".inp", "OLD", "FORMATTED", ios);
    ASSERT_EQ(ios, 0);
    CNVFEM(60);
    tw::units::flush_all();
  }
};

TEST_F(ConversionTables, NodesElementsAndCounts) {
  convert(tw::test::tripod(), {"JOB,LAUNCH,METRIC,ECHO,CONV", "AINP final.inp", "JINP tripodT2.FEM",
                               "EINP endcut.inp"});
  const FemLuk& f = FEMLUK;
  EXPECT_EQ(RUNCOM.NSUPEL, 2);
  EXPECT_EQ(tw::trimmed(RUNCOM.FEMNAM), "tripodT2");
  EXPECT_EQ(MODCOM.NNODF, 4);
  // The section writer sets the element count back to the file's.
  EXPECT_EQ(MODCOM.NELF, 3);
  EXPECT_EQ(MODCOM.MAXELF, 901);
  EXPECT_EQ(MODCOM.MATNOF, 2);
  EXPECT_EQ(f.FNODNO(1), 101);
  EXPECT_EQ(f.FNODNO(4), 104);
  EXPECT_EQ(f.FNODXY(3, 1), -20.0f);
  EXPECT_EQ(f.FELMNO(3), 900);
  // Beams: external end nodes; the shell: its four internal nodes as the file holds them.
  EXPECT_EQ(f.FELMND(1, 2), 102);
  EXPECT_EQ(f.FELMND(2, 2), 103);
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(f.FELMND(k, 3), k);
  EXPECT_EQ(f.FEMBEL(1), 1);
  EXPECT_EQ(f.FEMBEL(2), 2);
  EXPECT_EQ(f.FEMBEL(3), 0);
  EXPECT_EQ(f.NECLIN, 3);
  EXPECT_EQ(f.NECCEL, 0);
}

// The superelement number stands after the name's last capital T; a name
// without one keeps the number as it was (a lower-case t does not count).
TEST_F(ConversionTables, NameWithoutACapitalTKeepsTheSuperelement) {
  RUNCOM.NSUPEL = 7;
  convert(tw::test::tripod(), {"JOB,LAUNCH,METRIC,ECHO,CONV", "AINP final.inp", "JINP jacket3.FEM"}, "jacket3.FEM");
  EXPECT_EQ(RUNCOM.NSUPEL, 7);
  EXPECT_EQ(MODCOM.NNODF, 4);
}

// Under ECCENT each beam end's eccentricity vector is kept, components below
// 1.0E-9 as 0; a beam whose ends have no eccentricity record gets no entry.
TEST_F(ConversionTables, EndEccentricities) {
  std::vector<FemRecord> r = tw::test::tripod();
  // Beam 1: eccentricity records 1 and 2 at its ends (one value per node).
  r[12].values = {1, 1, 0, 0, 0, 0, 0, 0, 5, 0, -1, 0, 1, 2};
  r[13].values = {2, 1, 0, 0, 0, 0, 0, 0, 5, 0, -1, 0, 8, 9};
  r.insert(r.end() - 1, {{"GECCEN", {1, 0.5, 5.0e-10, 0}}, {"GECCEN", {2, 0, -0.25, 0}}});
  RUNCOM.ECCENT = -1;
  convert(r, {"JOB,LAUNCH,METRIC,ECHO,CONV,8.2,ECCENT", "AINP final.inp", "JINP tripodT2.FEM"});
  const FemLuk& f = FEMLUK;
  ASSERT_EQ(f.NECCEL, 1);
  EXPECT_EQ(f.FECCEL(1), 11);
  EXPECT_EQ(f.FECCX(1, 1), 0.5f);
  EXPECT_EQ(f.FECCY(1, 1), 0.0f);
  EXPECT_EQ(f.FECCY(2, 1), -0.25f);
  // The section cards follow the point masses at once, with the eccentricities' lengths.
  const std::vector<std::string> fin = dir.lines("final.inp");
  EXPECT_NE(tw::test::find_line(fin, "GEOM,TUBE,     11,       1.0,   2.5E-02,       0.0,       0.5,      0.25"),
            std::string::npos);
  EXPECT_EQ(tw::test::find_line(fin, "**** END OF FEM-FILE TRANSLATION ****"), std::string::npos);
}

// The user's input goes in whole 132-column lines, the first 10000 only; a
// card beyond them is reported as an error, comment and blank lines are not.
TEST_F(ConversionTables, InputCopyStopsAtTenThousandLines) {
  std::vector<std::string> in(10000, "STRE, TUBE, 1, 2, 3");
  in.push_back("****");
  in.push_back("");
  tw::test::write_lines(dir / "user.inp", in);
  int ios = 0;
  OPNFIL(95, "", "user", ".inp", "OLD", "FORMATTED", ios);
  ASSERT_EQ(ios, 0);
  OPNFIL(96, "", "copy", ".inp", "NEW", "FORMATTED", ios);
  ASSERT_EQ(ios, 0);
  CPYINP(96, 95);
  EXPECT_EQ(UNITCOM.NERR, 0);
  in.push_back("NODE, 1, 0.0, 0.0, 0.0");
  tw::test::write_lines(dir / "user.inp", in);
  tw::units::rewind(96);
  CPYINP(96, 95);
  tw::units::flush_all();
  EXPECT_EQ(UNITCOM.NERR, 1);
  const std::vector<std::string> out = dir.lines("copy.inp");
  ASSERT_EQ(out.size(), 10000u);
  EXPECT_EQ(out[9999], tw::padded("STRE, TUBE, 1, 2, 3", 132));
  EXPECT_NE(tw::test::find_line(printed(), " **** ERROR - INPUT FILE LONGER THAN 10000 LINES"), std::string::npos);
}

}  // namespace
