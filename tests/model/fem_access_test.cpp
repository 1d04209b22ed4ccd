// The conversion's road to an interface file: RDTFEM on a gfortran-written
// frame (the database's chain, the counts before and after the restore, a
// second call), its failures, and the concept look-ups GETCON and GETHYD.
#include <array>
#include <cstdlib>
#include <functional>
#include <map>

#include "common/stop.h"
#include "fedb/fedb_fixture.h"
#include "model/fem_access.h"

namespace fedbtest {
namespace {

constexpr int32_t UNIT = 30;
using F = std::vector<float>;

std::string vline(const std::string& name, float a, float b, float c, float d) {
  return tw::fmt::line("(A8,1P,4E16.8)", {tw::padded(name, 8), a, b, c, d});
}
std::string iend() { return tw::fmt::line("(A8,4(8X,F8.2))", {std::string("IEND    "), 0.0F, 0.0F, 0.0F, 0.0F}); }

class ModelAccess : public FedbTest {
 protected:
  void open_messages() {
    int ios = 0;
    OPNFIL(KDX_PRINT, "", "messages", ".txt", "NEW", "FORMATTED", ios);
    ASSERT_EQ(ios, 0);
  }
  static std::string fixture() { return std::string(TW_TEST_DATA) + "/fedb/database/model.fem"; }
  void write(const Lines& lines) { tw::test::write_lines(dir / "frame.fem", lines); }
  static int32_t rdtfem() {
    int32_t ierr = -1;
    RDTFEM(UNIT, "frame", ".fem", ierr);
    return ierr;
  }
  /// The run's end with its status and the toolkit's lines (its print unit
  /// 69 opened on "messages.txt" for the test).
  std::pair<int, std::string> stopped(const std::function<void()>& f) {
    if (!tw::units::is_open(KDX_PRINT)) open_messages();
    ::testing::internal::CaptureStderr();
    const int st = stop_status(f);
    ::testing::internal::GetCapturedStderr();
    std::string all;
    for (const std::string& l : tw::test::read_lines(dir / "messages.txt")) all += l + "\n";
    return {st, all};
  }
  static std::map<std::string, int32_t> counts() {
    std::map<std::string, int32_t> c;
    for (const char* name : {"GNODE", "GCOORD", "GELMNT1", "GELREF1", "BNMASS", "W1PANEL", "BNLOAD", "RVNODDIS",
                             "DATE", "IDENT", "BNWALO"}) {
      std::vector<int32_t> mx(3, 0);
      int32_t nrec = 0, niref = 0, ierr = 0;
      GNRC73(name, nrec, mx, niref, ierr);
      c[name] = ierr == 0 ? nrec : -ierr;
    }
    return c;
  }
};

TEST_F(ModelAccess, AWholeRunAndASecond) {
  write(tw::test::read_lines(fixture()));
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(rdtfem(), 0);
  ::testing::internal::GetCapturedStdout();
  EXPECT_TRUE(printed().empty());
  // The database's chain: SCRATCH, ALLOCATE, RESULTS of superelement 1 and IEND.
  const V w = words_at(1, 1, 60);
  std::vector<std::pair<std::string, V>> chain;
  for (std::size_t at = 0; at + 4 <= w.size() && chain.size() < 5;) {
    std::string name(8, ' ');
    int32_t nchar = 0, nwords = 0;
    std::vector<int32_t> nm(w.begin() + static_cast<std::ptrdiff_t>(at), w.begin() + static_cast<std::ptrdiff_t>(at + 3));
    PKTX73(name, nchar, nm, nwords, 2);
    const int32_t count = w[at + 3];
    chain.emplace_back(std::string(tw::trimmed(name)), V(w.begin() + static_cast<std::ptrdiff_t>(at),
                                                          w.begin() + static_cast<std::ptrdiff_t>(at + 3 + count)));
    if (chain.back().first == "IEND" || count < 1) break;
    at += 3 + static_cast<std::size_t>(count);
  }
  ASSERT_EQ(chain.size(), 4U);
  EXPECT_EQ(chain[0].first, "SCRATCH");
  EXPECT_EQ(chain[1].first, "ALLOCATE");
  EXPECT_EQ(chain[3].first, "IEND");
  const V& results = chain[2].second;
  ASSERT_EQ(results.size(), 8U);
  const V head = packed("RESULTS");
  EXPECT_EQ(V(results.begin(), results.begin() + 3), head);
  EXPECT_EQ(results[3], 5);
  EXPECT_EQ(results[4], 1);
  EXPECT_GT(results[5], 1024);
  EXPECT_EQ(results[6], 0);
  EXPECT_EQ(results[7], 0);
  // The key table there: "PTAB", superelement 1 in its word 0.
  const V key = words_at(1, results[5], 6);
  EXPECT_EQ(V(key.begin(), key.begin() + 3), packed("PTAB"));
  EXPECT_EQ(words_at(1, key[5], 1)[0], 1);
  // The same counts before and after a restore, and after a second run.
  const auto before = counts();
  EXPECT_EQ(before.at("GNODE"), 3);
  EXPECT_EQ(before.at("BNLOAD"), 4);
  EXPECT_EQ(before.at("RVNODDIS"), 2);
  int32_t isel = 1, ierr = 0;
  CSEL73(isel, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(counts(), before);
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(rdtfem(), 0);
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(counts(), before);
  EXPECT_TRUE(printed().empty());
  EXPECT_EQ(UNITCOM.NFATAL, 0);
}

TEST_F(ModelAccess, Failures) {
  // A missing file: its line, one fatal error, the open status returned.
  open_messages();
  const int32_t st = rdtfem();
  EXPECT_NE(st, 0);
  EXPECT_EQ(printed(), (Lines{tw::fmt::line("(1X,A,I8)", {" ***** COULD NOT OPEN JACKET INPUT FILE. ERROR CODE:", st})}));
  EXPECT_EQ(UNITCOM.NFATAL, 1);
  // The toolkit's start on its print unit: the waiting line, the banner, the line of completion.
  const Lines started = messages();
  ASSERT_GE(started.size(), 3U);
  EXPECT_EQ(started.front(), "       ... PLEASE WAIT FOR FILE SYSTEM INITIALIZATION");
  EXPECT_NE(std::find(started.begin(), started.end(), "           FILE SYSTEM INITIALIZATION COMPLETED."), started.end());
  // A file without IEND: the copy fails, the run ends.
  write({vline("GNODE", 1, 12, 6, 0)});
  auto [status, out] = stopped([] { rdtfem(); });
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find(" SYSTEM ERROR IN ROUTINE: RDTFEM"), std::string::npos) << out;
}

TEST_F(ModelAccess, TheHierarchyOfTheFile) {
  // Superelement 1 alone in its HIERARCH record is taken.
  write({vline("GNODE", 1, 12, 6, 0), vline("HIERARCH", 10, 1, 0, 0), vline("", 0, 0, 0, 0),
         vline("", 1, 0, 0, 0), iend()});
  ::testing::internal::CaptureStdout();
  EXPECT_EQ(rdtfem(), 0);
  ::testing::internal::GetCapturedStdout();
  // A level-1 subelement 2 below superelement 1 is refused.
  tw::units::close_all();
  tw::reset_all_areas();
  SetUp();
  write({vline("HIERARCH", 10, 1, 0, 0), vline("", 0, 0, 0, 0), vline("", 1, 2, 0, 0), vline("HIERARCH", 9, 2, 0, 0),
         vline("", 0, 1, 0, 0), vline("", 0, 0, 0, 0), iend()});
  auto [status, out] = stopped([] { rdtfem(); });
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find(" SYSTEM ERROR IN ROUTINE: RDTFEM"), std::string::npos) << out;
}

TEST_F(ModelAccess, AFailingToolkitStartEndsTheRun) {
  write({vline("GNODE", 1, 12, 6, 0), iend()});
  // The library's scratch files cannot be made in a folder that is not there.
  const char* was = std::getenv("TMPDIR");
  const std::string keep = was ? was : "";
  setenv("TMPDIR", (dir / "no" / "such" / "folder").c_str(), 1);
  auto [status, out] = stopped([] { rdtfem(); });
  if (was) setenv("TMPDIR", keep.c_str(), 1);
  else unsetenv("TMPDIR");
  EXPECT_EQ(status, 1);
  EXPECT_NE(out.find(" SYSTEM ERROR IN ROUTINE: KDXINI"), std::string::npos) << out;
}

TEST_F(ModelAccess, ConceptsAndTheirHydrodynamicValues) {
  // Concept 7 (property 3) holds elements 4 and 5 in a kind-2 group behind a
  // kind-1 group; concept 8 holds element 5 too (the first record wins) and
  // element 6.  Property list 3 gives drag 0.7 and inertia 1.5; the
  // concept's own list 7 gives drag 0.9, which wins.
  write({vline("SCONMESH", 10, 7, 2, 1), vline("", 1, 99, 2, 2), vline("", 4, 5, 0, 0),
         vline("SCONMESH", 7, 8, 1, 2), vline("", 2, 5, 6, 0),
         vline("SCONCEPT", 5, 7, 0, 0), vline("", 3, 0, 0, 0), vline("SCONCEPT", 5, 8, 0, 0), vline("", 0, 0, 0, 0),
         vline("SCONPLIS", 5, 3, 1, 1), vline("", 11, 0, 0, 0), vline("SCONPLIS", 5, 7, 1, 1), vline("", 12, 0, 0, 0),
         vline("SPROSELE", 5, 11, 1, 5), vline("", 21, 0, 0, 0), vline("SPROSELE", 5, 12, 1, 5), vline("", 22, 0, 0, 0),
         vline("SPROHYDR", 7, 21, 0, 502), vline("", 0.7F, 505, 1.5F, 0), vline("SPROHYDR", 5, 22, 0, 502),
         vline("", 0.9F, 0, 0, 0), iend()});
  ::testing::internal::CaptureStdout();
  ASSERT_EQ(rdtfem(), 0);
  ::testing::internal::GetCapturedStdout();
  struct Case {
    int32_t iel, icon, iprop;
  };
  for (const Case& c : {Case{4, 7, 3}, Case{5, 7, 3}, Case{6, 8, 0}, Case{9, 0, 0}}) {
    int32_t icon = -1, iprop = -1, ierr = -1;
    GETCON(c.iel, 2, icon, iprop, ierr);
    EXPECT_EQ(ierr, 0) << c.iel;
    EXPECT_EQ(icon, c.icon) << c.iel;
    EXPECT_EQ(iprop, c.iprop) << c.iel;
  }
  float v500 = -1, v502 = 0, v505 = 0;
  int32_t ierr = -1;
  GETHYD(4, v500, v502, v505, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v500, -1.0F);
  EXPECT_EQ(v502, 0.9F);
  EXPECT_EQ(v505, 1.5F);
  EXPECT_TRUE(printed().empty());
}

TEST_F(ModelAccess, WithoutConceptsTheValuesStayAndADamagedGroupFails) {
  write({vline("GNODE", 1, 12, 6, 0), iend()});
  ::testing::internal::CaptureStdout();
  ASSERT_EQ(rdtfem(), 0);
  ::testing::internal::GetCapturedStdout();
  float v500 = 1, v502 = 2, v505 = 3;
  int32_t ierr = -1;
  GETHYD(1, v500, v502, v505, ierr);
  EXPECT_EQ(ierr, 0);
  EXPECT_EQ(v500, 1.0F);
  EXPECT_EQ(v502, 2.0F);
  EXPECT_EQ(v505, 3.0F);
  // A group whose member count runs past its record.
  tw::units::close_all();
  tw::reset_all_areas();
  SetUp();
  write({vline("SCONMESH", 5, 7, 1, 2), vline("", 40, 0, 0, 0), iend()});
  ::testing::internal::CaptureStdout();
  ASSERT_EQ(rdtfem(), 0);
  ::testing::internal::GetCapturedStdout();
  GETHYD(1, v500, v502, v505, ierr);
  EXPECT_EQ(ierr, -1);
  EXPECT_EQ(printed(), (Lines{"", " *** ERROR RETURN FROM GETCON", "     ERROR FLAG =    -1"}));
}

}  // namespace
}  // namespace fedbtest
