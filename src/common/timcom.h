// TIMCOM: job title and page header, the launch event table, and the time
// table of the launch.
//
// Members of later analysis stages are appended in their own marked blocks.
#pragma once

#include <cstdint>
#include <string>

#include "common/area.h"
#include "common/onebased.h"

struct TimCom {
  // Launch event table: filled by the launch analysis, listed by PRLSUM.
  static constexpr int MAXEVT = 200;  ///< events kept (the count goes on beyond)
  int32_t NEVENT = 0;                 ///< number of events recorded (may exceed MAXEVT)
  tw::Arr1<int32_t> EVTSTP = tw::Arr1<int32_t>(MAXEVT);  ///< step number of each event
  tw::Arr1<std::string> EVTTXT = tw::Arr1<std::string>(MAXEVT, std::string(132, ' '));  ///< event text, 132 characters

  // ---- Page line count of the analysis prints ----
  /// Lines on the current page of the float iteration print, shared with the
  /// launch event prints: the caller of an analysis message adds 2 (3 after a
  /// hard-point comment), every launch event print resets it, the float
  /// driver starts it at 60 so that its first line begins a page.
  int32_t NPGLIN = 0;

  // Job title and job word of the control cards.
  std::string JOBTTL = std::string(80, ' ');  ///< job title, 20 words of 4 characters
  std::string JOBWRD = std::string(4, ' ');   ///< job word, 4 characters

  // GRAPHICS card settings.
  std::string GRDEV = std::string(8, ' ');  ///< device name
  int32_t GRCSIZ = 0;                       ///< character size
  int32_t GRBAUD = 0;                       ///< baud rate

  // Page header of the print file.
  std::string PAGHDR = std::string(81, ' ');  ///< page header line written by every NEWPAG after the first
  int32_t IPGFST = 0;                         ///< 1 once NEWPAG has made its first (silent) call
  int32_t LINCNT = 0;                         ///< page line counter (21 after the first NEWPAG)

  // Time table of the TIME cards (deck 10).
  tw::Arr1<int32_t> TSTCNT = tw::Arr1<int32_t>(10);  ///< step count per interval
  tw::Arr1<double> TSTSIZ = tw::Arr1<double>(10);    ///< step size per interval, s

  // ---- Launch phase and support reactions (deck 7 sets the phase, clears the reactions) ----
  /// Launch phase word: 1 while the jacket is supported by the barge (deck 7.1
  /// or 7.2 has cards), 0 once it is separated.
  int32_t NCNPT = 0;
  /// REACTF(1..6, k): support reactions (force, moment): column 1 the jacket's,
  /// column 2 the barge track's, column 3 the first hinge's.
  tw::Mat1<double> REACTF = tw::Mat1<double>(6, 3);

  // ---- Launch driver ----
  int32_t VTFFLG = 0;  ///< 1 once a launch with animation output (VTFF) has started its steps
  // ---- end of launch driver block ----
};

TW_DATA_AREA(TimCom, TIMCOM);
