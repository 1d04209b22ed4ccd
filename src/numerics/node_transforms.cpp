// Node position transforms.
#include "numerics/node_transforms.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "common/area.h"
#include "common/elmcom.h"
#include "common/femluk.h"
#include "common/lstcom.h"
#include "common/modcom.h"
#include "common/nodcom.h"
#include "common/rokcom.h"
#include "common/runcom.h"
#include "common/stscom.h"
#include "common/trccom.h"
#include "common/unitcom.h"
#include "framework/fortran_format.h"
#include "main/utilities.h"
#include "model/model_rules.h"
#include "numerics/vecmat.h"

using tw::CRef;
using tw::DRef;

namespace {

constexpr int kOptionTRC1 = 25;  ///< OPTIONS flag: default trace level of every traced routine

/// The relative vectors of the previous calls, kept from call to call
/// (NODPEC reuses its own for N < 0); a data area, so that a new run starts
/// from zero vectors.
struct NodeTransformState {
  double nodepn_r[3] = {0.0, 0.0, 0.0};  ///< NODEPN: point minus reference point, model axes
  double nodpec_r[3] = {0.0, 0.0, 0.0};  ///< NODPEC: the same for its last point
};

TW_DATA_AREA(NodeTransformState, NODTRN);

int default_trace_level() { return RUNCOM.OPTFLG[kOptionTRC1 - 1]; }

// Trace level of NODEPN: the entry's level, unless the entry names another
// structure (its second integer) or nodes (its third to sixth) that do not
// include this one.
int nodepn_trace_level(int n, int is) {
  const int k = tw::trace_row("NODEPN  ");
  if (k <= 0) return default_trace_level();
  const int other_structure = TRCCOM.ITRACE(2, k);
  if (other_structure > 0 && other_structure != is) return default_trace_level();
  int sum = 0;
  bool named = false;
  for (int i = 3; i <= 6; ++i) {
    const int node = TRCCOM.ITRACE(i, k);
    sum += node;
    if (node > 0 && node == n) named = true;
  }
  if (sum != 0 && !named) return default_trace_level();
  return TRCCOM.ITRACE(1, k);
}

void trace_header(std::string_view name, std::string_view label, int i1, int i2) {
  tw::fmt::print(UNITCOM.NTRC, "(A,A8,A,A,2I5)", {" *", name, "*", label, i1, i2});
}

void trace_values(std::string_view label, CRef v, int n) {
  std::vector<tw::fmt::Arg> args{label};
  for (int i = 1; i <= n; ++i) args.emplace_back(v(i));
  tw::fmt::print(UNITCOM.NTRC, n == 6 ? "(A7,6E12.5)" : "(A7,3E12.5)", args);
}

// Structure IS (1..3): global position of the body point with relative vector r.
void place_on_structure(int is, CRef r, double& x, double& y, double& z) {
  const auto& ax1 = LSTCOM.STRAX1;
  const auto& ax2 = LSTCOM.STRAX2;
  const auto& ax3 = LSTCOM.STRAX3;
  x = ax1(1, is) * r(1) + ax2(1, is) * r(2) + ax3(1, is) * r(3) + STSCOM.STSPOS(1, is);
  y = ax1(2, is) * r(1) + ax2(2, is) * r(2) + ax3(2, is) * r(3) + STSCOM.STSPOS(2, is);
  z = ax1(3, is) * r(1) + ax2(3, is) * r(2) + ax3(3, is) * r(3) + STSCOM.STSPOS(3, is);
}

}  // namespace

void NODEPN(int N, int IS, double& X, double& Y, double& Z) {
  const int level = nodepn_trace_level(N, IS);
  if (level >= 1) trace_header("NODEPN  ", " NSI N", IS, N);

  if (IS < 1 || IS > 4) {
    // The fixed world: model coordinates are global (a point given with
    // N = 0 stays where it is).  No structure above 4 exists; it is taken
    // as the fixed world rather than read outside the tables.
    if (N > 0) {
      X = NODCOM.NODX(N);
      Y = NODCOM.NODY(N);
      Z = NODCOM.NODZ(N);
    }
    if (level >= 2) {
      const double p[3] = {X, Y, Z};
      trace_values(" X Y Z ", p, 3);
    }
    return;
  }

  // The point in model coordinates, and its vector from the body's reference point.
  double point[3] = {X, Y, Z};
  if (N > 0) {
    point[0] = NODCOM.NODX(N);
    point[1] = NODCOM.NODY(N);
    point[2] = NODCOM.NODZ(N);
  }
  const bool rocker = (IS == 4);
  double ref[3];
  for (int i = 1; i <= 3; ++i) ref[i - 1] = rocker ? ROKCOM.ROKREF(i) : STSCOM.STSREF(i, IS);
  double* r = NODTRN.nodepn_r;
  VECSUB(r, point, ref, 3);

  if (rocker) {
    // Rocker axes to global: transpose of the global-to-rocker matrix.
    const auto& t = ROKCOM.ROKMAT;
    X = t(1, 1) * r[0] + t(2, 1) * r[1] + t(3, 1) * r[2] + ROKCOM.ROKPOS(1);
    Y = t(1, 2) * r[0] + t(2, 2) * r[1] + t(3, 2) * r[2] + ROKCOM.ROKPOS(2);
    Z = t(1, 3) * r[0] + t(2, 3) * r[1] + t(3, 3) * r[2] + ROKCOM.ROKPOS(3);
  } else {
    place_on_structure(IS, r, X, Y, Z);
  }

  if (level >= 2) {
    const double p[3] = {X, Y, Z};
    trace_values(" X Y Z ", p, 3);
  }
  if (level >= 3) {
    trace_values(" XX/Y/Z", point, 3);
    trace_values(rocker ? " RPREF " : " CGST  ", ref, 3);
    trace_values(" VXX/YZ", r, 3);
    double axis[3][3];
    for (int i = 1; i <= 3; ++i) {
      for (int j = 1; j <= 3; ++j) {
        // The body's local axes in global components.
        axis[j - 1][i - 1] = rocker                ? ROKCOM.ROKMAT(j, i)
                             : j == 1              ? LSTCOM.STRAX1(i, IS)
                             : j == 2              ? LSTCOM.STRAX2(i, IS)
                                                   : LSTCOM.STRAX3(i, IS);
      }
    }
    trace_values(" XREF  ", axis[0], 3);
    trace_values("       ", axis[1], 3);
    trace_values("       ", axis[2], 3);
    if (rocker) {
      trace_values(" POSNRP", ROKCOM.ROKPOS, 3);
    } else {
      trace_values(" POSN  ", STSCOM.STSPOS.column(IS), 6);
    }
  }
}

void NODPVA(int N, int IS, DRef P, DRef V, DRef A) {
  const int level = tw::trace_level("NODPVA  ");
  if (level >= 1) trace_header("NODPVA  ", " NODE NSI", N, IS);

  // r: the point's vector from the body's position.
  double r[3];
  if (N == 0 && IS == 0) {
    CPYDBL(r, P, 3);
  } else {
    NODEPN(N, IS, P(1), P(2), P(3));
    if (IS >= 1 && IS <= StsCom::MAXSTR) {
      VECSUB(r, P, STSCOM.STSPOS.column(IS), 3);
    } else if (IS < 1) {
      CPYDBL(r, P, 3);
    } else {
      return;  // the rocker's motion is not held here: P only
    }
  }

  // The body's motion: (v, w) and (a, alpha).
  double vel[6], acc[6];
  if (IS >= 1) {
    CPYDBL(vel, STSCOM.STSVEL.column(IS), 6);
    CPYDBL(acc, STSCOM.STSACC.column(IS), 6);
  } else {
    CPYDBL(vel, V, 6);
    CPYDBL(acc, A, 6);
  }
  const CRef w(vel + 3), alpha(acc + 3);

  // V = v + w x r; A = a + w x (w x r) + alpha x r.
  double wr[3], wwr[3], ar[3];
  VECCRS(w, r, wr);
  VECCRS(w, wr, wwr);
  VECCRS(alpha, r, ar);
  VECADD(V, vel, wr, 3);
  VECADD(A, acc, wwr, 3);
  VECINC(A, ar, 3);

  if (level >= 2) {
    trace_values(" PSNODE", P, 3);
    trace_values(" VENODE", V, 3);
    trace_values(" ACNODE", A, 3);
  }
  if (level >= 3) {
    if (IS >= 1) trace_values(" POSN  ", STSCOM.STSPOS.column(IS), 6);
    trace_values(" VEL   ", vel, 6);
    trace_values(" ACC   ", acc, 6);
    trace_values(" X1    ", r, 3);
    trace_values(" X2    ", wr, 3);
    trace_values(" X3    ", wwr, 3);
    trace_values(" X4    ", ar, 3);
  }
}

namespace {

// Position in the eccentricity tables of element user number IUSER, trying
// position IEL first; 0 when the element has no eccentricity entry.
int eccentricity_entry(int iel, int32_t iuser) {
  const auto& fe = FEMLUK.FECCEL;
  if (iel >= 1 && iel <= fe.size() && fe(iel) == iuser) return iel;
  const int n = std::min<int>(FEMLUK.NECCEL, static_cast<int>(fe.size()));
  for (int k = 1; k <= n; ++k) {
    if (fe(k) == iuser) return k;
  }
  return 0;
}

}  // namespace

void NODPEC(int N, int IEND, int IS, int IEL, double& X, double& Y, double& Z, double& EMAG) {
  // End eccentricity of a converted beam of the jacket.
  double e[3] = {0.0, 0.0, 0.0};
  EMAG = 0.0;
  if (IS == 1 && IEL >= 1 && IEL <= MODCOM.NELF) {
    const int k = eccentricity_entry(IEL, ELMCOM.ELMNUM(IEL));
    if (k > 0) {
      e[0] = double(FEMLUK.FECCX(IEND, k));
      e[1] = double(FEMLUK.FECCY(IEND, k));
      e[2] = double(FEMLUK.FECCZ(IEND, k));
      VECLEN(e, EMAG, 3);
    }
  }

  double* r = NODTRN.nodpec_r;
  if (N >= 0) {
    double point[3] = {X, Y, Z};
    if (N > 0) {
      point[0] = NODCOM.NODX(N);
      point[1] = NODCOM.NODY(N);
      point[2] = NODCOM.NODZ(N);
    }
    if (IS >= 1 && IS <= StsCom::MAXSTR) {
      VECSUB(r, point, STSCOM.STSREF.column(IS), 3);
    } else {
      CPYDBL(r, point, 3);
    }
    VECINC(r, e, 3);
  }

  if (IS >= 1 && IS <= StsCom::MAXSTR) {
    place_on_structure(IS, r, X, Y, Z);
  } else {
    // The fixed world: model coordinates are global.
    X = r[0];
    Y = r[1];
    Z = r[2];
  }
}

void ELMPTR(int IEL, int IFLAG, int& PTR1, int& PTR2) {
  // A packed member reference: 100000 x first element + number of elements.
  // A number that does not name a run inside the element table is a plain
  // element number, not a member.
  int first = 0, last = 0;
  PTR1 = 0;
  PTR2 = 0;
  if (!tw::model::packed_run(ELMCOM.ELMREF(IEL), first, last) || IFLAG < 0) return;
  const int start = ELMCOM.ELMTOP(1, first);
  const int end = ELMCOM.ELMTOP(2, last);
  if (IFLAG == 0) {
    PTR1 = start;
    PTR2 = end;
  } else {
    PTR1 = end;
    PTR2 = start;
  }
}
