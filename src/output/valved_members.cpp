// WRVALV and VTUBPR, the time history of the valved flooded members.
//
// After every predictor pass WRVALV writes, for each structure with flooded
// members in the launch's sequence, a step record VLVSTP (time, step,
// structure) and one record VLVMEM per valved member on the scratch unit
// NSD12; at the end of the run VTUBPR reads the unit back and prints the
// jacket's valved members at the print steps.
#include <string>
#include <vector>

#include "common/d13com.h"
#include "common/flocom.h"
#include "common/lstcom.h"
#include "common/prtcom.h"
#include "common/stpcom.h"
#include "common/unitcom.h"
#include "flooding/flooding.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/headers.h"
#include "main/trace_lines.h"
#include "main/utilities.h"
#include "output/valved_members.h"

namespace {

constexpr int kSequence = 1;     ///< the launch floods in sequence 1
constexpr int kPageFull = 49;    ///< rows of a page before the next one starts
constexpr int kRowLines = 3;     ///< lines a member's row takes
const char* const kState[3] = {"CLOSED", " OPEN ", " OPEN "};
const char* const kFluid[3] = {" NONE ", " GAS  ", " WATER"};

std::string cell(const char* const table[3], int word) { return (word >= 0 && word <= 2) ? table[word] : "      "; }

/// The member rows of structure IS in the launch's sequence, in row order,
/// and whether the structure has any.
std::vector<int> valved_rows(int is, bool& any) {
  std::vector<int> rows;
  any = false;
  for (int m = 1; m <= FloCom::MAXMEM; ++m) {
    if (D13COM.MEMSEQ(m) != kSequence || D13COM.MEMSTR(m) != is) continue;
    any = true;
    if (FLOCOM.ICFPAR(1, m) == tw::flood::kVtube) rows.push_back(m);
  }
  return rows;
}

/// One VLVMEM record as read back.
struct MemberRecord {
  int im = 0;
  std::string name;
  double pfl = 0, wmas = 0, fz = 0, pint = 0;
  double flow[2] = {}, vel[2] = {}, dp[2] = {}, pext[2] = {};
  std::string stat[2], fluid[2];
};

MemberRecord take(tw::units::RecordReader& r) {
  MemberRecord b;
  b.im = r.i4();
  b.name = r.text(5);
  b.pfl = r.r8();
  b.wmas = r.r8();
  b.fz = r.r8();
  b.pint = r.r8();
  for (int v = 0; v < 2; ++v) {
    b.flow[v] = r.r8();
    b.vel[v] = r.r8();
    b.dp[v] = r.r8();
    b.pext[v] = r.r8();
    b.stat[v] = r.text(6);
    b.fluid[v] = r.text(6);
  }
  return b;
}

void heading(int nprt) {
  tw::fmt::print(nprt, "(A)", {" "});
  tw::fmt::print(nprt, "(20X,A)",
                 {" * * * * T I M E   H I S T O R Y   O F   V A L V E   F L O O D E D   M E M B E R S * * * *"});
  std::string dashes;
  for (int k = 0; k < 37; ++k) dashes += " -";
  tw::fmt::print(nprt, "(28X,A)", {dashes});
  tw::fmt::print(nprt, "(A)", {""});
  const std::string rule = " " + std::string(130, '-');
  tw::fmt::print(nprt, "(A)", {rule});
  tw::fmt::print(nprt, "(A)",
                 {"   TIME  RECORD STRUC  MEMBER MEMBER %FLOODED  MASS    DISTANCE   ABSOLUTE   F L O O D   V A L V E  "
                  "(1) / V E N T   V A L V E (2)"});
  tw::fmt::print(nprt, "(A)",
                 {"  (SECS) NUMBER NUMBER NUMBER NAME            FLOODED  FROM FREE    GAS       FLOOD   FLOOD  "
                  "DIFFERENTIAL  EXTERNAL  STATUS  FLUID"});
  tw::fmt::print(nprt, "(A)",
                 {"                                                       SURFACE    PRESSURE    RATE   VELOCITY  "
                  "PRESSURE    PRESSURE         FLOWING"});
  tw::fmt::print(nprt, "(A)", {rule});
}

void row(int nprt, bool full, double t, int istep, int is, int b, const MemberRecord& r) {
  tw::fmt::print(nprt, "(A)", {""});
  const char* tail = "A5,0PF9.2,1PE10.3,0PF8.2,1PE13.4,0PF8.2,F9.2,1P2E12.4,1X,A6,1X,A6)";
  if (full) {
    tw::fmt::print(nprt, std::string("(1X,F7.2,I7,I5,I8,2X,") + tail,
                   {t, istep, is, b, r.name, r.pfl, r.wmas, r.fz, r.pint, r.flow[0], r.vel[0], r.dp[0], r.pext[0],
                    r.stat[0], r.fluid[0]});
  } else {
    tw::fmt::print(nprt, std::string("(1X,20X,I8,2X,") + tail,
                   {b, r.name, r.pfl, r.wmas, r.fz, r.pint, r.flow[0], r.vel[0], r.dp[0], r.pext[0], r.stat[0],
                    r.fluid[0]});
  }
  tw::fmt::print(nprt, "(75X,F8.2,F9.2,1P2E12.4,1X,A6,1X,A6)",
                 {r.flow[1], r.vel[1], r.dp[1], r.pext[1], r.stat[1], r.fluid[1]});
}


}  // namespace

void WRVALV(int IS, int ITIME) {
  if (LSTCOM.NBACK != 0) return;
  bool any = false;
  const std::vector<int> rows = valved_rows(IS, any);
  if (!any) return;
  const int unit = UNITCOM.NSD12;
  tw::units::RecordWriter step;
  step.r8(LSTCOM.TIMNOW).i4(ITIME).i4(IS);
  tw::units::write_record(unit, step);
  const auto& F = FLOCOM;
  for (int m : rows) {
    tw::units::RecordWriter rec;
    const double tvol = F.CFPROP(1, m);
    rec.i4(m).text(D13COM.VLVNAM(m), 5);
    rec.r8(tvol > 0 ? 100.0 * F.RCFVAR(21, m) / tvol : 0.0).r8(F.RCFVAR(22, m)).r8(-F.CFZVAR(1, m)).r8(F.RCFVAR(6, m));
    for (int v = 1; v <= 2; ++v) {
      rec.r8(F.RCFVAR(14 + v, m)).r8(F.RCFVAR(12 + v, m)).r8(F.RCFVAR(10 + v, m)).r8(F.RCFVAR(8 + v, m));
      rec.text(cell(kState, F.ICFVAR(2 * v - 1, m)), 6).text(cell(kFluid, F.ICFVAR(2 * v, m)), 6);
    }
    tw::units::write_record(unit, rec);
  }
}

void VTUBPR() {
  const int level = tw::trace_level("VTUBPR  ");
  bool any = false;
  const std::vector<int> jacket = valved_rows(1, any);
  int ncfmem = 0, first_row = 0;
  for (int m = 1; m <= FloCom::MAXMEM; ++m)
    if (D13COM.MEMSEQ(m) == kSequence && D13COM.MEMSTR(m) == 1) {
      ++ncfmem;
      if (first_row == 0) first_row = m;
    }
  if (level >= 1) tw::fmt::print(UNITCOM.NTRC, "(A,I5)", {" *VTUBPR  * NFLSEQ(1,1)", ncfmem});
  if (level >= 3) {
    tw::fmt::print(UNITCOM.NTRC, "(A,I6)", {" NCFMEM", ncfmem});
    tw::fmt::print(UNITCOM.NTRC, "(A,I6)", {" MNTS  ", STPCOM.NSTEP});
  }
  PRTCOM.NPLINE = 99;
  if (ncfmem == 0) return;
  // Records of the valved members of the other structures that flood are
  // skipped: each step holds one step record per such structure.
  int other[4] = {0, 0, 0, 0};
  for (int is = 2; is <= 3; ++is) {
    bool has = false;
    other[is] = static_cast<int>(valved_rows(is, has).size());
  }
  const int unit = UNITCOM.NSD12, nprt = UNITCOM.NPRT;
  const int nprev = PRTCOM.PRTINT > 0 ? PRTCOM.PRTINT : 1;
  tw::units::rewind(unit);
  tw::units::RecordReader rec;
  int steps = 0;
  while (steps < STPCOM.NSTEP) {
    if (tw::units::read_record(unit, rec) != 0) return;
    const double t = rec.r8();
    const int istep = rec.i4(), is = rec.i4();
    if (is != 1) {
      const int skip = is >= 2 && is <= 3 ? other[is] : 0;
      for (int k = 0; k < skip; ++k)
        if (tw::units::read_record(unit, rec) != 0) return;
      continue;
    }
    ++steps;
    if (level >= 4) {
      tw::fmt::print(UNITCOM.NTRC, "(A)", {"1"});
      tw::fmt::print(UNITCOM.NTRC, "(A,I5)", {" TIME HISTORY RECORD NUMBER", steps});
      tw::fmt::print(UNITCOM.NTRC, "(A)", {" " + std::string(130, '-')});
    }
    const bool printed = (istep - 1) % nprev == 0;
    for (std::size_t k = 0; k < jacket.size(); ++k) {
      if (tw::units::read_record(unit, rec) != 0) return;
      const MemberRecord b = take(rec);
      if (level >= 5) {
        tw::fmt::print(UNITCOM.NTRC, "(A,I6)", {" ITYPE ", FLOCOM.ICFPAR(1, jacket[k])});
        const double d[12] = {b.pfl,    b.wmas,   b.fz,     b.pint,   b.flow[0], b.vel[0],
                              b.dp[0],  b.pext[0], b.flow[1], b.vel[1], b.dp[1],   b.pext[1]};
        tw::trace::reals(" IM " + std::to_string(b.im) + " " + b.name + " " + b.stat[0] + b.fluid[0] + b.stat[1] +
                             b.fluid[1],
                         d, 12);
      }
      // The page is full-checked at every record read, printed step or not.
      if (PRTCOM.NPLINE > kPageFull) {
        NEWPAG();
        heading(nprt);
        PRTCOM.NPLINE = 0;
      }
      if (!printed) continue;
      // The time, step and structure stand on the first row of a page and
      // on the row of the table's first member (valved or not).
      const bool full = PRTCOM.NPLINE == 0 || jacket[k] == first_row;
      PRTCOM.NPLINE += kRowLines;
      row(nprt, full, t, istep, is, b.im, b);
    }
  }
}
