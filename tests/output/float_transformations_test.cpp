// The transformation results of a FLOAT run in the animation file: in the
// binary form, read back by the VTF test reader, with NPIT (no iteration
// lines, but every evaluation still writes structure 1's axes and position
// for element block 4, numbered from 1); and in the text form.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "float/float_jobs.h"
#include "output/vtf_test_reader.h"
#include "support/job_run.h"
#include "support/run_dir.h"

namespace {

using namespace tw::test::flt;

/// The tube with a point mass, three increments of an out-of-balance report.
Lines report_job(const std::string& options) {
  Lines job = head("TRANSFORMATIONS", options);
  const Lines model = {node(1, -5.0, 0.0, 0.0),       node(2, 5.0, 0.0, 0.0),
                       node(3, 0.0, 0.0, 0.0),        mate(1, 7850.0),
                       mate(2, 6000.0),               tube_geom(1, 2.0, 0.02),
                       pmas_geom(2, 1.0e3),           member(1, 1, 2),
                       point("PMAS", 103, 3, 2, 2),   pos1(-1.0),
                       "      OBTZ    1    1    1    1   -1    1       0.5"};
  job.insert(job.end(), model.begin(), model.end());
  return job;
}

TEST(FloatTransformations, NoIterationPrintButOneResultPerEvaluation) {
  if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  const tw::test::RunDir dir{"float_transformations"};
  const tw::test::JobRun r = tw::test::run_job(dir, report_job("NPIT VTFF"));
  EXPECT_EQ(r.count(" *** TIDEWRIGHT ENDED - OK ***"), 1);
  EXPECT_EQ(r.count(" REPORTS OF POSITION AND PROPERTIES OF STRUCTURE FOR EACH ITERATION"), 0);
  EXPECT_EQ(recorded(r.trace).size(), 3u);

  const vtfread::File f = vtfread::read_file((dir / "job.vtf").string());
  ASSERT_TRUE(f.ok()) << f.error << " at " << f.error_offset;
  ASSERT_EQ(f.transforms.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const vtfread::TransResult& t = f.transforms[std::size_t(k)];
    EXPECT_EQ(t.result_id, k + 1);
    EXPECT_EQ(t.element_block, 4);
    // The axes of the level structure, then its stepped position.
    const float want[12] = {1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, float(-1.0 + 0.5 * (k - 1))};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(t.values[std::size_t(i)], want[i]) << k << " value " << i;
  }
}

// In the text form (FORM) each evaluation is a "*TRANSFORMATIONRESULT"
// record for element block #4, numbered from 1, after the file head.
TEST(FloatTransformations, TextFormRecords) {
  if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  const tw::test::RunDir dir{"float_transformations"};
  const tw::test::JobRun r = tw::test::run_job(dir, report_job("VTFF FORM"));
  EXPECT_EQ(r.count(" *** TIDEWRIGHT ENDED - OK ***"), 1);
  const Lines vtf = dir.lines("job.vtf");
  std::vector<std::size_t> at;
  for (std::size_t i = 0; i < vtf.size(); ++i)
    if (vtf[i].rfind("*TRANSFORMATIONRESULT", 0) == 0) at.push_back(i);
  ASSERT_EQ(at.size(), 3u);
  for (int k = 0; k < 3; ++k) {
    const std::size_t i = at[std::size_t(k)];
    EXPECT_EQ(vtf[i], "*TRANSFORMATIONRESULT     " + std::to_string(k + 1));
    ASSERT_LT(i + 5, vtf.size());
    EXPECT_EQ(vtf[i + 1], "%ELEMENT_BLOCK_ID #4");
    EXPECT_NEAR(std::stod(vtf[i + 5].substr(24, 12)), -1.0 + 0.5 * (k - 1), 1e-6);
  }
}

}  // namespace
