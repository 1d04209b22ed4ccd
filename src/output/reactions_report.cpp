// The final reactions and loads report PRREAC and its helpers.
#include "output/reactions_report.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/elmcom.h"
#include "common/lcscom.h"
#include "common/lgecom.h"
#include "common/rokcom.h"
#include "common/lstcom.h"
#include "common/nodcom.h"
#include "common/prtcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"
#include "hydro/tube_loads.h"
#include "main/headers.h"
#include "numerics/node_transforms.h"
#include "numerics/rotations.h"

namespace {

using V3 = std::array<double, 3>;
using Six = std::array<double, 6>;
using Args = std::vector<tw::fmt::Arg>;

constexpr int kTube = 4;
/// More lines than this since a table's heading start a new page.
constexpr int kPageLines = 40;
/// The nodal table repeats its heading after this many lines.
constexpr int kNodalLines = 41;

/// Node loads per record by type code: TUBE 2, VTUB 1, SPHE 1, PBOY 1,
/// PMAS 1, DISC 1, TRIA 3, every other type none.
constexpr std::array<int, 15> kLoadedNodes = {0, 0, 0, 0, 2, 1, 0, 1, 1, 1, 1, 3, 0, 0, 0};

int print(std::string_view format, const Args& args) { return tw::fmt::print(UNITCOM.NPRT, format, args); }

// The job title as twenty 4-character words, kept alive for the arguments.
struct Title {
  std::vector<std::string> words;
  Title() {
    const std::string t = tw::padded(TIMCOM.JOBTTL, 80);
    for (int i = 0; i < 20; ++i) words.push_back(t.substr(std::size_t(4 * i), 4));
  }
  Args args() const {
    Args a;
    for (const std::string& w : words) a.emplace_back(w);
    return a;
  }
};

// The headings of the tables that carry the load case number.
void case_heading(std::string_view format) {
  const Title t;
  Args a = t.args();
  a.emplace_back(LCSCOM.ILCASE);
  print(format, a);
}

constexpr std::string_view kTitleLine = "(' ',/,' JOB TITLE-',20A4,/,/,";
constexpr std::string_view kCaseLines = "55X,'LOAD CASE NUMBER=',I4,/,55X,19('-'),/,/,/,";
constexpr std::string_view kForceColumns =
    "'X-FORCE',9X,'Y-FORCE',9X,'Z-FORCE',9X,'X-MOMENT',8X,'Y-MOMENT',8X,'Z-MOMENT',/,";

std::string member_heading() {
  return std::string(kTitleLine) + "36X,'* * * * L O A D S ','  O N   E A C H   M E M B E R * * * *',/,44X,20('- '),/,/," +
         std::string(kCaseLines) + "' ELEM NO.  TYPE   NODE NUMBERS         '," + std::string(kForceColumns) +
         "1X,131('-'),/)";
}
std::string tube_heading() {
  return std::string(kTitleLine) +
         "26X,'* * * * E L E M E N T   E N D   L O A D S ','  O F   T U B E   M E M B E R * * * *',/,34X,32('- '),/,"
         "49X,'Loads in end1-to-end2 axis system ',/,/," +
         std::string(kCaseLines) + "' ELEM NO.  TYPE   END      END-NODE    '," + std::string(kForceColumns) +
         "1X,131('-'),/)";
}
std::string nodal_heading() {
  return std::string(kTitleLine) + "38X,'* * * * T O T A L   N O D A L   L O A D S ','* * * *',/,46X,17('- '),/,/," +
         std::string(kCaseLines) + "15X,'NODE       '," + std::string(kForceColumns) + "15X,100('-'),/)";
}

Args with_six(Args a, const double* v) {
  for (int i = 0; i < 6; ++i) a.emplace_back(v[i]);
  return a;
}

// The jacket's direction matrix P: rows its axis vectors in global components.
struct Axes {
  double p[3][3];
  Axes() {
    for (int j = 0; j < 3; ++j) {
      p[0][j] = LSTCOM.STRAX1(j + 1, 1);
      p[1][j] = LSTCOM.STRAX2(j + 1, 1);
      p[2][j] = LSTCOM.STRAX3(j + 1, 1);
    }
  }
  V3 to_jacket(const double* v) const {
    V3 r{};
    for (int i = 0; i < 3; ++i) r[i] = p[i][0] * v[0] + p[i][1] * v[1] + p[i][2] * v[2];
    return r;
  }
  V3 to_global(const double* v) const {
    V3 r{};
    for (int j = 0; j < 3; ++j) r[j] = p[0][j] * v[0] + p[1][j] * v[1] + p[2][j] * v[2];
    return r;
  }
};

V3 cross(const V3& a, const V3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

// The records of the load case in order, as the writers left them; the
// reading ends at the end of the unit or at a record of another length.
std::vector<EldRec> load_case_records() {
  std::vector<EldRec> out;
  const int u = UNITCOM.NSD13;
  if (!tw::units::is_open(u) || tw::units::rewind(u) != 0) return out;
  EldRec r;
  while (read_eldrec(u, r) == 0) out.push_back(r);
  return out;
}

bool selected(const EldRec& r) {
  const int e = r.head[0];
  if (e < 1 || e > SizCom::MAXELE) return false;
  return !(ELMCOM.LDANY == 1 && ELMCOM.ELMAUX(1, e) == 0);
}

std::string keyword(int code) { return code >= 1 && code <= TypCom::NKEY ? TYPCOM.ELTKEY(code) : "    "; }

int node_number(int n) { return n >= 1 && n <= SIZCOM.NNODE ? NODCOM.NODNUM(n) : 0; }

// A table whose heading comes again on a new page after more than 40 lines.
struct PagedTable {
  std::string heading;
  int lines = -1;  // before the first element
  void element_starts() {
    if (lines >= 0 && lines <= kPageLines) return;
    NEWPAG();
    case_heading(heading);
    lines = 0;
  }
};

struct Sums {
  std::vector<Six> node;
  std::vector<char> flag;
  Six total{};
};

void member_table(const std::vector<EldRec>& recs, const V3& ref, Sums& s) {
  PagedTable t{member_heading()};
  const bool fdop = optflg(OPT_FDOP) == 1;
  for (const EldRec& r : recs) {
    if (!selected(r)) continue;
    t.element_starts();
    const int code = r.head[1], nn = LDNODS(code);
    Six d{};
    for (int k = 1; k <= nn; ++k) {
      const double* f = &r.vals[std::size_t(6 * (k - 1))];
      const int n = r.head[std::size_t(1 + k)];
      if (k == 1)
        print("(I6,5X,A4,3X,'NODE',I2,I7,4X,1P,6E16.6)",
              with_six({ELMCOM.ELMNUM(r.head[0]), keyword(code), k, node_number(n)}, f));
      else
        print("(18X,'NODE',I2,I7,4X,1P,6E16.6)", with_six({k, node_number(n)}, f));
      ++t.lines;
      if (n < 1 || n > SIZCOM.NNODE) continue;
      // Element to global axes through the record's matrix (column by column).
      Six g{};
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
          g[i] += r.vals[std::size_t(24 + i + 3 * j)] * f[j];
          g[3 + i] += r.vals[std::size_t(24 + i + 3 * j)] * f[3 + j];
        }
      s.flag[std::size_t(n)] = 1;
      for (int i = 0; i < 6; ++i) s.node[std::size_t(n)][i] += g[i];
      V3 x{};
      NODEPN(n, 1, x[0], x[1], x[2]);
      const V3 arm = {x[0] - ref[0], x[1] - ref[1], x[2] - ref[2]};
      const V3 m = cross(arm, {g[0], g[1], g[2]});
      for (int i = 0; i < 3; ++i) {
        s.total[i] += g[i];
        s.total[3 + i] += g[3 + i] + m[i];
      }
      if (fdop) {
        // The diagnostic sum in launch axes.
        for (int i = 0; i < 3; ++i)
          for (int j = 0; j < 3; ++j) {
            d[i] += LSTCOM.RPADC(i + 1, j + 1) * g[j];
            d[3 + i] += LSTCOM.RPADC(i + 1, j + 1) * g[3 + j];
          }
      }
    }
    if (fdop) print("(18X,'NODE',I2,I7,4X,1P,6E16.6)", with_six({nn, nn}, d.data()));
    tw::units::write_line(UNITCOM.NPRT, " ");
    ++t.lines;
  }
}

void tube_table(const std::vector<EldRec>& recs) {
  PagedTable t{tube_heading()};
  for (const EldRec& r : recs) {
    if (!selected(r) || r.head[1] != kTube) continue;
    t.element_starts();
    print("(I6,5X,A4,3X,'END',I2,I8,4X,1P,6E16.6)",
          with_six({ELMCOM.ELMNUM(r.head[0]), keyword(kTube), 1, node_number(r.head[2])}, &r.vals[12]));
    print("(18X,'END',I2,I8,4X,1P,6E16.6)", with_six({2, node_number(r.head[3])}, &r.vals[18]));
    tw::units::write_line(UNITCOM.NPRT, " ");
    t.lines += 3;
  }
}

void nodal_table(const Sums& s) {
  int lines = -1;
  for (int n = 1; n <= SIZCOM.NNODE; ++n) {
    if (!s.flag[std::size_t(n)]) continue;
    if (lines < 0 || lines >= kNodalLines) {
      NEWPAG();
      case_heading(nodal_heading());
      lines = 0;
    }
    print("(10X,I8,2X,1P,6E16.6)", with_six({NODCOM.NODNUM(n)}, s.node[std::size_t(n)].data()));
    ++lines;
  }
}

constexpr std::string_view kColumns =
    "(/,/,/,37X,'X-FORCE',9X,'Y-FORCE',9X,'Z-FORCE',9X,'X-MOMENT',8X,'Y-MOMENT',8X,'Z-MOMENT',/,35X,92('-'))";
constexpr std::string_view kNote = "'N.B.RESIDUAL FORCE WILL GENERALLY BE NON-ZERO FOR',' LOADS ON SELECTED ELEMENTS ONLY')";

// The reactions while the jacket is free of the barge: the residual is the
// total load about the centre of gravity.
void reactions_free(const Axes& p, const Sums& s) {
  NEWPAG();
  const Title t;
  Args a = t.args();
  a.emplace_back(LSTCOM.TIMNOW);
  for (int i = 1; i <= 3; ++i) a.emplace_back(STSCOM.STSREF(i, 1));
  for (const auto& row : p.p)
    for (double v : row) a.emplace_back(v);
  print(std::string(kTitleLine) +
            "30X,'* * * * R E A C T I O N A L','   A N D   R E S I D U A L   F O R C E S * * * *',/,38X,30('- '),/,/,/,/,"
            "52X,' TIME = ',F10.3,' SECONDS',/,52X,26('-'),3(/),"
            "36X,'X-COORDINATE    Y-COORDINATE    Z-COORDINATE',/,35X,44('-'),/,/,"
            "3X,'POSITION OF STRUCTURE',6X,3F16.4,/,/,3X,'DIRECTION COSINES  X=',6X,3F16.4,/,"
            "3X,'                   Y=',6X,3F16.4,/,3X,'                   Z=',6X,3F16.4,/)",
        a);
  print(kColumns, {});
  print("(35X,92('-'),/,/,3X,'RESIDUAL FORCE(AT C.O.G.)   ',1P,6E16.6)", with_six({}, s.total.data()));
  if (ELMCOM.LDANY == 1) print(std::string("(/,/,35X,") + std::string(kNote), {});
}

// A global point in the jacket's model coordinates: reference point + P (X - centre of gravity).
V3 model_point(const Axes& p, const V3& x) {
  const V3 d = {x[0] - STSCOM.STSPOS(1, 1), x[1] - STSCOM.STSPOS(2, 1), x[2] - STSCOM.STSPOS(3, 1)};
  const V3 r = p.to_jacket(d.data());
  return {STSCOM.STSREF(1, 1) + r[0], STSCOM.STSREF(2, 1) + r[1], STSCOM.STSREF(3, 1) + r[2]};
}

// A launch-axis six-vector in global components: A^T on both halves.
Six from_launch_axes(const double* v) {
  Six g{};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) {
      g[i] += LSTCOM.RPADC(k + 1, i + 1) * v[k];
      g[3 + i] += LSTCOM.RPADC(k + 1, i + 1) * v[3 + k];
    }
  return g;
}
Six to_jacket(const Axes& p, const Six& g) {
  const V3 f = p.to_jacket(&g[0]), m = p.to_jacket(&g[3]);
  return {f[0], f[1], f[2], m[0], m[1], m[2]};
}

// The reactions while the jacket is on the barge: the support's reaction on
// the jacket J (REACTF column 1, launch axes, about the launch reference
// point) balances the loads, so the residual is P (S + J).  The launch state
// of this system knows no track contact mode other than 0: the rocker pin
// reaction is the jacket track force, and neither the track force point nor
// the track force about the rocker reaction point is printed.
void reactions_on_barge(const Axes& p, const Sums& s) {
  double reac[6], lead[6];
  for (int i = 0; i < 6; ++i) {
    reac[i] = TIMCOM.REACTF(i + 1, 1);
    lead[i] = ROKCOM.BRGREA(i + 1);
  }
  const bool hinged = ROKCOM.NCONST > 0;
  const Six j = from_launch_axes(reac), b = hinged ? from_launch_axes(lead) : Six{};
  Six sj{}, jb{};
  for (int i = 0; i < 6; ++i) {
    sj[i] = s.total[i] + j[i];
    jb[i] = j[i] - b[i];
  }
  const Six r = to_jacket(p, sj), jt = to_jacket(p, jb), bp = to_jacket(p, b), ps = to_jacket(p, s.total);

  // Points in model coordinates.
  const V3 origin = {LSTCOM.RPAORG(1), LSTCOM.RPAORG(2), LSTCOM.RPAORG(3)};
  const V3 rocker_point = model_point(p, origin);
  const double h = LGECOM.RPST(1, 1);
  const double c = lead[2] != 0.0 ? (lead[4] - lead[0] * h) / lead[2] : 0.0;
  const double local[6] = {-c, 0.0, h, 0.0, 0.0, 0.0};
  const Six lg = from_launch_axes(local);
  const V3 lp = p.to_jacket(&lg[0]);
  const V3 lead_point = {lp[0] + rocker_point[0], lp[1] + rocker_point[1], lp[2] + rocker_point[2]};
  // The operative rocker's track nodes: its pin on the barge, the rocker
  // axes along and across the barge track, w = u x v.
  const int op = LGECOM.NRPIN, rk = op == 0 ? 1 : op;
  V3 pin = {LGECOM.RPNPOS(1, rk), LGECOM.RPNPOS(2, rk), LGECOM.RPNPOS(3, rk)};
  NODEPN(0, 2, pin[0], pin[1], pin[2]);
  const V3 u = {LGECOM.BTGDC(1, 1), LGECOM.BTGDC(1, 2), LGECOM.BTGDC(1, 3)};
  const V3 v = {LGECOM.BTGDC(2, 1), LGECOM.BTGDC(2, 2), LGECOM.BTGDC(2, 3)};
  const V3 w = cross(u, v);
  const double a = LGECOM.RPST(1, rk), len = LGECOM.RPST(2, rk), wid = LGECOM.TRKWID;
  auto node = [&](double su, double sv) {
    V3 x{};
    for (int i = 0; i < 3; ++i) x[i] = pin[i] + a * w[i] + su * len / 2 * u[i] + sv * wid / 2 * v[i];
    return model_point(p, x);
  };
  const V3 nodes[4] = {node(1, -1), node(-1, -1), node(1, 1), node(-1, 1)};

  NEWPAG();
  const Title t;
  Args hd = t.args();
  hd.emplace_back(LCSCOM.ILCASE);
  hd.emplace_back(LSTCOM.TIMNOW);
  for (int i = 1; i <= 3; ++i) hd.emplace_back(STSCOM.STSREF(i, 1));
  for (double x : rocker_point) hd.emplace_back(x);
  hd.emplace_back(op);
  print(std::string(kTitleLine) +
            "30X,'* * * * R E A C T I O N A L   A N D   R E S I D U A L ','  F O R C E S * * * *',/,38X,30('- '),/,/," +
            std::string(kCaseLines) +
            "51X,' TIME = ',F10.3,' SECONDS',/,52X,25('-'),/,/,/,"
            "37X,'X-COORDINATE    Y-COORDINATE    Z-COORDINATE',/,37X,44('-'),/,/,"
            "'   POSITION OF STRUCTURE       ',3F16.4,/,/,'   POSITION OF ROCKER REACTION ',3F16.4,/,/,"
            "'   ROCKER NUMBER OPERATIVE     ',I11)",
        hd);
  if (hinged) print("(/,'   POSITION OF LEAD BARGE FORCE',3F16.4)", {lead_point[0], lead_point[1], lead_point[2]});
  Args tn;
  for (const V3& x : nodes)
    for (double c3 : x) tn.emplace_back(c3);
  print("(/,'   ROCKER ARM TRACK NODES      ',/,/,'   AFT PORT                    ',3F16.4,/,/,"
        "'   FORWARD PORT                ',3F16.4,/,/,'   AFT STARBOARD               ',3F16.4,/,/,"
        "'   FORWARD STARBOARD           ',3F16.4)",
        tn);
  print(kColumns, {});
  if (op != 0) print("(/,'   ROCKER PIN REACTION   (LSA) ',1P,6E16.6)", with_six({}, jt.data()));
  print("(/,/,'   JACKET TRACK FORCE    (LSA) ',1P,6E16.6)", with_six({}, jt.data()));
  if (hinged) print("(/,'   LEAD BARGE FORCE      (LSA) ',1P,6E16.6)", with_six({}, bp.data()));
  print("(/,'   MAGNITUDE OF EXT FORCE(LSA) ',1P,6E16.6,/,/,'   RESIDUAL FORCE              ',1P,6E16.6)",
        with_six(with_six({}, ps.data()), r.data()));
  if (ELMCOM.LDANY == 1) print(std::string("(/,/,3X,") + std::string(kNote), {});
}

// The joint-load fields of every node (SGJL).  No reader fills NODFLG, so no
// node passes its loads on to the ends of a member; the fields are prepared
// and, as there is no joint-load card file, kept nowhere.
void joint_loads(const Axes& p, Sums& s) {
  const int nn = SIZCOM.NNODE;
  for (int n = 1; n <= nn; ++n) {
    const int ref = NODCOM.NODFLG(n);
    if (ref == 0) continue;
    int na = 0, nb = 0;
    ELMPTR(ref, 0, na, nb);
    if (na < 1 || nb < 1 || na > nn || nb > nn) continue;
    V3 xa{}, xb{}, x{};
    NODEPN(na, 0, xa[0], xa[1], xa[2]);
    NODEPN(nb, 0, xb[0], xb[1], xb[2]);
    NODEPN(n, 0, x[0], x[1], x[2]);
    const V3 d = {xb[0] - xa[0], xb[1] - xa[1], xb[2] - xa[2]};
    const V3 e = {x[0] - xa[0], x[1] - xa[1], x[2] - xa[2]};
    const double len = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    const double dist = std::sqrt(e[0] * e[0] + e[1] * e[1] + e[2] * e[2]);
    double t[9];
    DIRCOS(e.data(), t);
    // The load in the jacket's axes, then in the member's.
    const Six& f = s.node[std::size_t(n)];
    const V3 pf = p.to_jacket(&f[0]), pm = p.to_jacket(&f[3]);
    double lm[6];
    for (int i = 0; i < 3; ++i) {
      lm[i] = t[i] * pf[0] + t[i + 3] * pf[1] + t[i + 6] * pf[2];
      lm[3 + i] = t[i] * pm[0] + t[i + 3] * pm[1] + t[i + 6] * pm[2];
    }
    double h1[36], h2[36];
    HERMSF(dist, len, h1, h2);
    for (const auto& [h, to] : {std::pair<const double*, int>{h1, na}, {h2, nb}}) {
      double q[6] = {};
      for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) q[i] += h[i + 6 * j] * lm[j];
      // Back through the member's axes and P^T to global components.
      double gj[6];
      for (int i = 0; i < 3; ++i) {
        gj[i] = t[3 * i] * q[0] + t[3 * i + 1] * q[1] + t[3 * i + 2] * q[2];
        gj[3 + i] = t[3 * i] * q[3] + t[3 * i + 1] * q[4] + t[3 * i + 2] * q[5];
      }
      const V3 gf = p.to_global(gj), gm = p.to_global(gj + 3);
      for (int i = 0; i < 3; ++i) {
        s.node[std::size_t(to)][i] += gf[i];
        s.node[std::size_t(to)][3 + i] += gm[i];
      }
    }
  }
  for (int n = 1; n <= nn; ++n) {
    if (NODCOM.NODFLG(n) > 0) continue;
    const Six& f = s.node[std::size_t(n)];
    if (std::all_of(f.begin(), f.end(), [](double v) { return v == 0.0; })) continue;
    (void)tw::reports::joint_load_fields(f.data());
  }
}

}  // namespace

int LDNODS(int code) { return code >= 0 && code < int(kLoadedNodes.size()) ? kLoadedNodes[std::size_t(code)] : 0; }

void FNDCHR(const std::string& TEXT, int N, char C, int& POS) {
  POS = 0;
  for (int i = 1; i <= N && i <= int(TEXT.size()); ++i)
    if (TEXT[std::size_t(i - 1)] == C) {
      POS = i;
      return;
    }
}

void SKPCHR(const std::string& TEXT, int N, char C, char& D, int& POS) {
  POS = 0;
  D = C;
  for (int i = 1; i <= N && i <= int(TEXT.size()); ++i)
    if (TEXT[std::size_t(i - 1)] != C) {
      POS = i;
      D = TEXT[std::size_t(i - 1)];
      return;
    }
}

void VECMUL(const double* A, const double* B, double* C, int N) {
  for (int i = 0; i < N; ++i) C[i] = A[i] * B[i];
}

void HERMSF(double X, double L, double* H1, double* H2) {
  std::fill(H1, H1 + 36, 0.0);
  std::fill(H2, H2 + 36, 0.0);
  if (L == 0.0) return;
  const double s = X / L, s2 = s * s, s3 = s2 * s;
  auto at = [](double* h, int i, int j) -> double& { return h[(i - 1) + 6 * (j - 1)]; };
  at(H1, 1, 1) = at(H1, 4, 4) = 0.5;
  at(H2, 1, 1) = at(H2, 4, 4) = 0.5;
  at(H1, 2, 2) = at(H1, 3, 3) = 1.0 - 3.0 * s2 + 2.0 * s3;
  at(H2, 2, 2) = at(H2, 3, 3) = 3.0 * s2 - 2.0 * s3;
  at(H1, 6, 2) = L * s * (1.0 - s) * (1.0 - s);
  at(H2, 6, 2) = L * s2 * (s - 1.0);
  at(H1, 5, 3) = -L * s * (1.0 - s) * (1.0 - s);
  at(H2, 5, 3) = L * s2 * (1.0 - s);
  at(H1, 3, 5) = 6.0 * s * (1.0 - s) / L;
  at(H2, 3, 5) = -6.0 * s * (1.0 - s) / L;
  at(H1, 2, 6) = -6.0 * s * (1.0 - s) / L;
  at(H2, 2, 6) = 6.0 * s * (1.0 - s) / L;
  at(H1, 5, 5) = at(H1, 6, 6) = (1.0 - s) * (1.0 - 3.0 * s);
  at(H2, 5, 5) = at(H2, 6, 6) = -s * (2.0 - 3.0 * s);
}

void FMTREL(double X, std::string& TEXT) {
  struct Candidate {
    std::string text;
    int length = 99;
  };
  std::vector<Candidate> c(6);
  // Fixed point: six decimals, then as many as the first candidate left room for.
  if (X >= -1.0e6 && X < 1.0e7) {
    int decimals = 6;
    for (int k = 0; k < 2; ++k) {
      std::string w = tw::fmt::line("(F20." + std::to_string(decimals) + ")", {X});
      int p = 0;
      FNDCHR(w, 20, '.', p);
      if (p >= 3 && w[std::size_t(p - 2)] == '0' && (w[std::size_t(p - 3)] == '-' || w[std::size_t(p - 3)] == ' ')) {
        // The leading zero goes: W(1..p-2) one place right.
        w = " " + w.substr(0, std::size_t(p - 2)) + w.substr(std::size_t(p - 1));
      }
      int s = 0;
      char d = ' ';
      SKPCHR(w, 20, ' ', d, s);
      const int b = std::min(s + 6, 20);
      if (p == 0 || b < p) break;
      const int f = w[std::size_t(b - 1)] == '0' ? 1 : 0;
      if (s - f < 1) break;
      c[std::size_t(k)].text = tw::padded(w.substr(std::size_t(s - f - 1), std::size_t(b - s + 1)), 7);
      c[std::size_t(k)].length = 7;
      if (k == 0) decimals = std::max(0, b - p);
    }
  }
  // Exponent form with 0 to 3 decimals, the exponent's plus sign and leading zero squeezed out.
  for (int dd = 0; dd <= 3; ++dd) {
    std::string w = tw::fmt::line("(1P,E20." + std::to_string(dd) + ")", {X});
    int len = 7 + dd - (X > 0.0 ? 1 : 0);
    if (w.size() == 20 && w[17] == '+') {
      w = " " + w.substr(0, 17) + w.substr(18);
      --len;
      if (w[18] == '0') {
        w = " " + w.substr(0, 18) + w.substr(19);
        --len;
      }
    }
    c[std::size_t(2 + dd)].text = w.substr(w.size() - 7);
    c[std::size_t(2 + dd)].length = len;
  }
  // The candidate that reads back closest, the earlier one on a tie.
  double best = 1.0e30;
  TEXT = std::string(7, ' ');
  for (const Candidate& k : c) {
    if (k.length > 7) continue;
    double v = 0.0;
    if (tw::fmt::read_real_field(k.text, 0, v) != 0) continue;
    if (std::abs(X - v) < best) {
      best = std::abs(X - v);
      TEXT = k.text;
    }
  }
}

void PRREAC() {
  const Axes p;
  Sums s;
  s.node.assign(std::size_t(SIZCOM.NNODE + 1), Six{});
  s.flag.assign(std::size_t(SIZCOM.NNODE + 1), 0);
  const bool free = TIMCOM.NCNPT == 0;
  const V3 ref = free ? V3{STSCOM.STSPOS(1, 1), STSCOM.STSPOS(2, 1), STSCOM.STSPOS(3, 1)}
                      : V3{LSTCOM.RPAORG(1), LSTCOM.RPAORG(2), LSTCOM.RPAORG(3)};
  const std::vector<EldRec> recs = load_case_records();
  member_table(recs, ref, s);
  if ((RUNCOM.ECCENT & 1) != 0) tube_table(recs);
  nodal_table(s);
  if (free)
    reactions_free(p, s);
  else
    reactions_on_barge(p, s);
  if (optflg(OPT_SGJL) == 1) joint_loads(p, s);
}

namespace tw::reports {

std::array<std::string, 6> joint_load_fields(const double* sum) {
  // kN and kNm, or kip and kip ft, as single-precision factors.
  const double f1 = double(0.001f), f2 = RUNCOM.NUNITS == 2 ? double(0.001f) : double(0.012f);
  const double t1 = f1 * PRTCOM.LDTOL(1), t2 = f2 * PRTCOM.LDTOL(3);
  const Axes p;
  const V3 pf = p.to_jacket(sum), pm = p.to_jacket(sum + 3);
  const double c[6] = {f1 * pf[0], f1 * pf[1], f1 * pf[2], f2 * pm[0], f2 * pm[1], f2 * pm[2]};
  std::array<std::string, 6> out;
  for (int i = 0; i < 6; ++i) {
    const double tol = i < 3 ? t1 : t2;
    if (std::abs(c[i]) <= tol)
      out[std::size_t(i)] = std::string(7, ' ');
    else
      FMTREL(c[i], out[std::size_t(i)]);
  }
  return out;
}

}  // namespace tw::reports
