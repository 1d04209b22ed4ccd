// The launch side of the backing unit (NSD4): the two header records of a
// launch analysis and its step records.
//
// Records, unformatted (I 4-byte integer, D 8-byte real):
//   TRLHDR1  job word (4 characters), job title (80 characters)       84 bytes
//   TRLHDR2  TSTART D, NSTEPS I, ISTEP I, DT D, NSTP(10) I, DTS(10) D,
//            NSTRUC I                                                148 bytes
//   TRLSTEP  ISTEP I, the step record SRECOM (300 D)                2404 bytes
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "framework/units.h"

/// ISTEP 0: the headers at the start of the analysis (on a level-2 restart
/// with CNGF the earlier analysis' time card merged with this one's);
/// ISTEP not 0: one step record.  Nothing with load output or in the
/// corrector pass.
void LBKFIL(int ISTEP);

namespace tw::output {

/// The second launch header record.
struct LaunchHeader {
  double tstart = 0.0;
  int32_t nsteps = 0;
  int32_t istep = 0;
  double dt = 0.0;
  std::array<int32_t, 10> nstp{};
  std::array<double, 10> dts{};
  int32_t nstruc = 0;
};

void write_header1(tw::units::RecordWriter& w, const std::string& job, const std::string& title);
void write_header2(tw::units::RecordWriter& w, const LaunchHeader& h);
/// Reads TRLHDR2 from R; false when the record is short.
bool read_header2(tw::units::RecordReader& r, LaunchHeader& h);

}  // namespace tw::output
