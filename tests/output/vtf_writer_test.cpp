// Binary VTF writer: byte-exact small files, a multi-block file read back by
// the independent reader, and the failure paths.
#include "output/vtf_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/onebased.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "framework/units.h"
#include "support/run_dir.h"
#include "vtf_test_reader.h"

namespace fs = std::filesystem;

namespace {

const std::string kVersion = "8.2-00    ";  // the 10-character version text

/// A fresh folder per test; any file left open by a failing test is closed.
class VtfWriterTest : public ::testing::Test {
 protected:
  // The message log is a file of the folder.
  void SetUp() override {
    VtfCloseFile();
    tw::reset_all_areas();
    tw::units::OpenMode m;
    m.disposition = tw::units::OpenMode::Disposition::New;
    ASSERT_EQ(tw::units::open(UNITCOM.NLOG, path("log.txt"), m), 0);
  }
  // The folder goes after TearDown has closed the files.
  void TearDown() override {
    VtfCloseFile();
    tw::units::close_all();
    tw::reset_all_areas();
  }
  std::string path(const std::string& name) const { return (dir_ / name).string(); }
  /// The file name as the main program passes it: a blank-padded text of 50
  /// characters (longer here when the folder name needs it), always with
  /// trailing blanks.
  static std::string padded50(const std::string& name) {
    std::string s = name;
    s.resize(std::max<std::size_t>(50, s.size() + 8), ' ');
    return s;
  }

  tw::test::RunDir dir_{"vtf"};
};

std::string fixture(const std::string& name) { return std::string(TW_TEST_DATA) + "/vtf/" + name; }

// ---------------------------------------------------------------------------
// Byte-exact fixtures: each case writes through the wrappers what the fixture
// was composed from, compares the bytes, and checks what the reader finds.

struct FixtureCase {
  const char* file;
  std::function<void()> write;                      ///< blocks after VtfOpenFile
  std::function<void(const vtfread::File&)> check;  ///< content read back
  std::string internal = kVersion;
};

void PrintTo(const FixtureCase& c, std::ostream* os) { *os << c.file; }

const std::string kText85 = [] {
  std::string s;
  for (int k = 0; k < 85; ++k) s.push_back(static_cast<char>('A' + k % 26));
  return s;
}();

std::vector<FixtureCase> fixture_cases() {
  using vtfread::File;
  return {
      {"open_close.vtf", [] {},
       [](const File& f) {
         EXPECT_EQ(f.internal_string, "8.2-00");
         EXPECT_EQ(f.block_types, std::vector<int>{1022});
       }},
      {"nodes_empty.vtf",
       [] { VtfWriteNodes(4, 0, {}, {}); },
       [](const File& f) {
         ASSERT_EQ(f.nodes.size(), 1u);
         EXPECT_EQ(f.nodes[0].id, 4);
         EXPECT_TRUE(f.nodes[0].node_ids.empty());
       }},
      {"nodes_two.vtf",
       [] {
         const int ids[] = {101, 102};
         const double xyz[] = {1.5, -2.25, 0.1, 100000.0, 3.0, -7.125};
         VtfWriteNodes(8, 2, ids, xyz);
       },
       [](const File& f) {
         ASSERT_EQ(f.nodes.size(), 1u);
         EXPECT_EQ(f.nodes[0].node_ids, (std::vector<int>{101, 102}));
         // 0.1 is stored as the nearest single-precision value.
         EXPECT_EQ(f.nodes[0].xyz, (std::vector<float>{1.5f, -2.25f, 0.1f, 100000.0f, 3.0f, -7.125f}));
       }},
      {"elements_quad.vtf",
       [] {
         const int ids[] = {99981};
         const int corners[] = {1, 2, 6, 5};
         const int values[] = {0};
         VtfWriteElements(5, 8, 1, 8, ids, corners, values, "B-TRACK   ");
       },
       [](const File& f) {
         ASSERT_EQ(f.elements.size(), 1u);
         const auto& b = f.elements[0];
         EXPECT_EQ(b.name, "B-TRACK");
         ASSERT_EQ(b.elements.size(), 1u);
         EXPECT_EQ(b.elements[0].a, -1);
         EXPECT_EQ(b.elements[0].b, -1);
         EXPECT_EQ(b.elements[0].nodes, (std::vector<int>{1, 2, 6, 5}));
       }},
      {"elements_beams.vtf",
       [] {
         const int ids[] = {99983, 99984};
         const int ends[] = {3, 7, 4, 8};  // all first ends, then all second ends
         const int sections[] = {99999, 99999};
         VtfWriteElements(1, 9, 2, 9, ids, ends, sections, "J-TRACK");
       },
       [](const File& f) {
         ASSERT_EQ(f.elements.size(), 1u);
         const auto& e = f.elements[0].elements;
         ASSERT_EQ(e.size(), 2u);
         EXPECT_EQ(e[1].id, 99984);
         EXPECT_EQ(e[1].a, 99999);
         EXPECT_EQ(e[1].b, -1);
         EXPECT_EQ(e[1].nodes, (std::vector<int>{7, 8}));
       }},
      {"elements_triangle.vtf",
       [] {
         const int ids[] = {7};
         const int nodes[] = {1, 2, 3, 0};  // an n x 4 table; column 4 unused
         VtfWriteElements(3, 1, 1, 1, ids, nodes, {}, "BARGE");
       },
       [](const File& f) {
         ASSERT_EQ(f.elements.size(), 1u);
         EXPECT_EQ(f.elements[0].elements.at(0).nodes, (std::vector<int>{1, 2, 3}));
       }},
      {"geometry.vtf",
       [] {
         const int blocks[] = {4, 10, 11};
         VtfWriteViewGeometry(3, blocks, "Jacket Upending with Tidewright   ");
       },
       [](const File& f) {
         ASSERT_EQ(f.geometries.size(), 1u);
         EXPECT_EQ(f.geometries[0].title, "Jacket Upending with Tidewright");
         EXPECT_EQ(f.geometries[0].element_blocks, (std::vector<int>{4, 10, 11}));
       }},
      {"pipe.vtf",
       [] {
         const double pair[] = {1.2, 0.05};
         VtfWritePair(12, pair);
       },
       [](const File& f) {
         ASSERT_EQ(f.pipes.size(), 1u);
         EXPECT_EQ(f.pipes[0].section, 12);
         EXPECT_EQ(f.pipes[0].outer_diameter, 1.2f);
         EXPECT_EQ(f.pipes[0].wall_thickness, 0.05f);
       }},
      {"transresult.vtf",
       [] {
         const double v[] = {1.0, 0.0, 0.0, 0.0, 0.6, -0.8, 0.0, 0.8, 0.6, 10.5, -2.0, 0.1};
         VtfWriteTransResult(4, 3, v);
       },
       [](const File& f) {
         ASSERT_EQ(f.transforms.size(), 1u);
         EXPECT_EQ(f.transforms[0].result_id, 3);
         EXPECT_EQ(f.transforms[0].element_block, 4);
         EXPECT_EQ(f.transforms[0].values[5], -0.8f);
       }},
      {"viewtrans.vtf",
       [] {
         VtfWriteViewTransform(1, 2, 0, 2, 0.0, "");
         VtfWriteViewTransform(2, 2, 1, 2, 0.0, "Increment Nr.:00001");
         VtfWriteViewTransform(2, 2, 2, 2, 0.5, "Increment Nr.:00002    ");
         VtfWriteViewTransform(3, 2, 0, 2, 0.0, "");
       },
       [](const File& f) {
         ASSERT_EQ(f.views.size(), 1u);
         EXPECT_EQ(f.views[0].name, " ");
         ASSERT_EQ(f.views[0].steps.size(), 2u);
         EXPECT_EQ(f.views[0].steps[1].name, "Inc. Nr.: 2, Increment Nr.:00002");
         EXPECT_EQ(f.views[0].steps[1].result_ids, (std::vector<int>{3, 4}));
       }},
      {"series.vtf",
       [] {
         VtfWriteSeriesHead(2, 2, "JOBX    ");
         const double surge[] = {0.0, 0.1, 1.0, -2.5};
         const double heave[] = {0.0, 0.1, 3.25, 1.0e-3};
         VtfWriteSeries(1, surge, 2, 2, "SURGE   ");
         VtfWriteSeries(2, heave, 2, 2, "HEAVE   ");
       },
       [](const File& f) {
         ASSERT_EQ(f.plots.size(), 1u);
         EXPECT_EQ(f.plots[0].job_line, "Job name: JOBX");
         EXPECT_EQ(f.plots[0].x_name, "Time (s)");
         EXPECT_EQ(f.plots[0].y_name, "Value");
         ASSERT_EQ(f.plots[0].series.size(), 2u);
         EXPECT_EQ(f.plots[0].series[1].name, "HEAVE");
         EXPECT_EQ(f.plots[0].series[1].y, (std::vector<float>{3.25f, 1.0e-3f}));
       }},
      // A text of 85 characters is cut to 80; the field then has no zero byte.
      {"text_cut.vtf", [] {},
       [](const File& f) { EXPECT_EQ(f.internal_string, kText85.substr(0, 80)); }, kText85},
  };
}

class VtfFixture : public VtfWriterTest, public ::testing::WithParamInterface<FixtureCase> {};

TEST_P(VtfFixture, WritesTheFixtureByteForByteAndTheReaderWalksIt) {
  const FixtureCase& c = GetParam();
  const auto expected = vtfread::file_bytes(fixture(c.file));
  ASSERT_FALSE(expected.empty()) << "missing fixture " << c.file;

  const auto walked = vtfread::read_bytes(expected);
  ASSERT_TRUE(walked.ok()) << walked.error << " at byte " << walked.error_offset;
  c.check(walked);

  ::testing::internal::CaptureStderr();
  VtfOpenFile(padded50(path("out.vtf")), c.internal);
  c.write();
  VtfCloseFile();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  const auto got = vtfread::file_bytes(path("out.vtf"));
  ASSERT_EQ(got.size(), expected.size());
  for (std::size_t k = 0; k < got.size(); ++k)
    ASSERT_EQ(got[k], expected[k]) << "first difference at byte " << k;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, VtfFixture, ::testing::ValuesIn(fixture_cases()),
                         [](const auto& info) {
                           std::string n = info.param.file;
                           return n.substr(0, n.find('.'));
                         });

// A text of exactly 80 characters fills its field and needs no zero byte:
// the same bytes as the 85-character text cut to 80.
TEST_F(VtfWriterTest, TextOfEightyCharactersIsTheCutFixture) {
  VtfOpenFile(path("t80.vtf"), kText85.substr(0, 80));
  VtfCloseFile();
  EXPECT_EQ(vtfread::file_bytes(path("t80.vtf")), vtfread::file_bytes(fixture("text_cut.vtf")));
}

// ---------------------------------------------------------------------------
// A launch-like animation file and a plot file written through the wrappers
// read back with the same content.

TEST_F(VtfWriterTest, MultiBlockFileReadsBackWithTheSameContent) {
  ::testing::internal::CaptureStderr();
  VtfOpenFile(padded50(path("job.vtf")), kVersion);
  ASSERT_TRUE(tw::vtf::file_is_open());

  // Jacket: 4 nodes, 3 tube members with pipe cross-sections; the node table
  // in the one-based arrays of the analysis code.
  const tw::Arr1<int> jnode_arr = {10, 20, 30, 40};
  const tw::Arr1<double> jxyz_arr = {0.0, 0.0, 0.0, 12.5, 0.0, -3.0, 12.5, 8.25, -3.0, -1.0e-3, 1.0e4, 42.0};
  const std::vector<int> jnodes(jnode_arr.begin(), jnode_arr.end());
  const std::vector<double> jxyz(jxyz_arr.begin(), jxyz_arr.end());
  const std::vector<int> jelems = {1001, 1002, 1003};
  const std::vector<int> jends = {10, 20, 30, 20, 30, 40};  // column 1: first ends, column 2: second ends
  const std::vector<int> jsecs = {1, 2, 1};
  VtfWriteNodes(4, 4, jnode_arr, jxyz_arr);
  VtfWriteElements(1, 4, 3, 4, jelems, jends, jsecs, "JACKET");
  const double pipe1[] = {1.524, 0.0254};
  const double pipe2[] = {0.914, 0.019};
  VtfWritePair(1, pipe1);
  VtfWritePair(2, pipe2);

  // Barge tracks: 8 nodes, 2 quadrilaterals.
  const std::vector<int> bnodes = {1, 2, 5, 6, 3, 4, 7, 8};
  std::vector<double> bxyz;
  for (int k = 0; k < 8; ++k) {
    bxyz.push_back(k * 10.0);
    bxyz.push_back(k % 2 == 0 ? -6.0 : 6.0);
    bxyz.push_back(k < 4 ? 0.0 : -0.75);
  }
  const std::vector<int> belems = {99981, 99982};
  const std::vector<int> bcorners = {1, 3, 2, 4, 6, 8, 5, 7};
  const std::vector<int> bvalues = {0, 0};
  VtfWriteNodes(8, 8, bnodes, bxyz);
  VtfWriteElements(5, 8, 2, 8, belems, bcorners, bvalues, "B-TRACK");

  const int blocks[] = {4, 8};
  VtfWriteViewGeometry(2, blocks, "Launch of job JOB");

  // Three steps of two results (jacket and barge track) each: the results
  // during the run, the step list at its end.
  const int steps = 3, results = 2;
  std::vector<std::vector<double>> moves;
  for (int k = 1; k <= steps; ++k) {
    const double a = 0.1 * k;
    moves.push_back({std::cos(a), 0.0, std::sin(a), 0.0, 1.0, 0.0, -std::sin(a), 0.0, std::cos(a), 5.0 * k, 0.0,
                     -0.25 * k});
    moves.push_back({1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0});
    VtfWriteTransResult(4, (k - 1) * results + 1, moves[moves.size() - 2]);
    VtfWriteTransResult(8, (k - 1) * results + 2, moves.back());
  }
  VtfWriteViewTransform(1, steps, 0, results, 0.0, " ");
  for (int k = 1; k <= steps; ++k)
    VtfWriteViewTransform(2, steps, k, results, 0.25 * k, "Increment Nr.:000" + std::to_string(k) + "      ");
  VtfWriteViewTransform(3, steps, 0, results, 0.0, " ");
  VtfCloseFile();
  EXPECT_FALSE(tw::vtf::file_is_open());

  // The plot file: three series of four points.
  VtfOpenFile(padded50(path("job_PL.vtf")), kVersion);
  const int s = 3, p = 4;
  VtfWriteSeriesHead(s, p, "JOB");
  std::vector<std::vector<double>> series;
  for (int j = 1; j <= s; ++j) {
    std::vector<double> v;
    for (int k = 0; k < p; ++k) v.push_back(0.5 * k);
    for (int k = 0; k < p; ++k) v.push_back(j * 1.0e3 - k * 0.3);
    series.push_back(v);
    VtfWriteSeries(j, v, p, s, "SER" + std::to_string(j));
  }
  VtfCloseFile();
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");

  const auto f = vtfread::read_file(path("job.vtf"));
  ASSERT_TRUE(f.ok()) << f.error << " at byte " << f.error_offset;
  EXPECT_EQ(f.internal_string, "8.2-00");
  EXPECT_EQ(f.block_types, (std::vector<int>{1022, 1001, 1007, 1028, 1028, 1001, 1007, 1008, 1026, 1026, 1026, 1026,
                                             1026, 1026, 1027}));
  ASSERT_EQ(f.nodes.size(), 2u);
  auto as_floats = [](const std::vector<double>& v) {
    std::vector<float> out;
    for (double d : v) out.push_back(static_cast<float>(d));
    return out;
  };
  EXPECT_EQ(f.nodes[0].id, 4);
  EXPECT_EQ(f.nodes[0].node_ids, jnodes);
  EXPECT_EQ(f.nodes[0].xyz, as_floats(jxyz));
  EXPECT_EQ(f.nodes[1].id, 8);
  EXPECT_EQ(f.nodes[1].node_ids, bnodes);
  EXPECT_EQ(f.nodes[1].xyz, as_floats(bxyz));

  ASSERT_EQ(f.elements.size(), 2u);
  const auto& jb = f.elements[0];
  EXPECT_EQ(jb.id, 4);
  EXPECT_EQ(jb.node_block, 4);
  EXPECT_EQ(jb.name, "JACKET");
  ASSERT_EQ(jb.elements.size(), 3u);
  for (std::size_t e = 0; e < 3; ++e) {
    EXPECT_EQ(jb.elements[e].type_code, 1);
    EXPECT_EQ(jb.elements[e].id, jelems[e]);
    EXPECT_EQ(jb.elements[e].a, jsecs[e]);
    EXPECT_EQ(jb.elements[e].nodes, (std::vector<int>{jends[e], jends[3 + e]}));
  }
  const auto& bb = f.elements[1];
  EXPECT_EQ(bb.name, "B-TRACK");
  ASSERT_EQ(bb.elements.size(), 2u);
  for (std::size_t e = 0; e < 2; ++e) {
    EXPECT_EQ(bb.elements[e].type_code, 5);
    EXPECT_EQ(bb.elements[e].id, belems[e]);
    EXPECT_EQ(bb.elements[e].nodes,
              (std::vector<int>{bcorners[e], bcorners[2 + e], bcorners[4 + e], bcorners[6 + e]}));
  }

  ASSERT_EQ(f.pipes.size(), 2u);
  EXPECT_EQ(f.pipes[1].section, 2);
  EXPECT_EQ(f.pipes[1].outer_diameter, 0.914f);
  EXPECT_EQ(f.pipes[1].wall_thickness, 0.019f);

  ASSERT_EQ(f.geometries.size(), 1u);
  EXPECT_EQ(f.geometries[0].title, "Launch of job JOB");
  EXPECT_EQ(f.geometries[0].element_blocks, (std::vector<int>{4, 8}));

  ASSERT_EQ(f.transforms.size(), moves.size());
  for (std::size_t k = 0; k < moves.size(); ++k) {
    EXPECT_EQ(f.transforms[k].result_id, static_cast<int>(k) + 1);
    EXPECT_EQ(f.transforms[k].element_block, k % 2 == 0 ? 4 : 8);
    EXPECT_EQ(std::vector<float>(f.transforms[k].values.begin(), f.transforms[k].values.end()), as_floats(moves[k]));
  }

  ASSERT_EQ(f.views.size(), 1u);
  ASSERT_EQ(f.views[0].steps.size(), 3u);
  for (int k = 1; k <= steps; ++k) {
    const auto& st = f.views[0].steps[static_cast<std::size_t>(k - 1)];
    EXPECT_EQ(st.name, "Inc. Nr.: " + std::to_string(k) + ", Increment Nr.:000" + std::to_string(k));
    EXPECT_EQ(st.time, static_cast<float>(0.25 * k));
    EXPECT_EQ(st.result_ids, (std::vector<int>{2 * k - 1, 2 * k}));
  }

  const auto pf = vtfread::read_file(path("job_PL.vtf"));
  ASSERT_TRUE(pf.ok()) << pf.error << " at byte " << pf.error_offset;
  ASSERT_EQ(pf.plots.size(), 1u);
  EXPECT_EQ(pf.plots[0].job_line, "Job name: JOB");
  ASSERT_EQ(pf.plots[0].series.size(), 3u);
  for (std::size_t j = 0; j < 3; ++j) {
    const auto& se = pf.plots[0].series[j];
    EXPECT_EQ(se.name, "SER" + std::to_string(j + 1));
    const auto v = as_floats(series[j]);
    EXPECT_EQ(se.x, std::vector<float>(v.begin(), v.begin() + p));
    EXPECT_EQ(se.y, std::vector<float>(v.begin() + p, v.end()));
  }
}

// ---------------------------------------------------------------------------
// Failures.

/// Runs WRITE and returns what it put on the error and output streams.
std::pair<std::string, std::string> streams_of(const std::function<void()>& write) {
  ::testing::internal::CaptureStderr();
  ::testing::internal::CaptureStdout();
  write();
  std::string out = ::testing::internal::GetCapturedStdout();
  std::string err = ::testing::internal::GetCapturedStderr();
  return {err, out};
}

/// Every wrapper once, as the analysis code calls them.
void call_every_wrapper() {
  const int ids[] = {1, 2};
  const double xyz[] = {0, 0, 0, 1, 1, 1};
  const double v12[12] = {};
  const double pair[] = {1.0, 0.1};
  VtfWriteNodes(4, 2, ids, xyz);
  VtfWriteElements(1, 4, 1, 4, ids, ids, ids, "JACKET");
  VtfWriteSeriesHead(1, 1, "JOB");
  VtfWriteSeries(1, pair, 1, 1, "X");
  VtfWriteTransResult(4, 1, v12);
  VtfWritePair(1, pair);
  VtfWriteViewTransform(1, 1, 0, 1, 0.0, " ");
  VtfWriteViewGeometry(2, ids, "T");
}

const char* const kEveryWrapperMessage =
    "Error writing nodes\n"
    "Error writing elements\n"
    "Error writing 2dplotseries\n"
    "Error writing 2dplotseries\n"
    "Error writing transformation matrices\n"
    "Error writing transformation matrices\n"
    "Error Writing Glviewtransformation \n"
    "Error writing Glviewgeometry\n";

TEST_F(VtfWriterTest, FileThatCannotBeCreatedIsReportedAndEveryLaterWriteFailsQuietly) {
  const std::string name = path("no_such_folder/job.vtf");
  auto [err, out] = streams_of([&] { VtfOpenFile(padded50(name), kVersion); });
  EXPECT_EQ(err, "Error creating VTF file:\n" + name + "\n");
  EXPECT_EQ(out, "");
  EXPECT_FALSE(tw::vtf::file_is_open());
  // Only the animation is lost: one warning, and the reason on the message log.
  EXPECT_EQ(WRNCOM.NWARN, 1);
  EXPECT_EQ(UNITCOM.NERR, 0);
  tw::units::flush_all();
  EXPECT_EQ(tw::test::read_text(path("log.txt")),
            " **** WARNING: VTF file " + name + " could not be created (29:FILE NOT FOUND)\n");

  std::tie(err, out) = streams_of(call_every_wrapper);
  EXPECT_EQ(err, kEveryWrapperMessage);
  EXPECT_EQ(out, "");
  // Closing with no file open does nothing, twice.
  std::tie(err, out) = streams_of([] {
    VtfCloseFile();
    VtfCloseFile();
  });
  EXPECT_EQ(err + out, "");
}

TEST_F(VtfWriterTest, WritesToAClosedFileFailWithTheirMessages) {
  VtfOpenFile(path("a.vtf"), kVersion);
  VtfCloseFile();
  const auto [err, out] = streams_of(call_every_wrapper);
  EXPECT_EQ(err, kEveryWrapperMessage);
  EXPECT_EQ(out, "");
  EXPECT_EQ(vtfread::file_bytes(path("a.vtf")), vtfread::file_bytes(fixture("open_close.vtf")));
  // The block writers report the same without a message.
  EXPECT_EQ(VtfWriteInt(1), 0);
  EXPECT_EQ(VtfWriteText80("x"), 0);
  EXPECT_EQ(VtfWriteEndMark(), 0);
}

TEST_F(VtfWriterTest, SecondOpenIsRefusedAndTheFirstFileGoesOn) {
  VtfOpenFile(path("first.vtf"), kVersion);
  const auto [err, out] = streams_of([&] { VtfOpenFile(padded50(path("second.vtf")), kVersion); });
  EXPECT_EQ(err, "File already open!\nError creating VTF file:\n" + path("second.vtf") + "\n");
  EXPECT_EQ(out, "");
  EXPECT_FALSE(fs::exists(path("second.vtf")));
  VtfWriteNodes(4, 0, {}, {});
  VtfCloseFile();
  EXPECT_EQ(vtfread::file_bytes(path("first.vtf")), vtfread::file_bytes(fixture("nodes_empty.vtf")));
}

// A device that accepts the open but no byte (a full disk): the create fails
// at its head, the stream stays open, every block fails, the close is quiet.
TEST_F(VtfWriterTest, FullDiskMakesEveryBlockFailWithoutCrashing) {
  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  auto [err, out] = streams_of([] { VtfOpenFile("/dev/full", kVersion); });
  // The first failed write is reported once, as for every file of a run.
  EXPECT_EQ(err,
            "**** ERROR: Write failed on file /dev/full (608:NO SPACE LEFT ON DEVICE)\n"
            "Error creating VTF file:\n/dev/full\n");
  EXPECT_TRUE(tw::vtf::file_is_open());
  std::tie(err, out) = streams_of(call_every_wrapper);
  EXPECT_EQ(err, kEveryWrapperMessage);
  std::tie(err, out) = streams_of(VtfCloseFile);
  EXPECT_EQ(err + out, "");
  EXPECT_FALSE(tw::vtf::file_is_open());
}

// Counts that the arrays do not hold, and element type codes the format does
// not carry, are refused before a word is written: the file stays walkable.
TEST_F(VtfWriterTest, BadCallsWriteNothingAndReportTheirMessage) {
  VtfOpenFile(path("bad.vtf"), kVersion);
  const int ids[] = {1, 2};
  const double xyz[] = {0, 0, 0, 1, 1, 1};
  const auto [err, out] = streams_of([&] {
    VtfWriteNodes(4, 3, ids, xyz);                           // 3 nodes, 2 given
    VtfWriteNodes(4, -1, ids, xyz);                          // negative count
    VtfWriteElements(5, 4, 1, 4, ids, ids, ids, "Q");        // a quadrilateral needs 4 nodes
    VtfWriteElements(1, 4, 2, 4, ids, ids, ids, "B");        // 2 beams need 4 end nodes
    VtfWriteElements(2, 4, 1, 4, ids, ids, ids, "X");        // no such type code
    VtfWriteSeries(1, xyz, 4, 1, "S");                       // 4 points need 8 values
    VtfWriteViewGeometry(3, ids, "G");                       // 3 blocks, 2 given
    VtfWritePair(1, std::span<const double>(xyz, 1));        // one value only
  });
  EXPECT_EQ(err,
            "Error writing nodes\nError writing nodes\nError writing elements\nError writing elements\n"
            "Error writing elements\nError writing 2dplotseries\nError writing Glviewgeometry\n"
            "Error writing transformation matrices\n");
  EXPECT_EQ(out, "");
  VtfCloseFile();
  EXPECT_EQ(vtfread::file_bytes(path("bad.vtf")), vtfread::file_bytes(fixture("open_close.vtf")));
}

TEST_F(VtfWriterTest, ViewTransformModeFourWritesAndPrintsNothing) {
  VtfOpenFile(path("m4.vtf"), kVersion);
  const auto [err, out] = streams_of([] { VtfWriteViewTransform(4, 1, 1, 1, 0.0, "X"); });
  EXPECT_EQ(err + out, "");
  VtfCloseFile();
  EXPECT_EQ(vtfread::file_bytes(path("m4.vtf")), vtfread::file_bytes(fixture("open_close.vtf")));
}

// Only the last series of a plot block carries the end mark.
TEST_F(VtfWriterTest, SeriesEndMarkFollowsTheLastSeriesOnly) {
  VtfOpenFile(path("s.vtf"), kVersion);
  const double v[] = {0.0, 1.0};
  const auto size_now = [&] {
    std::fflush(nullptr);
    return fs::file_size(path("s.vtf"));
  };
  VtfWriteSeriesHead(3, 1, "J");
  const auto after_head = size_now();
  VtfWriteSeries(1, v, 1, 3, "A");
  VtfWriteSeries(2, v, 1, 3, "B");
  EXPECT_EQ(size_now() - after_head, 2u * (1 + 12) * 8);  // two records, no end mark
  VtfWriteSeries(3, v, 1, 3, "C");
  EXPECT_EQ(size_now() - after_head, 3u * (1 + 12) * 8 + 4);
  VtfCloseFile();
  EXPECT_TRUE(vtfread::read_file(path("s.vtf")).ok());
}

TEST(VtfCallerText, TrailingBlanksGoDownToTheSecondCharacter) {
  struct Case {
    std::string_view in, out;
  };
  for (const Case& c : {Case{"JACKET  ", "JACKET"}, Case{"    ", " "}, Case{"", ""}, Case{" A ", " A"},
                        Case{"A", "A"}})
    EXPECT_EQ(tw::vtf::trim_caller_text(c.in), c.out) << "'" << c.in << "'";
}

// Reals beyond the single-precision range become infinities of their sign.
TEST_F(VtfWriterTest, RealsBeyondSinglePrecisionBecomeInfinities) {
  VtfOpenFile(path("inf.vtf"), kVersion);
  const int ids[] = {1};
  const double xyz[] = {1.0e39, -1.0e300, 3.0e38};
  VtfWriteNodes(4, 1, ids, xyz);
  VtfCloseFile();
  const auto f = vtfread::read_file(path("inf.vtf"));
  ASSERT_TRUE(f.ok()) << f.error;
  ASSERT_EQ(f.nodes.at(0).xyz.size(), 3u);
  EXPECT_TRUE(std::isinf(f.nodes[0].xyz[0]) && f.nodes[0].xyz[0] > 0);
  EXPECT_TRUE(std::isinf(f.nodes[0].xyz[1]) && f.nodes[0].xyz[1] < 0);
  EXPECT_EQ(f.nodes[0].xyz[2], 3.0e38f);
}

}  // namespace
