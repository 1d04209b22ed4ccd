// RUNCOM: run switches, job texts and the OPTIONS flags.
#pragma once

#include <cstdint>
#include <string>

#include "common/area.h"
#include "common/version.h"

struct RunCom {
  // Job words of the JOB card and the control cards.
  int32_t IPROG = 0;    ///< analysis module: 1 LAUNCH, 2 FLOAT, 3 TRELM (0 before a JOB card is read)
  int32_t NEWFRM = 9;   ///< input level 0-4 of the input version; below 2 the old layout (9 before a version is read)
  int32_t NUNITS = 1;   ///< unit system: 1 ENGLISH, 2 METRIC (1 before a JOB card is read)
  int32_t FREFMT = 0;   ///< 1 when the JOB card is in free (comma) format
  int32_t IECHO = 0;    ///< 1 when the JOB card asks for ECHO or DIAG
  int32_t ICONV = 0;    ///< 1 when the JOB card carries the FEM-conversion option CONV
  int32_t ECCENT = 0;   ///< eccentricity option of the JOB card (true when bit 0 is set)
  int32_t ECCRST = 0;   ///< ECCENT of the run that wrote the restart file
  int32_t RSTPR1 = 0;   ///< pre-scan found a RESTART card of level 1 (bit 0)
  int32_t RSTPR2 = 0;   ///< pre-scan found a RESTART card of level 2 (bit 0)
  int32_t RSTLEV = 0;   ///< restart level 0-3 of the RESTART card
  int32_t NSUPEL = 0;   ///< superelement number of the converted interface file, 0 when none

  // FEM-conversion switches.
  int32_t ICNVEC = 0;   ///< the conversion writes cards and messages
  int32_t IXYZFA = 0;   ///< XYZFEM cards active
  int32_t IXYZEA = 0;   ///< XYZELE cards active
  int32_t IXYZFF = 0;   ///< an XYZFEM command file is being read
  int32_t IXYZEF = 0;   ///< an XYZELE command file is being read
  int32_t ILUKSV = 0;   ///< look-up tables saved

  // Job texts (fixed lengths, blank-padded).
  std::string INPNAM = std::string(50, ' ');              ///< input file name (INPUT argument)
  std::string PRGVER = tw::version::stored(tw::version::PROGRAM_VERSION, 10);  ///< program version text, 10 characters
  std::string VERSTP = tw::version::stored(tw::version::VERSION_STAMP, 8);    ///< version stamp compared with the restart file, 8 characters

  // OPTIONS flags, one word per keyword in the fixed keyword order; 1 when given.
  int32_t OPTFLG[53] = {};

  // ---- JOB card, pre-scan and page header (main program) ----
  int32_t XYZOPT = 0;                            ///< pre-scan found an XYZ option on the JOB card (true -1)
  int32_t RSTWRN = 1;                            ///< restart-warning switch; off around the early restart read
  std::string JOBNAM = std::string(8, ' ');      ///< job name, recorded by the restart file (always blank)
  std::string JOBDAT = std::string(11, ' ');     ///< job date DD-MON-YYYY of the page header
  std::string JOBTIM = std::string(8, ' ');      ///< job time hh:mm:ss of the page header
  std::string FEMNAM = std::string(32, ' ');     ///< interface file the model came from, without extension

  // ---- card front end and options summary ----
  std::string INPVER = std::string("8.2 ");      ///< input version text of the JOB card, 4 characters (set by RDJOB)

  // ---- Restart file (record 6 and the reading checks) ----
  /// End-cut switch word of the interface-file conversion, carried by the
  /// restart file: bit 0 makes the fourth and fifth geometry values of tubes
  /// count as end cuts even under ECCENT.  The conversion clears it, so it is
  /// 0 in this system.
  int32_t ICUTSW = 0;
  /// 1 once a restart file of another unit system has been reported in this
  /// run: the mismatch is counted once, whichever restart read finds it.
  int32_t RSTUNR = 0;
  // ---- end of restart block ----
};

TW_DATA_AREA(RunCom, RUNCOM);
