// ASCII VTF records: every record kind written through the unit layer and
// compared line by line with a file laid out by hand.
#include "output/vtf_ascii.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/units.h"
#include "support/run_dir.h"

namespace va = tw::vtf_ascii;

namespace {

constexpr int kUnit = 64;  // the first ASCII VTF unit

using tw::test::read_lines;

class VtfAsciiTest : public ::testing::Test {
 protected:
  // The fatal assertion on opening the unit keeps the test body from running, so no record is
  // written to a unit that did not open.
  void SetUp() override {
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::New;
    ASSERT_EQ(tw::units::open(kUnit, path_, mode), 0);
  }
  // The folder goes after TearDown has closed the unit.
  void TearDown() override { tw::units::close(kUnit); }
  // Closes the unit before reading the file back, so a test calls this after its last record.
  // TearDown then closes the same unit a second time.
  std::vector<std::string> written() {
    tw::units::close(kUnit);
    return read_lines(path_);
  }
  // Declared before path_, whose initialiser uses it. Swapping the two would build the path from a
  // folder object that does not exist yet.
  tw::test::RunDir dir_{"vtf_ascii"};
  std::string path_ = (dir_ / "out.vtf").string();
};

// The calls below stand in the order of the records in ascii_records.txt. A record added or moved
// here needs the same change at the same place in that file.
TEST_F(VtfAsciiTest, EveryRecordKindMatchesItsLayout) {
  const int u = kUnit;
  ASSERT_EQ(va::write_file_head(u, "8.2-00    "), 0);
  const int n8[] = {1, 2};
  // Written with four decimals, 123456.0000 takes eleven characters, one more than the field
  // holds.
  const double x8[] = {0, 0, 0, 123456.0, -1.5, 2.25};  // x of node 2 too wide for f10.4
  ASSERT_EQ(va::write_nodes(u, 8, va::IdField::Plain, va::NodeLine::Id6Fixed4, n8, x8), 0);
  const int n5[] = {11};
  const double x5[] = {1, 2, 3};
  va::write_nodes(u, 5, va::IdField::I2, va::NodeLine::Id6Fixed4, n5, x5);
  const int n4[] = {1001};
  const double x4[] = {12.345678, 0, -3};
  va::write_nodes(u, 4, va::IdField::Plain, va::NodeLine::Id8Fixed5, n4, x4);
  const int n10[] = {99991};
  const double x10[] = {-50, -50, 0};
  va::write_nodes(u, 10, va::IdField::Plain, va::NodeLine::Sea, n10, x10);

  va::write_elements_head(u, 1, va::IdField::I5, "BARGE", va::kBargeNameWidth, 1, va::ElementKind::Quads);
  va::write_element_line(u, va::kQuadLine, 7, std::vector<int>{1, 2, 3, 4});
  va::write_element_line(u, va::kTriangleLine, 8, std::vector<int>{1, 2, 3});
  va::write_elements_head(u, 5, va::IdField::I2, va::rocker_name(1), va::kRockerNameWidth, 5,
                          va::ElementKind::Quads);
  va::write_element_line(u, va::kRockerLine, 50001, std::vector<int>{11, 12, 13, 14});
  va::write_cross_section(u, 1, 1.524, 0.0254);
  va::write_elements_head(u, 4, va::IdField::I5, "JACKET", va::kNameAsIs, 4, va::ElementKind::None);
  va::write_beam_section(u, 1);
  va::write_element_line(u, va::kJacketBeamLine, 1001, std::vector<int>{10, 20});
  va::write_elements_head(u, 9, va::IdField::Plain, "J-TRACK", va::kNameAsIs, 9, va::ElementKind::Beams);
  va::write_element_line(u, va::kTrackBeamLine, 99983, std::vector<int>{3, 4});

  va::write_geometry(u, "Jacket Launching with Tidewright", std::vector<int>{1, 4, 5, 8, 9, 10, 11});
  // The first nine values form a proper rotation, row by row: rows two and three have length 1
  // because 0.36 + 0.64 = 1, and the determinant is +1.
  va::write_trans_result(u, 3, 4, 2, std::vector<double>{1, 0, 0, 0, 0.6, -0.8, 0, 0.8, 0.6, 10.5, -2, 0.1});
  va::write_trans_result(u, 12, 4, 1, std::vector<double>{1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});

  va::write_transformation_head(u);
  va::write_step(u, 7, va::launch_step_name(7), va::launch_id_line(std::vector<int>{25, 26, 27, 28}), true, 1.75);
  va::write_step(u, 3, va::float_step_name(1, 2, 3, 4, 5), va::float_id_line(3), false, 0.0);

  va::write_plot_series_head(u, "JOBX    ");
  ASSERT_EQ(va::write_series(u, 1, "SURGE   ", std::vector<double>{0.0, 0.5}, std::vector<double>{123.456, -0.00125}),
            0);

  const auto got = written();
  const auto want = read_lines(std::string(TW_TEST_DATA) + "/vtf/ascii_records.txt");
  // Stops on an empty expected list, so the comparison below cannot pass with nothing on both
  // sides.
  ASSERT_FALSE(want.empty());
  ASSERT_TRUE(tw::test::same_lines(got, want, "ascii_records.txt"));
}

// Element lines longer than their line layout continue on a new line.
TEST_F(VtfAsciiTest, ElementLineRepeatsItsLayoutOnNewLines) {
  // The layout holds three numbers a line, the element id and two nodes. One id and four nodes
  // make five numbers, so the second line starts with node 4 and does not repeat the id.
  va::write_element_line(kUnit, va::kJacketBeamLine, 1, std::vector<int>{2, 3, 4, 5});
  EXPECT_EQ(written(), (std::vector<std::string>{"       1       2       3", "       4       5"}));
}

// The zero-padded widths are minimum widths: 7 becomes 00007 in five digits, while 12345 fills its
// field with no padding.
TEST(VtfAsciiNames, StepNamesAndIdLines) {
  EXPECT_EQ(va::launch_step_name(7), "Increment Nr.:00007");
  EXPECT_EQ(va::launch_step_name(12345), "Increment Nr.:12345");
  EXPECT_EQ(va::float_step_name(12, 3, 0, 120, 7), "ANL=12,CRN=03,FLD=00,REC=120,ITR=007");
  EXPECT_EQ(va::launch_id_line(std::vector<int>{1}), "       1");
  EXPECT_EQ(va::float_id_line(12345), "12345");
  EXPECT_EQ(va::rocker_name(3), "ROCKER 3");
}

// A plain TEST without the fixture, so nothing opens kUnit here. It relies on the fixture's
// TearDown having closed the unit when other tests ran earlier in the same process.
TEST(VtfAsciiUnits, WriteToAClosedUnitReportsItsStatus) {
  EXPECT_NE(va::write_file_head(kUnit, "8.2-00    "), 0);
  EXPECT_NE(va::write_step(kUnit, 1, "X", "1", true, 0.0), 0);
}

}  // namespace
