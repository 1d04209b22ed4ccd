// Element diagnostics: a detailed account of one element's loads.
#include "hydro/element_dump.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/elmwrk.h"
#include "common/frcwrk.h"
#include "common/lstcom.h"
#include "common/prnwrk.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "hydro/element_trace.h"
#include "main/headers.h"
#include "main/utilities.h"
#include "numerics/vecmat.h"

using tw::CRef;
using tw::DRef;

namespace {

constexpr double kDegrees = double(57.29578f);  // radians to degrees

int nprt() { return UNITCOM.NPRT; }
void text(const std::string& line) { tw::fmt::print(nprt(), "(A)", {line}); }
void rule(char c, int n) { text(" " + std::string(static_cast<std::size_t>(n), c)); }

// A heading of six axis labels, each ending at the last column of its field:
// fields of width W after a label column of LABEL characters (and the
// leading blank).
void axis_heading(int label, int w) {
  static const char* const kAxes[6] = {"X", "Y", "Z", "WX", "WY", "WZ"};
  std::string line(static_cast<std::size_t>(1 + label), ' ');
  for (const char* a : kAxes) {
    const std::string s(a);
    line += std::string(static_cast<std::size_t>(w - 3) - s.size(), ' ') + s + "   ";
  }
  text(line.substr(0, line.find_last_not_of(' ') + 1));
}

// A row: LABEL then the values of V, in FORMAT.
void row(const char* format, const std::string& label, CRef v, int n) {
  std::vector<tw::fmt::Arg> args{label};
  for (int i = 1; i <= n; ++i) args.emplace_back(v(i));
  tw::fmt::print(nprt(), format, args);
}

// Moves the load six-vector L (global, about the structure's position) to
// the rocker pin at arm R from that position and turns force and moment
// into rocker-pin axes: (RPADC F, RPADC (M + F x R)).
void to_pin(CRef l, CRef r, DRef out) {
  double m[3], fxr[3], t[9];
  VECCRS(l, r, fxr);
  VECADD(m, l.from(4), fxr, 3);
  for (int j = 1; j <= 3; ++j)
    for (int i = 1; i <= 3; ++i) t[i - 1 + 3 * (j - 1)] = LSTCOM.RPADC(i, j);
  MATVEC(t, l, out, 3);
  MATVEC(t, m, out.from(4), 3);
}

// Step 2: the motion rows, rotations in degrees, and the rocker pin's
// acceleration as a point of structure IS while the jacket is supported.
void motion_rows(int is) {
  auto& mo = PRNWRK.DMOTN;
  for (int i = 1; i <= 6; ++i) {
    const double f = i > 3 ? kDegrees : 1.0;
    mo(i, 1) = STSCOM.STSPOS(i, is) * f;
    mo(i, 2) = STSCOM.STSVEL(i, is) * f;
    mo(i, 3) = STSCOM.STSACC(i, is) * f;
    mo(i, 4) = 0.0;
  }
  if (TIMCOM.NCNPT != 1) return;
  double r[3], omega[3], alpha[3], ar[3], wr[3], wwr[3];
  for (int i = 1; i <= 3; ++i) {
    r[i - 1] = LSTCOM.RPAORG(i) - STSCOM.STSPOS(i, is);
    omega[i - 1] = STSCOM.STSVEL(i + 3, is);
    alpha[i - 1] = STSCOM.STSACC(i + 3, is);
  }
  VECCRS(alpha, r, ar);
  VECCRS(omega, r, wr);
  VECCRS(omega, wr, wwr);
  for (int i = 1; i <= 3; ++i) {
    mo(i, 4) = STSCOM.STSACC(i, is) + ar[i - 1] + wwr[i - 1];
    mo(i + 3, 4) = alpha[i - 1];
  }
}

void motion_page(int is) {
  NEWPAG();
  tw::fmt::print(nprt(), "(A,A,I3,A,F10.4,A,F10.6)",
                 {" DETAILED DIAGNOSTICS OF EACH ELEMENT ON", " STRUCTURE", is, " AT TIME=", LSTCOM.TIMNOW,
                  " TIME STEP=", LSTCOM.DT(4)});
  rule('*', 86);
  axis_heading(12, 11);
  rule('-', 78);
  static const char* const kRows[4] = {"POSITION    ", "VELOCITY    ", "ACCELERATION", "            "};
  for (int k = 1; k <= 4; ++k) row("(1X,A12,1P,6E11.3)", kRows[k - 1], PRNWRK.DMOTN.column(k), 6);
}

void element_block(int iel, int istat) {
  text(" EL NO. L.C. CASE       1          2          3          4          5          6          7      ");
  // The column numbers 8 to 14 under 1 to 7.
  text(std::string(17, ' ') + tw::fmt::line("(I8,6I11)", {8, 9, 10, 11, 12, 13, 14}));
  rule('-', 95);
  double v[14];
  for (int i = 1; i <= 12; ++i) v[i - 1] = ELMWRK.XN(i);
  v[12] = ELMWRK.WMASS;
  v[13] = ELMWRK.ETAC;
  std::vector<tw::fmt::Arg> first{iel, ELMCOM.ELMTOP(3, iel), istat};
  for (int i = 0; i < 7; ++i) first.emplace_back(v[i]);
  tw::fmt::print(nprt(), "(1X,I6,2I5,1P,7E11.3)", first);
  std::vector<tw::fmt::Arg> rest;
  for (int i = 7; i < 14; ++i) rest.emplace_back(v[i]);
  tw::fmt::print(nprt(), "(18X,1P,7E11.3)", rest);

  axis_heading(18, 10);
  rule('-', 78);
  row("(1X,A18,1P,6E10.2)", "POSITION(LOC AXIS)", ELMWRK.RCG, 3);
  double rel[6];
  for (int i = 1; i <= 3; ++i) {
    rel[i - 1] = ELMWRK.VEL1(i);
    rel[i + 2] = ELMWRK.VEL2(i);
  }
  row("(1X,A18,1P,6E10.2)", "VELOCITY(LOC ORGN)", rel, 6);
  row("(1X,A18,1P,6E10.2)", "ACCELERATION(ORGN)", ELMWRK.ACCL, 6);
}

// Steps 5-7: the added-mass matrix and the force components, local and global.
void load_tables() {
  text(std::string("   A D D E D    M A S S    M A T R I X    ") + "  HYDROSTATIC  DRAG       SLAM    CENTRIFUGAL" +
       "  INERTIA ");
  text(std::string(42, ' ') + "   FORCE       FORCE     FORCE(AM) FORCE(AM) " + "  FORCE(AM) ");
  rule('-', 117);
  text(" L O C A L ");
  for (int k = 1; k <= 6; ++k) {
    std::vector<tw::fmt::Arg> a{k};
    for (int j = 1; j <= 6; ++j) a.emplace_back(FRCWRK.ADDL(k, j));
    a.emplace_back(ELMWRK.HSTL()(k));
    a.emplace_back(ELMWRK.DRGL()(k));
    a.emplace_back(ELMWRK.SLML()(k));
    a.emplace_back(ELMWRK.AMIL()(k));
    // No centrifugal force in local axes: its field stays blank.
    tw::fmt::print(nprt(), "(1X,I2,1P,6E10.2,3E11.3,11X,E11.3)", a);
  }
  text(" G L O B A L");
  for (int k = 1; k <= 6; ++k) {
    std::vector<tw::fmt::Arg> a{k};
    for (int j = 1; j <= 6; ++j) a.emplace_back(ELMWRK.ADDG(k, j));
    for (auto v : {ELMWRK.HSTG(), ELMWRK.DRGG(), ELMWRK.SLMG(), ELMWRK.CFGG(), ELMWRK.AMIG()}) a.emplace_back(v(k));
    tw::fmt::print(nprt(), "(1X,I2,1P,6E10.2,5E11.3)", a);
  }
}

// Step 8: the element's loads at the rocker pin and their running sum.
void pin_block(int iel) {
  if (iel == 1) PRNWRK.TOTEX.fill(0.0);
  double r[3];
  for (int i = 1; i <= 3; ++i) r[i - 1] = LSTCOM.RPAORG(i) - STSCOM.STSPOS(i, 1);
  for (int i = 1; i <= 3; ++i) ELMWRK.RCG(i) = r[i - 1];
  const tw::Vec1<double> loads[5] = {ELMWRK.HSTG(), ELMWRK.DRGG(), ELMWRK.SLMG(), ELMWRK.CFGG(), ELMWRK.AMIG()};
  for (int k = 1; k <= 5; ++k) {
    to_pin(loads[k - 1], r, PRNWRK.DPINLD.column(k));
    VECINC(PRNWRK.TOTEX, PRNWRK.DPINLD.column(k), 6);
  }
  for (int k = 1; k <= 6; ++k)
    tw::fmt::print(nprt(), "(1X,I2,1P,3E11.3)", {k, ELMWRK.SCRWRK(k), ELMWRK.SCRWRK(k + 6), PRNWRK.TOTINR(k)});
  text(" A T   R P I N");
  text(std::string(7, ' ') + "GYRO       MASS*A     TOTINR" + "     TOTEX");
  // TOTINR is moved and turned as a copy: a second print of the same vector
  // shows the same values.
  double totinr[6];
  to_pin(PRNWRK.TOTINR, r, totinr);
  for (int k = 1; k <= 6; ++k) {
    std::vector<tw::fmt::Arg> a{k, PRNWRK.GYRO(k), PRNWRK.MASSA(k), totinr[k - 1], PRNWRK.TOTEX(k)};
    for (int j = 1; j <= 5; ++j) a.emplace_back(PRNWRK.DPINLD(k, j));
    tw::fmt::print(nprt(), "(1X,I2,1P,9E11.3)", a);
  }
}

}  // namespace

void DUMP(int IEL, int IS, int ISTAT) {
  const int k = tw::trace_row("DUMP    ");
  if (k <= 0) return;
  if (TRCCOM.ITRACE(1, k) >= 1)
    tw::elem::trace_ints(" *DUMP    * IJ2 NSI NCS", {IEL, IS, ISTAT});
  const int type_filter = TRCCOM.ITRACE(2, k), state_filter = TRCCOM.ITRACE(3, k);
  if (type_filter > 0 && std::abs(ELMCOM.ELMTOP(6, IEL)) != type_filter) return;
  if (state_filter > 0 && ISTAT != state_filter) return;

  motion_rows(IS);
  motion_page(IS);
  element_block(IEL, ISTAT);
  load_tables();
  if (IS != 2 && TIMCOM.NCNPT != 0) pin_block(IEL);
}
