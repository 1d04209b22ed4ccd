// The crane-hook and sea-bed loads table of the results pass: the line
// forces of the crane routine's last call for the structure, grouped as
// deck 14 grouped its lines.  Moments are about the structure's centre of
// gravity, positions global.
#include <cmath>
#include <string>

#include "common/anlcom.h"
#include "common/crncom.h"
#include "common/d14com.h"
#include "common/nodcom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "float/float_reports.h"
#include "framework/fortran_format.h"
#include "launch/launch_trace.h"
#include "main/headers.h"
#include "main/utilities.h"
#include "numerics/node_transforms.h"

namespace {

constexpr int kHardPoint = 2;       ///< characteristic kind of a sea-bed hard point
constexpr int kPageFull = 53;       ///< a group that would reach this count begins a page
constexpr int kAfterHeader = 13;    ///< the count once the header is printed
constexpr int kStartCount = 99;     ///< the count at the start of a call: the first group begins a page

void line(const std::string& text) { tw::fmt::print(UNITCOM.NPRT, "(A)", {text}); }

void header(int numrec, int ianal, int icran, int iflood) {
  NEWPAG();
  line(" ");
  line(std::string(27, ' ') + "* * * * C R A N E   H O O K / S E A   B E D   L O A D S * * * * ");
  std::string dashes(35, ' ');
  for (int k = 0; k < 24; ++k) dashes += "- ";
  line(dashes);
  line("");
  tw::fmt::print(UNITCOM.NPRT, "(38X,A,I3,A,I3)", {" RECORD NUMBER      ", numrec, " - ANALYSIS NUMBER  ", ianal});
  tw::fmt::print(UNITCOM.NPRT, "(38X,A,I3,A,I3)", {" CRANE HOOK SEQUENCE", icran, " - FLOODING SEQUENCE", iflood});
  line("");
  const std::string rule = " " + std::string(130, '-');
  line(rule);
  line(" LINE ATTACH  TENSION    FORCE AT THE ATTACH POINT/HOOK        MOMENTS ABOUT THE COG     ATTACH POSITION "
       "(FRA) HK/SB POSITION (FRA)");
  line(std::string(60, ' ') + "                                                   SB W.R.T.ATTACH(FRA)");
  line(" NUMB  NODE (MAGNITUDE)     X          Y          Z          X         Y         Z          X      Y      Z "
       "      X      Y      Z  ");
  line(rule);
  line(" ");
}

// Line L of the sequence belongs to structure IS: at one of its ends, or,
// the first line of a sling with no structure at end 1, through the next line.
bool belongs(int l, int last, int is) {
  const tw::Mat1<int32_t>& x = CRNCOM.LINIDX;
  if (x(1, l) == is || x(3, l) == is) return true;
  return x(1, l) == 0 && l < last && x(1, l + 1) == is;
}

// The current global position of internal node N of structure S.
void node_at(int n, int s, double p[3]) {
  p[0] = p[1] = p[2] = 0.0;
  NODEPN(n, s, p[0], p[1], p[2]);
}

}  // namespace

void PRHKLD(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS) {
  if (tw::trace_level("PRHKLD  ") >= 1) {
    tw::launch::trace_name("PRHKLD  ");
    tw::launch::trace_ints(" IANL ICRN IFLD INC IREC NSI", {IANAL, ICRAN, IFLOOD, INC, NUMREC, IS});
  }
  const CrnCom& c = CRNCOM;
  if (ICRAN < 1 || ICRAN > CrnCom::MAXSEQ || c.LINSEQ(ICRAN) <= 0) return;
  if (INC != ANLCOM.NADEFS(8, IANAL) - ANLCOM.NADEFS(7, IANAL) + 1) return;

  const int first = c.LINFST(ICRAN), last = std::min(first + c.LINSEQ(ICRAN) - 1, CrnCom::MAXLIN);
  int count = kStartCount, left = 0;
  double gf[3] = {}, gm[3] = {};
  for (int l = first; l <= last; ++l) {
    if (!belongs(l, last, IS)) continue;
    if (left == 0) {
      left = std::max(1, c.LINIDX(6, l));
      for (int k = 0; k < 3; ++k) gf[k] = gm[k] = 0.0;
      if (count + left >= kPageFull) {
        header(NUMREC, IANAL, ICRAN, IFLOOD);
        count = kAfterHeader;
      }
    }
    const double f[3] = {c.CABFRC(1, l), c.CABFRC(2, l), c.CABFRC(3, l)};
    const double tension = std::sqrt(f[0] * f[0] + f[1] * f[1] + f[2] * f[2]);
    double p1[3] = {}, p2[3] = {c.LINVAL(3, l), c.LINVAL(4, l), c.LINVAL(5, l)};
    if (c.LINIDX(2, l) != 0) node_at(c.LINIDX(2, l), c.LINIDX(1, l), p1);
    if (c.LINIDX(4, l) != 0) node_at(c.LINIDX(4, l), c.LINIDX(3, l), p2);
    double r[3], m[3];
    for (int k = 0; k < 3; ++k) r[k] = p2[k] - STSCOM.STSPOS(k + 1, IS);
    m[0] = r[1] * f[2] - r[2] * f[1];
    m[1] = r[2] * f[0] - r[0] * f[2];
    m[2] = r[0] * f[1] - r[1] * f[0];
    if (c.LINIDX(1, l) != 0)
      for (int k = 0; k < 3; ++k) {
        gf[k] += f[k];
        gm[k] += m[k];
      }
    const int node = c.LINIDX(2, l) != 0 ? NODCOM.NODNUM(c.LINIDX(2, l)) : 0;
    tw::fmt::print(UNITCOM.NPRT, "(1X,I3,I7,1P,D11.3,1X,3D11.3,1X,3D10.2,1X,0P,3F7.2,1X,3F7.2)",
                   {l, node, tension, f[0], f[1], f[2], m[0], m[1], m[2], p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]});
    count += 1;
    if (--left > 0) continue;
    const int ch = c.LINIDX(5, l);
    if (ch >= 1 && ch <= D14Com::MAXCHR && D14COM.CHRTYP(ch) == kHardPoint) {
      tw::fmt::print(UNITCOM.NPRT, "(110X,3F7.3)", {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]});
      count += 3;
    } else {
      line("");
      const double g = std::sqrt(gf[0] * gf[0] + gf[1] * gf[1] + gf[2] * gf[2]);
      tw::fmt::print(UNITCOM.NPRT, "(A,1P,D11.3,1X,3D11.3,1X,3D10.2)",
                     {" TOTAL HOOK", g, gf[0], gf[1], gf[2], gm[0], gm[1], gm[2]});
      line(" ");
      count += 4;
    }
  }
}
