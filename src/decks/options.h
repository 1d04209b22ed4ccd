// The OPTIONS card and its flags.
//
// Each OPTIONS card carries up to 14 four-character entries.  Keyword k of
// the fixed keyword table OPTKEY selects the flag RUNCOM.OPTFLG(k); the flags
// are cleared by the run defaults, set to 1 by an entry and read by the whole
// program.  The OPT_ constants are the one-based positions of the keywords,
// for use with optflg():  if (optflg(OPT_LDOP) != 0) ...
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

constexpr int NOPTKY = 53;  ///< number of OPTIONS keywords and flags

// One-based positions of the OPTIONS keywords in OPTKEY and RUNCOM.OPTFLG.
constexpr int OPT_LDOP = 1;   ///< launch loads on each element for stress analysis (later the load-output state)
constexpr int OPT_REST = 2;   ///< restart run (also set by every RESTART card)
constexpr int OPT_DATA = 3;   ///< read the data and write the restart file only
constexpr int OPT_PRED = 4;   ///< print expanded data
constexpr int OPT_STR1 = 5;   ///< structure 1 only
constexpr int OPT_CNGF = 6;   ///< concatenate graphics file
constexpr int OPT_ASEG = 7;   ///< automatic segmentation of members
constexpr int OPT_COOR = 8;   ///< coordinate data report (on by default after END)
constexpr int OPT_ELEM = 9;   ///< element data report (on by default after END)
constexpr int OPT_MATE = 10;  ///< material data report (on by default after END)
constexpr int OPT_GEOM = 11;  ///< geometry data report (on by default after END)
constexpr int OPT_NOBL = 12;  ///< no banner page
constexpr int OPT_PPEL = 13;  ///< geometric properties of elements in detail
constexpr int OPT_NOGL = 14;  ///< no structural global summary (set by the next-load-case step)
constexpr int OPT_CHST = 15;  ///< stiffness-matrix check
constexpr int OPT_SGJL = 16;  ///< global joint loads file instead of distributed member loads
constexpr int OPT_NOHE = 17;  ///< no hydrostatic end loads
constexpr int OPT_STARS = 18; ///< the "****" entry: accepted, sets nothing
constexpr int OPT_NVDR = 19;  ///< approximate drag on tubes
constexpr int OPT_PRCE = 20;  ///< card echo of decks 1-6
constexpr int OPT_PRFO = 21;
constexpr int OPT_PRMO = 22;  ///< debug output
constexpr int OPT_FDOP = 23;  ///< full diagnostic output
constexpr int OPT_NPIT = 24;  ///< do not print float iterations
constexpr int OPT_TRC1 = 25;  ///< its value is the default trace level of every traced routine
constexpr int OPT_NOSS = 26;
constexpr int OPT_RNDD = 27;  ///< Reynolds-number dependent drag
constexpr int OPT_PBIS = 28;  ///< print both integration steps
constexpr int OPT_FLTE = 29;  ///< input data is for the FLOAT program
constexpr int OPT_NEUT = 30;
constexpr int OPT_CONF = 31;  ///< continue flooding for launch restart 2 (cleared when not allowed)
constexpr int OPT_CGAS = 32;  ///< centre-of-gravity axis system
constexpr int OPT_PTBF = 33;  ///< ballast forces per time step
constexpr int OPT_PTCF = 34;  ///< control-flooded member properties
constexpr int OPT_TREL = 35;
constexpr int OPT_PRVP = 36;  ///< viewpoint on plot
constexpr int OPT_EQON = 37;  ///< energy extraction to find the launch equilibrium
constexpr int OPT_PLOT = 38;
constexpr int OPT_TABL = 39;
constexpr int OPT_CURV = 40;
constexpr int OPT_ULMA = 41;
constexpr int OPT_FMSK = 42;
constexpr int OPT_END = 43;   ///< "END ": end of the OPTIONS cards
constexpr int OPT_END2 = 44;  ///< " END": end of the OPTIONS cards
constexpr int OPT_NODL = 45;  ///< no data listings (set by the next-load-case step)
constexpr int OPT_YAWR = 46;  ///< release yaw freedom on the rocker
constexpr int OPT_MROC = 47;  ///< multiple rocker arms
constexpr int OPT_YLCH = 48;  ///< side launch
constexpr int OPT_TRCE = 49;  ///< the TRACE list is in use (also set by every TRACE card)
constexpr int OPT_DBUG = 50;  ///< general debug switch
constexpr int OPT_FORM = 51;  ///< VTF files as text, loads file formatted
constexpr int OPT_VTFF = 52;  ///< VTF animation output on
constexpr int OPT_FLOD = 53;

/// The OPTIONS keyword table, in flag order (OPTKEY[k - 1] selects flag k).
extern const std::array<std::string_view, NOPTKY> OPTKEY;

/// RUNCOM.OPTFLG(k), k one-based (1..53).
int32_t& optflg(int k);

/// Decodes the entries of one OPTIONS card.  ENTRY holds the card's texts of
/// 4 characters; only the first 14 are looked at (missing ones count as blank).  NCARD is the count of
/// OPTIONS cards without an END entry so far (0 for the first card); IOPEND
/// becomes 1 once an END entry has been met on this or an earlier card.
void RDOPTN(int& iopend, const std::vector<std::string>& entry, int& ncard);

/// Prints the options summary page on the print unit.
void PROPTS();
