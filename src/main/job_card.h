// The JOB card, the pre-scan of the input and the run defaults of the unit system.
#pragma once

#include <array>
#include <string_view>

/// Scans the formatted file open on IUNIT from its current position for the JOB card's
/// options (ECC, XYZ) and a RESTART card of level 1 or 2; sets ECCENT, XYZOPT, RSTPR1,
/// RSTPR2 and ECCRST.  The caller rewinds the file.
void PRESCN(int iunit);
/// Reads the JOB card from IUNIT and sets IPROG, NEWFRM, NUNITS, IECHO, ICONV, FREFMT and
/// VERSTP; rewinds IUNIT.  A card that cannot be used stops the run (input-format messages).
void RDJOB(int iunit);
/// Run defaults after the first JOB card: load-case words, OPTIONS flags, physical constants.
void DEFUNT();

namespace tw::job {

/// One accepted input version and the input level it selects.
struct Version {
  std::string_view text;  ///< 4 characters as on the card ("8.2 ")
  int newfrm;             ///< input level; below 2 the old layout
};

/// The accepted versions in table order; the last (blank) entry is the card's empty field.
inline constexpr std::array<Version, 10> kVersions{{{"5.0 ", 0},
                                                     {"6.0 ", 1},
                                                     {"6.4 ", 2},
                                                     {"7.0 ", 3},
                                                     {"7.1 ", 3},
                                                     {"7.2 ", 4},
                                                     {"8.0 ", 4},
                                                     {"8.1 ", 4},
                                                     {"8.2 ", 4},
                                                     {"    ", 0}}};
/// Versions the rejection message lists (all but the blank entry); the last is the default.
inline constexpr int kListedVersions = 9;

/// Module words in IPROG order (1 LAUNCH, 2 FLOAT, 3 TRELM).
inline constexpr std::array<std::string_view, 3> kModules{{"LAUNCH  ", "FLOAT   ", "TRELM   "}};

/// The module word of IPROG, 8 characters (blank for a value outside 1-3).
std::string_view module_word(int iprog);

}  // namespace tw::job
