// The copy of an interface file into the loads file, on the record layer's
// test file of a database copy (name, count-first, sized and interface
// records, a table declaration, a 24-column section of double precision):
// the lines but IDENT, DATE and IEND in the FORMATTED form, a record per
// line in the UNFORMATTED one, and the same records read from both.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/unitcom.h"
#include "fedb/fedb_fixture.h"
#include "main/loads_model_copy.h"
#include "support/framed_records.h"
#include "main/record_readback.h"
#include "support/run_dir.h"

namespace {

namespace fs = std::filesystem;

using Read = tw::test::ReadRecord;

class ModelCopyFile : public fedbtest::FedbTest {
 protected:
  void SetUp() override {
    FedbTest::SetUp();
    fs::copy_file(fs::path(TW_TEST_DATA) / "fedb" / "database" / "model.fem", dir / "model.FEM");
  }
  /// The copy on a loads file NAME of the form asked for.
  void copy(const std::string& name, bool formatted) {
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::New;
    mode.formatted = formatted;
    ASSERT_EQ(tw::units::open(UNITCOM.NKORLD, (dir / name).string(), mode), 0);
    EXPECT_EQ(copy_converted_model("model                           ", UNITCOM.NKORLD, formatted), 0);
    tw::units::close(UNITCOM.NKORLD);
  }
  std::vector<Read> records(const std::string& name, bool formatted) {
    constexpr int kUnit = 40;
    tw::units::OpenMode mode;
    mode.disposition = tw::units::OpenMode::Disposition::Read;
    mode.formatted = formatted;
    EXPECT_EQ(tw::units::open(kUnit, (dir / name).string(), mode), 0);
    // The declarations read go to a sequential output of their own.
    constexpr int kDeclared = 41;
    tw::units::OpenMode scratch;
    scratch.disposition = tw::units::OpenMode::Disposition::Scratch;
    EXPECT_EQ(tw::units::open(kDeclared, "", scratch), 0);
    int32_t in = kUnit, out = kDeclared, ierr = 0;
    SRES73(in, formatted ? "FORMATTED" : "UNFORMATTED", out, "FORMATTED", 0, ierr);
    const std::vector<Read> got = tw::test::read_records(50, 100, false);
    tw::units::close(kUnit);
    tw::units::close(kDeclared);
    out = -kDeclared;
    in = -kUnit;
    SRES73(in, formatted ? "FORMATTED" : "UNFORMATTED", out, "FORMATTED", 0, ierr);
    return got;
  }
};

TEST_F(ModelCopyFile, EveryRecordButIdentDateAndIend) {
  copy("loads_f.FEM", true);
  copy("loads_u.FEM", false);
  const std::vector<std::string> model = dir.lines("model.FEM");
  std::vector<std::string> want;
  for (std::size_t i = 6; i < model.size(); ++i)
    if (model[i].rfind("IEND", 0) != 0) want.push_back(tw::padded(model[i], 132));
  EXPECT_TRUE(tw::test::same_lines(dir.lines("loads_f.FEM"), want, "FORMATTED copy"));

  // One record a line: 24 bytes a values line, the TD lines their own
  // lengths (7 and 12 characters), BNWALO's further words one record.
  const std::string bytes = dir.text("loads_u.FEM");
  std::vector<int64_t> sizes;
  for (const tw::test::FramedRecord& r : tw::test::framed_records(bytes)) sizes.push_back(r.length);
  std::vector<int64_t> want_sizes = {24, 7, 12};
  want_sizes.insert(want_sizes.end(), 44, 24);
  EXPECT_EQ(sizes, want_sizes);

  const std::vector<Read> a = records("loads_f.FEM", true), b = records("loads_u.FEM", false);
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i], b[i]) << i << " " << a[i].name;
  std::vector<std::string> names;
  for (const Read& r : a) names.push_back(std::string(tw::trimmed(r.name)));
  EXPECT_EQ(names, (std::vector<std::string>{"TDNODE", "GNODE", "GNODE", "GNODE", "GCOORD", "GCOORD", "GCOORD",
                                             "GELMNT1", "GELREF1", "AMATRIX", "BNMASS", "BNMASS", "BNMASS", "BNMASS",
                                             "W1PANEL", "W1PANEL", "W1PANEL", "BNLOAD", "BNLOAD", "BNLOAD", "BNLOAD",
                                             "FORMAT24", "RVNODDIS", "RVNODDIS", "BNWALO"}));
}

}  // namespace
