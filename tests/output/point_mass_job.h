// The STR1 job of a body of point masses, the free flyer of the step print
// and time-history tests: a PMAS element per point mass, the centre of
// gravity at (10, -3, 50) moving at VEL1 (rotations in degrees per second).
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/run_dir.h"

namespace tw::test::point_mass {

inline constexpr double kGrav = double(9.81f);  // METRIC gravity as the run stores it

struct PointMass {
  double x, y, z, m;
};
inline const std::vector<PointMass> kBody = {
    {0.0, 0.0, 0.0, 1000.0}, {4.0, 1.0, 0.5, 2000.0}, {-2.0, 3.0, 1.0, 1500.0}, {1.0, -2.0, 3.0, 1200.0}};
inline constexpr double kMass = 5700.0;

/// STR1 job: a PMAS element per point mass, centre of gravity at (10, -3, 50)
/// moving at VEL1 (rotations in degrees per second); DECK12 cards appended.
inline std::vector<std::string> job(const double vel[6], int nstep, double h,
                                    const std::vector<std::string>& deck12,
                                    const std::vector<std::string>& deck9_extra = {}) {
  std::vector<std::string> j = {"JOB LAUNCH METRIC", "TITLE POINT MASSES IN FREE FLIGHT", "OPTIONS STR1 END"};
  char b[96];
  for (std::size_t k = 0; k < kBody.size(); ++k) {
    std::snprintf(b, sizeof b, "      NODE    %6zu%10.4f%10.4f%10.4f", k + 1, kBody[k].x, kBody[k].y, kBody[k].z);
    j.push_back(b);
    std::snprintf(b, sizeof b, "      MATE    %6zu%10.1f", k + 1, kBody[k].m);
    j.push_back(b);
    std::snprintf(b, sizeof b, "      NSE1 PMAS%5zu%5zu          %5zu    1", 100 + k + 1, k + 1, k + 1);
    j.push_back(b);
  }
  j.push_back("      GEOM PMAS    1       0.0       0.0       0.0       0.0       0.0       0.0");
  std::snprintf(b, sizeof b, "      POS1%10.4f%10.4f%10.4f%10.4f%10.4f%10.4f", 10.0, -3.0, 50.0, 0.0, 0.0, 0.0);
  j.push_back(b);
  std::snprintf(b, sizeof b, "      VEL1%10.4f%10.4f%10.4f%10.4f%10.4f%10.4f", vel[0], vel[1], vel[2], vel[3], vel[4],
                vel[5]);
  j.push_back(b);
  j.insert(j.end(), deck9_extra.begin(), deck9_extra.end());
  std::snprintf(b, sizeof b, "      TIME%10d%10d%10.4f", nstep, 0, h);
  j.push_back(b);
  j.insert(j.end(), deck12.begin(), deck12.end());
  return j;
}

/// Runs LINES as the input INPUT in DIR with the test clock; the print file
/// (the input's stem with ".LOG"), which must end OK.
inline std::vector<std::string> run(const RunDir& dir, const std::vector<std::string>& lines,
                                    const std::string& input = "job.inp") {
  write_lines(dir / input, lines);
  RunOptions opt;
  opt.close_stdin = true;
  opt.stdout_file = "stdout.txt";
  opt.env = {{"TIDEWRIGHT_CLOCK", "20260101120000"}};
  EXPECT_EQ(dir.run({"/INPUT=" + input, "/RUN-MODE=BATCH"}, opt).status, 0);
  // The print file is the input name less an extension of three letters, with ".LOG".
  const std::size_t dot = input.rfind('.');
  const std::string stem = dot != std::string::npos && input.size() - dot == 4 ? input.substr(0, dot) : input;
  const auto log = dir.lines(stem + ".LOG");
  EXPECT_FALSE(log.empty());
  if (!log.empty()) {
    EXPECT_EQ(log.back(), " *** TIDEWRIGHT ENDED - OK ***");
  }
  return log;
}

}  // namespace tw::test::point_mass
