// The look-up file: the tables of a converted model written to "lookup.res"
// and read back as a restart run does, its record layout, and files that are
// empty, damaged or missing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/femluk.h"
#include "common/modcom.h"
#include "common/runcom.h"
#include "framework/text.h"
#include "framework/units.h"
#include "model/lookup_file.h"
#include "support/framed_records.h"
#include "support/run_dir.h"
#include "support/unit_files.h"

namespace {

// kLog is handed to LOOKUPSAVE as an argument; kLookup is not, and the fixture uses it only to
// close the unit after each call.
constexpr int kLog = 71, kLookup = 58;
const char* const kDamaged = " ***** LOOK-UP FILE lookup.res IS DAMAGED - NOTHING RESTORED";

// The four bytes are copied in the host's own order, so the result is little-endian only on a
// little-endian machine.
std::string le32(int32_t v) {
  std::string s(4, '\0');
  std::memcpy(s.data(), &v, 4);
  return s;
}
// Builds one record by hand, with the byte count before and after the data: 24 bytes of data
// become 32 bytes in the file.
std::string framed(const std::string& data) {
  const std::string n = le32(static_cast<int32_t>(data.size()));
  return n + data + n;
}

// MODCOM, FEMLUK and RUNCOM are global, so each test starts and ends with closed units and reset
// areas; otherwise one test's tables would reach the next.
class LookupFile : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"lookup", {}, true};

  void SetUp() override {
    tw::units::close_all();
    tw::reset_all_areas();
    ASSERT_EQ(tw::test::open_new_unit(kLog, dir / "log.txt"), 0);
  }
  void TearDown() override {
    tw::units::close_all();
    tw::reset_all_areas();
  }

  // Three nodes, two elements, one node name, one element name, one eccentric element.
  static void fill() {
    ModCom& m = MODCOM;
    FemLuk& f = FEMLUK;
    m.NNODF = 3;
    m.NELF = 2;
    f.FNODNO = tw::Arr1<int32_t>{7, 8, 9};
    // The name and eccentricity lists are filled from the front and carry user numbers: entry 1
    // here names node 8, which is the second node. The entries past the count hold 0.
    f.FNODAX = tw::Arr1<int32_t>{8, 0, 0};
    f.FNODNM = tw::Arr1<std::string>(3, std::string(32, ' '));
    f.FNODNM(1) = tw::padded("TOP", 32);
    f.FNODXY = tw::Mat1<float>(3, 3);
    // Gives each coordinate a different value that a float holds exactly, so a swapped index shows
    // up: k = 2, i = 3 gives 0.5 * 32 = 16.
    for (int i = 1; i <= 3; ++i)
      for (int k = 1; k <= 3; ++k) f.FNODXY(k, i) = 0.5f * static_cast<float>(i * 10 + k);
    f.FELMNO = tw::Arr1<int32_t>{21, 22};
    f.FELMND = tw::Mat1<int32_t>(4, 2);
    f.FELMND(1, 1) = 7, f.FELMND(2, 1) = 8, f.FELMND(1, 2) = 8, f.FELMND(2, 2) = 9;
    f.FELMAX = tw::Arr1<int32_t>{22, 0};
    f.FELMNM = tw::Arr1<std::string>(2, std::string(32, ' '));
    f.FELMNM(1) = tw::padded("BRACE", 32);
    f.FECCEL = tw::Arr1<int32_t>{22, 0};
    f.FECCX = tw::Mat1<float>(2, 2);
    f.FECCY = tw::Mat1<float>(2, 2);
    f.FECCZ = tw::Mat1<float>(2, 2);
    f.FECCX(1, 1) = 0.25f, f.FECCY(2, 1) = -0.5f, f.FECCZ(2, 1) = 1.5f;
    f.NNAMND = 1, f.NNAMEL = 1, f.NECCEL = 1, f.NECLIN = 4;
    RUNCOM.ECCENT = 1;
    RUNCOM.ICNVEC = -1;
  }
  // Mode 0 writes the file. The unit is closed so that the bytes are on disk before a test reads
  // them.
  void save() {
    LOOKUPSAVE(kLog, 0);
    tw::units::close(kLookup);
  }
  // Mode 1 reads the file back. The log is flushed because log() reads it from disk while its unit
  // is still open.
  void restore() {
    LOOKUPSAVE(kLog, 1);
    tw::units::close(kLookup);
    tw::units::flush(kLog);
  }
  std::vector<std::string> log() { return dir.lines("log.txt"); }
};

TEST_F(LookupFile, TablesComeBackAsWritten) {
  fill();
  save();
  EXPECT_EQ(RUNCOM.ILUKSV, -1);
  const std::string file = dir.text("lookup.res");
  const std::vector<tw::test::FramedRecord> recs = tw::test::framed_records(file);
  // Record 1 holds six 4-byte counts, 24 bytes. Record 3 comes to 3 * 52 + 2 * 76 = 308 bytes for
  // this model.
  ASSERT_EQ(recs.size(), 3u);
  EXPECT_EQ(recs[0].length, 24);
  EXPECT_EQ(recs[1].length, 16);
  // Per node two integers, three floats and a name; per element three
  // integers, a name, two end nodes and six floats.
  EXPECT_EQ(recs[2].length, 3 * (4 + 4 + 12 + 32) + 2 * (4 + 4 + 32 + 4 + 8 + 24));
  // Record 2: the eccentricity switch as a logical, then ICNVEC, IXYZFF, IXYZEF.
  EXPECT_EQ(tw::test::record_data(file, recs[1]), le32(-1) + le32(-1) + le32(0) + le32(0));

  // Clears the filled tables, so that what is checked below can only come from the file.
  tw::reset_all_areas();
  restore();
  const ModCom& m = MODCOM;
  const FemLuk& f = FEMLUK;
  EXPECT_EQ(m.NNODF, 3);
  EXPECT_EQ(m.NELF, 2);
  EXPECT_EQ(f.NNAMND, 1);
  EXPECT_EQ(f.NNAMEL, 1);
  EXPECT_EQ(f.NECCEL, 1);
  EXPECT_EQ(f.NECLIN, 4);
  // fill() set the switch to 1; it is written as the logical -1 and stays -1 after the restore.
  EXPECT_EQ(RUNCOM.ECCENT, -1);
  EXPECT_EQ(RUNCOM.ICNVEC, -1);
  EXPECT_EQ(f.FNODNO(3), 9);
  EXPECT_EQ(f.FNODAX(1), 8);
  EXPECT_EQ(f.FNODXY(2, 3), 16.0f);
  EXPECT_EQ(f.FNODNM(1), tw::padded("TOP", 32));
  EXPECT_EQ(f.FNODNM(2), std::string(32, ' '));
  EXPECT_EQ(f.FELMNO(2), 22);
  EXPECT_EQ(f.FELMND(1, 2), 8);
  EXPECT_EQ(f.FELMND(2, 2), 9);
  EXPECT_EQ(f.FELMAX(1), 22);
  EXPECT_EQ(f.FELMNM(1), tw::padded("BRACE", 32));
  EXPECT_EQ(f.FECCEL(1), 22);
  EXPECT_EQ(f.FECCX(1, 1), 0.25f);
  EXPECT_EQ(f.FECCY(2, 1), -0.5f);
  EXPECT_EQ(f.FECCZ(2, 1), 1.5f);
  EXPECT_TRUE(log().empty());
}

TEST_F(LookupFile, ModelWithoutElementsLeavesTheFileEmpty) {
  fill();
  // With three nodes still counted, NELF = 0 alone is enough to stop the writing. The empty file
  // then restores nothing and draws no message.
  MODCOM.NELF = 0;
  save();
  EXPECT_TRUE(dir.exists("lookup.res"));
  EXPECT_TRUE(dir.text("lookup.res").empty());
  EXPECT_EQ(RUNCOM.ILUKSV, 0);
  tw::reset_all_areas();
  restore();
  EXPECT_EQ(MODCOM.NNODF, 0);
  EXPECT_TRUE(log().empty());
}

TEST_F(LookupFile, SecondWriteKeepsTheFirstAsBackup) {
  fill();
  save();
  const std::string first = dir.text("lookup.res");
  // Changes one node number so that the two files differ and the backup can be told from the new
  // file.
  FEMLUK.FNODNO(1) = 70;
  save();
  EXPECT_EQ(dir.text("lookup.res.bak"), first);
  EXPECT_NE(dir.text("lookup.res"), first);
}

TEST_F(LookupFile, DamagedFileRestoresNothing) {
  fill();
  save();
  const std::string good = dir.text("lookup.res");
  const std::vector<tw::test::FramedRecord> recs = tw::test::framed_records(good);
  const std::string r1 = tw::test::record_data(good, recs[0]), r2 = tw::test::record_data(good, recs[1]),
                    r3 = tw::test::record_data(good, recs[2]);
  // Makes a record 1 in the file's order: elements, nodes, node names, then three further counts
  // left at 0.
  auto counts = [](int32_t nelf, int32_t nnodf, int32_t nnamnd) {
    return le32(nelf) + le32(nnodf) + le32(nnamnd) + le32(0) + le32(0) + le32(0);
  };
  // The length words agree with the data in every case, so the fault lies in the contents. With 4
  // nodes counted, record 3 would need 360 bytes but has 308, one node's 52 too few.
  const std::vector<std::pair<const char*, std::string>> files = {
      {"a count below 0", framed(counts(2, -3, 0)) + framed(r2) + framed(r3)},
      {"more names than nodes", framed(counts(2, 3, 4)) + framed(r2) + framed(r3)},
      {"counts far beyond the tables", framed(counts(2, 1000000000, 0)) + framed(r2) + framed(r3)},
      {"record 3 one node short", framed(counts(2, 4, 0)) + framed(r2) + framed(r3)},
      {"record 3 missing", framed(r1) + framed(r2)},
      {"record 1 short", framed(r1.substr(0, 20)) + framed(r2) + framed(r3)},
  };
  for (const auto& [what, bytes] : files) {
    tw::reset_all_areas();
    // Starts a new log for each case, since exactly one line is expected below.
    ASSERT_EQ(tw::test::open_new_unit(kLog, dir / "log.txt"), 0);
    dir.write("lookup.res", bytes);
    restore();
    EXPECT_EQ(log(), std::vector<std::string>{kDamaged}) << what;
    EXPECT_EQ(MODCOM.NNODF, 0) << what;
    EXPECT_EQ(FEMLUK.NNAMND, 0) << what;
    // Record 2 is intact in these files, yet its switch must not be taken over: nothing is stored
    // unless the whole file is accepted.
    EXPECT_EQ(RUNCOM.ECCENT, 0) << what;
    EXPECT_EQ(FEMLUK.FNODNO.size(), 0) << what;
  }
}

TEST_F(LookupFile, FileThatCannotBeOpenedIsReported) {
  fill();
  dir.write("lookup.res", "");
  std::filesystem::create_directory(dir / "lookup.res.bak");  // the backup move fails
  // A file inside keeps the directory from being removed or replaced as an empty one could be.
  dir.write("lookup.res.bak/x", "");
  LOOKUPSAVE(kLog, 0);
  tw::units::flush(kLog);
  const std::vector<std::string> l = log();
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0], " ");
  EXPECT_EQ(l[1].rfind(" ***** COULD NOT OPEN FILE lookup.res. ISTAT =", 0), 0u) << l[1];
  // The status follows the text in a field six characters wide; its value is left open because it
  // depends on the system.
  EXPECT_EQ(l[1].size(), std::string(" ***** COULD NOT OPEN FILE lookup.res. ISTAT =").size() + 6);
  // A successful save sets this to -1, so 0 shows that no tables were saved.
  EXPECT_EQ(RUNCOM.ILUKSV, 0);
}

}  // namespace
