// Prints of the results pass for the last increment of a sequence: the
// coordinates of the print nodes (PRNCOR) and the ballast of the flooded
// members (PRBALP).
#include <cstdlib>
#include <string>

#include "common/anlcom.h"
#include "common/elmcom.h"
#include "common/fldcom.h"
#include "common/flocom.h"
#include "common/fsqcom.h"
#include "common/nodcom.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "float/flooded_ballast.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "launch/flooded_members.h"
#include "main/headers.h"
#include "numerics/node_transforms.h"

namespace {

constexpr int kNodeLines = 40;    ///< node lines under one heading
constexpr int kMemberPage = 47;   ///< member lines before the heading repeats
// member_heading writes eleven lines, so the count restarts at the twelfth, the first member line.
constexpr int kMemberHead = 12;   ///< the line count after the member heading
constexpr int kGroup = 5;         ///< lines of a group, a blank line between groups

void out(const std::string& fmt, std::initializer_list<tw::fmt::Arg> args = {}) {
  tw::fmt::print(UNITCOM.NPRT, fmt, args);
}
void blank() { tw::units::write_line(UNITCOM.NPRT, ""); }

// N of 0 or less gives an empty string.
std::string repeated(const std::string& piece, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

// Only the last increment of an analysis's increments prints.
bool last_increment(int ianal, int inc) { return inc == ANLCOM.NADEFS(8, ianal) - ANLCOM.NADEFS(7, ianal) + 1; }

// The record line and the sequence line, after INDENT blanks.
void record_lines(int indent, int ianal, int icran, int iflood, int numrec) {
  // The indent becomes a leading skip descriptor, 35 giving "35X,", so both headings share these
  // two formats.
  const std::string x = std::to_string(indent) + "X,";
  out("(" + x + "' RECORD NUMBER      ',I3,' - ANALYSIS NUMBER  ',I3)", {numrec, ianal});
  out("(" + x + "' CRANE HOOK SEQUENCE',I3,' - FLOODING SEQUENCE',I3)", {icran, iflood});
}

void node_heading(int ianal, int icran, int iflood, int numrec) {
  blank();
  out("(35X,A)", {"* * * * N O D A L   C O O D I N A T E S * * * * "});
  out("(43X,A)", {repeated("- ", 16)});
  record_lines(35, ianal, icran, iflood, numrec);
  blank();
  out("(24X,A)", {"  NODE             IN THE FRA                 RELATIVE TO THE COG "});
  out("(24X,A)", {" NUMBER      X         Y         Z           X         Y         Z"});
  out("(25X,A)", {std::string(67, '-')});
}

void member_heading(int ianal, int icran, int iflood, int numrec) {
  blank();
  out("(27X,A)", {"* * * * M E M B E R   B A L L A S T   P A R A M E T E R S * * * * "});
  out("(35X,A)", {repeated("- ", 25)});
  blank();
  record_lines(36, ianal, icran, iflood, numrec);
  blank();
  blank();
  out("(33X,A)", {"     INPUT    MEMBER   PERCENTAGE    AIR  PRESSURE"});
  out("(33X,A)", {"   SEQUENCE    TYPE     FLOODED      (ATMOSPHERES)"});
  out("(33X,A)", {"   -----------------------------------------------"});
}

}  // namespace

// Lists the print nodes of structure IS in global coordinates and relative to its reference point.
// With an empty node list, or before the last increment, it returns ahead of NEWPAG and leaves no
// empty page.
void PRNCOR(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS) {
  if (STPCOM.PRNIDX(1) < 1 || !last_increment(IANAL, INC)) return;
  const tw::Vec1<double> g = STSCOM.STSPOS.column(IS);
  // The list ends at its first entry below 1; the bound on i is tested first so that PRNIDX is not
  // read past MAXPRN.
  for (int i = 1; i <= StpCom::MAXPRN && STPCOM.PRNIDX(i) >= 1; ++i) {
    if (i == 1) NEWPAG();
    // True for i = 1, 41, 81; only the first of these headings also starts a page.
    if (i % kNodeLines == 1) node_heading(IANAL, ICRAN, IFLOOD, NUMREC);
    if (i % kGroup == 1) blank();
    const int n = STPCOM.PRNIDX(i);
    double x = 0.0, y = 0.0, z = 0.0;
    NODEPN(n, IS, x, y, z);
    // The relative values are plain differences, not turned into the structure's own axes.
    out("(24X,I5,1X,3F10.3,2X,3F10.3)", {NODCOM.NODNUM(n), x, y, z, x - g(1), y - g(2), z - g(3)});
  }
}

void PRBALP(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS) {
  // The ranges are tested before NFSEQ is indexed with them; a sequence without members prints
  // nothing.
  if (IFLOOD < 1 || IFLOOD > FsqCom::MAXSEQ || IS < 1 || IS > 3 || FSQCOM.NFSEQ(IFLOOD, IS) == 0) return;
  if (!last_increment(IANAL, INC)) return;

  // The totals.
  NEWPAG();
  blank();
  out("(28X,A)", {"* * * * T O T A L   B A L L A S T   P A R A M E T E R S * * * * "});
  out("(36X,A)", {repeated("- ", 24)});
  blank();
  record_lines(36, IANAL, ICRAN, IFLOOD, NUMREC);
  // A reference to the running totals, not a copy: they must be printed before the member loop,
  // whose ENTRAP calls add to them again.
  const tw::Arr1<double>& t = FLDCOM.BALTOT;
  // Ballast acts downward, so this vertical force is negative and is printed with its sign turned.
  const double wb = t(1);
  double cx = 0.0, cy = 0.0, cz = 0.0;
  // Without ballast the centre stays at zero instead of dividing by zero.
  if (wb != 0.0) {
    // The moments are y F about X and -x F about Y, hence the extra minus here. With F = -100,
    // t(2) = -300 and t(3) = 200, cx = 200 / 100 = 2 and cy = -300 / -100 = 3.
    cx = t(3) / (-wb);
    cy = t(2) / wb;
    // t(4) is a moment of global heights, so the reference point's height comes off: 500 / -100 -
    // (-8) = 3.
    cz = t(4) / wb - STSCOM.STSPOS(3, IS);
  }
  const char* kForce = "(33X,A,1P,D12.3)";
  const char* kLength = "(33X,A,F12.3)";
  blank();
  blank();
  out(kForce, {" WEIGHT OF BALLAST . . . . . . . . . . =", -wb});
  blank();
  out(kForce, {" MOMENTS AT COG IN LPA AXIS  . . . . X =", t(2)});
  out(kForce, {"                                     Y =", t(3)});
  blank();
  out(kLength, {" CENTER OF BALLAST RELATIVE TO COG . X =", cx});
  out(kLength, {"                                     Y =", cy});
  out(kLength, {"                                     Z =", cz});
  blank();
  out(kForce, {" 2ND LOCAL MOMENTS OF AREA . . . . X-X =", t(8)});
  out(kForce, {"                                   Y-Y =", t(9)});
  out(kForce, {"                                   X-Y =", t(10)});

  // A line per member of the sequence; an entrapped-air tube is evaluated
  // again for its air pressure and water content.
  int lines = 0, j = 0;
  for (int e : tw::launch::flooded_member_elements(IFLOOD, IS)) {
    ++j;
    // A group of five adds 6 to the count, so thirty members take it from 12 to 48 and the
    // thirty-first gets a new heading.
    if (j == 1 || lines > kMemberPage) {
      member_heading(IANAL, ICRAN, IFLOOD, NUMREC);
      lines = kMemberHead;
    }
    const int m = ELMCOM.ELMTOP(3, e);
    // The sign of the type code is dropped, so a negative code prints as the same member type.
    const int code = std::abs(ELMCOM.ELMTOP(6, e));
    if (code == ELT_ETUB) {
      // ENTRAP returns without setting these when it finds an error, and the line then shows
      // zeros.
      double prair = 0.0, pcwat = 0.0;
      // For this type FLDPCT holds the air's share at atmospheric pressure, so the flooded
      // percentage has to be computed. An input of 100 with a fifth of the bore under water prints
      // 20.0 and 1 / 0.8 = 1.250.
      ENTRAP(IS, e, prair, pcwat);
      out("(33X,I8,7X,'ETUB',F11.1,F16.3)", {m, pcwat, prair});
    } else if (code == ELT_TUBE) {
      // The percentage is printed as input; CONFLD limits only its own copy to 100.
      out("(33X,I8,7X,'TUBE',F11.1)", {m, FLOCOM.FLDPCT(m)});
    }
    if (j % kGroup == 0) {
      blank();
      // Counts the member's line and the blank line after its group.
      lines += 2;
    } else {
      lines += 1;
    }
  }
}
