// The report of the position and properties of a structure in the results
// pass, and the small-displacement stability of its stiffness.
//
// Lines of the property sections are 4 blanks, a label of 53 characters
// (left), a tag of 25 ending in "=" (right) and the values; angles print in
// degrees, restoring moments per degree of rotation.  Coordinates x and y
// are from the structure's centre of gravity.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/anlcom.h"
#include "common/crncom.h"
#include "common/eqmcom.h"
#include "common/fldcom.h"
#include "common/fltcom.h"
#include "common/fsqcom.h"
#include "common/phycom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "float/analysis_messages.h"
#include "float/float_reports.h"
#include "framework/fortran_format.h"
#include "launch/launch_trace.h"
#include "main/headers.h"
#include "main/utilities.h"
#include "numerics/jacobi.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

using tw::fmt::Arg;

// This is 180/pi rounded to single precision and held in a double, so it differs from the full
// double value after about seven digits.
constexpr double kDeg = 57.295780181884766;          ///< degrees per radian
constexpr double kCouplingLimit = double(0.1f);      ///< CLIM: a coupling term above it of the diagonals
constexpr double kNeutralTranslation = double(5.0e-4f);  ///< modes 1-3: per unit of the weight
constexpr double kNeutralRotation = double(5.0e-3f);     ///< modes 4-6
constexpr int kKindEquilibrium = 1;
constexpr int kModesWarning = 21;  ///< analysis message: neutral or unstable modes

const std::string kRule = "  " + std::string(124, '-');
const std::string kModeRule = std::string(25, ' ') + std::string(73, '-');

void line(const std::string& text) { tw::fmt::print(UNITCOM.NPRT, "(A)", {text}); }

// The result has exactly n characters: a short text is padded, on its left when right is set, and
// a long one loses its end.
std::string fit(std::string s, std::size_t n, bool right) {
  if (s.size() >= n) return s.substr(0, n);
  return right ? std::string(n - s.size(), ' ') + s : s + std::string(n - s.size(), ' ');
}

// A property line: label, tag and the values of format FIELDS.
void property(const std::string& label, const std::string& tag, const std::string& fields,
              const std::vector<Arg>& values) {
  // The 53 and 25 characters must add up to the A78 of the format. Some callers let a sentence run
  // across the join, so their label must be exactly 53 long: "UNIT LEN" in the label continues as
  // "GTH)" in the tag.
  const std::string text = fit(label, 53, false) + fit(tag, 25, true);
  std::vector<Arg> items = {text};
  items.insert(items.end(), values.begin(), values.end());
  tw::fmt::print(UNITCOM.NPRT, "(4X,A78," + fields + ")", items);
}

void heading(const std::string& text) {
  line(" " + text);
  line("  " + std::string(text.size() - 1, '-'));
}

void not_converged(int kind) {
  // ICONV of 2 is the one state that prints the note; the kind of analysis then chooses the
  // wording.
  if (STFWRK.ICONV != 2) return;
  const std::string head = " **** N.B.CONVERGENCE NOT COMPLETE FOR THIS RECORD.";
  line(std::string(13, ' ') + head +
       (kind == kKindEquilibrium ? " RESULTS MAY DIFFER FROM THOSE AT EQUILIBRIUM. ****"
                                 : " RESULTS MAY DIFFER FOR CONSTANT DISPLACEMENT. *** "));
}

// X, Y and Z stand 12 columns apart, over the three F12.3 values that the property lines print
// after 8 blanks. A change to the texts or integer widths here shifts the headings off those
// values.
void record_line(int numrec, int ianal, int icran, int iflood) {
  line(kRule);
  tw::fmt::print(UNITCOM.NPRT, "(1X,A,I3,A,I3,A,I3,A,I3,A)",
                 {" RECORD NUMBER ", numrec, " - ANALYSIS NUMBER", ianal, " - CRANE HOOK SEQUENCE", icran,
                  " - FLOODING SEQUENCE", iflood, "           X           Y           Z"});
  line(kRule);
}

// None suppresses the whole report, page heading included.
enum class Report { None, Initial, Equilibrium, Final };

// An equilibrium analysis reports at whatever increment it is called with, the others at their
// first and last. Bounds 4 and 10 in words 7 and 8 make increment 7 the last. With equal bounds
// the single increment counts as initial, because that test comes first.
Report report_of(int ianal, int inc) {
  if (ANLCOM.NADEFS(1, ianal) == kKindEquilibrium) return Report::Equilibrium;
  if (inc == 1) return Report::Initial;
  if (inc == ANLCOM.NADEFS(8, ianal) - ANLCOM.NADEFS(7, ianal) + 1) return Report::Final;
  return Report::None;
}

void title(Report r) {
  static const struct {
    Report r;
    const char* tail;
    int stars, lead;
  } kTitles[] = {{Report::Initial, " STRUCTURE IS IN ITS INITIAL POSITION", 83, 24},
                 {Report::Equilibrium, " STRUCTURE IS IN EQUILIBRIUM", 74, 28},
                 {Report::Final, " STRUCTURE IS IN ITS FINAL POSITION", 81, 25}};
  for (const auto& t : kTitles) {
    if (t.r != r) continue;
    const std::string stars = std::string(std::size_t(t.lead), ' ') + std::string(std::size_t(t.stars), '*');
    line(stars);
    line(std::string(std::size_t(t.lead - 1), ' ') + " REPORT OF THE POSITION AND PROPERTIES WHEN THE" + t.tail);
    line(stars);
  }
}

// The restraint of an equilibrium analysis: the angle THETA of its direction
// in the structure's axes with the x axis, and the residual moment per
// weight M along it times the vector's length.
struct Restraint {
  bool given = false;
  double theta = 0.0, m = 0.0;
};

// The result stays at zero for a zero vector or another kind of analysis, so residual_section can
// subtract it without asking whether a restraint was given.
Restraint restraint_of(int ianal, int is, bool equilibrium) {
  Restraint r;
  const double rv[3] = {ANLCOM.ANLVEC(1, ianal), ANLCOM.ANLVEC(2, ianal), ANLCOM.ANLVEC(3, ianal)};
  const double len = std::sqrt(rv[0] * rv[0] + rv[1] * rv[1] + rv[2] * rv[2]);
  if (!equilibrium || len <= 0.0) return r;
  // The flag is set before the test of the horizontal part: a restraint along the structure's z
  // axis still gets its lines in the report, with zero moment and angle.
  r.given = true;
  double t[9], d[3];
  ROTMAT(STSCOM.STSPOS.column(is).from(4), t);
  // T is global to local: T^T R, column-major.
  for (int i = 0; i < 3; ++i) d[i] = t[3 * i] * rv[0] + t[3 * i + 1] * rv[1] + t[3 * i + 2] * rv[2];
  // Only the part of the axis in the structure's x-y plane counts here; a zero length has no
  // direction and would divide by zero below.
  const double h = std::hypot(d[0], d[1]);
  if (h <= 0.0) return r;
  r.theta = std::atan2(d[1], d[0]);
  // The residual moments are projected on the unit direction d/h. For a unit vector (0.6, 0.8, 0)
  // in the structure's axes and residuals 0.02 and 0, m is 0.012.
  r.m = (FLTCOM.RESFOR(4) * d[0] + FLTCOM.RESFOR(5) * d[1]) / h * len;
  return r;
}

void position_section(int is, const Restraint& rs, double w) {
  heading(" 1.POSITION OF THE STRUCTURE");
  const tw::Vec1<double> p = STSCOM.STSPOS.column(is);
  // The 32 blanks are the usual 8 plus two fields of 12, which puts the clearance in the Z column.
  property("", "CLEARANCE FROM SEA BED =", "32X,F12.3", {FLTCOM.CLRNCE(is)});
  line("");
  property("", "TRANSLATION =", "8X,3F12.3", {p(1), p(2), p(3)});
  property("SUCCESSIVE ROTATIONS ABOUT XYZ PARASITIC AXES", "ROTATION =", "8X,3F12.3",
           {p(4) * kDeg, p(5) * kDeg, p(6) * kDeg});
  if (rs.given) {
    // The restraint moment is held per unit of weight, as RESFOR is, so the weight turns it back
    // into a moment.
    property("", "RESTRAINT MOMENT =", "1P,D12.3", {w * rs.m});
    property(" ANGLE THE RESTRAINT AXIS MAKES WITH THE X PARASITIC ", "AXIS              THETA =", "F8.3",
             {rs.theta * kDeg});
  }
  line(kRule);
}

void residual_section(const Restraint& rs) {
  heading(" 2.RESIDUAL FORCES");
  const tw::Arr1<double>& f = FLTCOM.RESFOR;
  property("RESIDUAL Z FORCE (AS A PERCENTAGE OF WEIGHT)", "RESIDUAL FORCE   =", "8X,3F12.3",
           {100.0 * f(1), 100.0 * f(2), 100.0 * f(3)});
  // The part carried by the restraint is taken out, leaving what is really out of balance. With m
  // = 0.012 along (0.6, 0.8), residuals 0.02 and 0 become 0.0128 and -0.0096, which have no
  // component along the axis.
  property(" RESIDUAL MOMENTS (AS A PERCENTAGE OF WEIGHT*UNIT LEN", "GTH)   RESIDUAL MOMENTS =", "8X,3F12.3",
           {100.0 * (f(4) - std::cos(rs.theta) * rs.m), 100.0 * (f(5) - std::sin(rs.theta) * rs.m), 100.0 * f(6)});
  line(kRule);
}

// Section 3.  With lines the summary words hold the crane routine's values:
// the point of action (1-3), the centre of rotation (4, 5), the lever arms
// (6, 7), the restoring moments (8, 9) and their axes' angle (10).
void stability_section(bool crane) {
  const FltCom& f = FLTCOM;
  // CSAHYD fills the same ten words with other values, for example GMX and GMY in words 6 and 7,
  // so they may be read under the crane labels only when the crane routine has written them
  // afterwards.
  const tw::Arr1<double>& s = f.HYDSUM;
  heading(crane ? " 3.SMALL ANGLE STABILITY PROPERTIES" : " 3.SMALL ANGLE HYDROSTATIC STABILITY PROPERTIES");
  property("POSITION OF THE CENTRE OF BUOYANCY", "C.O.B. =", "8X,3F12.3", {f.CNBUOY(1), f.CNBUOY(2), f.CNBUOY(3)});
  if (crane) property("POINT OF ACTION OF BUOYANCY AND HOOK FORCES", "P.O.A. =", "8X,3F12.3", {s(1), s(2), s(3)});
  line("");
  property("METACENTRIC HEIGHTS W.R.T. THE CWPPA", "GMX,GMY =", "8X,2F12.3", {f.GMX, f.GMY});
  if (crane) property("LEVER ARMS W.R.T. TO PRINCIPAL AXES", "GCX,GCY =", "8X,2F12.3", {s(6), s(7)});
  line("");
  property(" HYDROSTATIC RESTORING MOMENTS ABOUT THE CWPPA/DEGREE", " ROTATION       MOMENTS =", "12X,1P,2D12.3",
           {f.PMX / kDeg, f.PMY / kDeg});
  if (crane) {
    property(" RESTORING MOMENTS ABOUT THE PRINCIPAL AXES/DEGREE RO", "TATION          MOMENTS =", "12X,1P,2D12.3",
             {s(8) / kDeg, s(9) / kDeg});
    line("");
    property(" ANGLE THE PRINCIPAL AXES MAKES WITH THE PARASITIC AX", "ES                  PHI =", "F8.3",
             {s(10) * kDeg});
    line("");
    property("CENTER OF ROTATION FOR THE DECOUPLED SYSTEM", "C.O.R. =", "8X,2F12.3", {s(4), s(5)});
  }
  line(kRule);
}

void waterplane_section() {
  const FltCom& f = FLTCOM;
  heading(" 4.PROPERTIES OF THE WATER PLANE AREA CUT BY THE STRUCTURE");
  property("CUT WATER PLANE(CWP) AREA", "AREA =", "1P,D12.3", {f.TLAREA});
  property("PRINCIPAL SECOND MOMENTS OF AREA", "IXX,IYY =", "12X,1P,2D12.3", {f.WPPRIN(1), f.WPPRIN(2)});
  line("");
  property("ANGLE THE CWPPA MAKES WITH THE PARASITIC AXES", "PHI(CWP) =", "F8.3", {f.PHIWP * kDeg});
  property("POSITION OF THE CENTER OF FLOATATION", "C.O.F. =", "8X,F12.3,8X,F12.3", {f.WPCENT(1), f.WPCENT(2)});
  line(kRule);
}

void weight_section(int is, int iflood, double w) {
  heading(" 5.WEIGHT OF STRUCTURE AND BALLAST");
  property("DRY WEIGHT OF STRUCTURE", "WEIGHT =", "1P,D12.4", {w});
  property("TOTAL BUOYANCY OF STRUCTURE", "BUOYANCY =", "1P,D12.4", {PHYCOM.GRAV * STSCOM.STRDIS(is)});
  // The range is tested first because the sequence number indexes NFSEQ and TOTCFB; a number
  // outside it gets the line for no flooded members.
  const bool seq = iflood >= 1 && iflood <= FsqCom::MAXSEQ;
  if (seq && FSQCOM.NFSEQ(iflood, is) != 0) {
    // BALTOT(1) enters with its sign reversed. A value of -30 with a total of 120 gives 30 used
    // and 90 unused, printed as 25 and 75 per cent.
    const double used = -FLDCOM.BALTOT(1), total = FSQCOM.TOTCFB(iflood), unused = total - used;
    const tw::flt::BallastShares sh = tw::flt::ballast_shares(unused, total);
    tw::fmt::print(UNITCOM.NPRT, "(4X,A,I3,A,A,1P,D12.4)",
                   {" BUOYANCY OF UNFLOODED MEMBERS(", sh.pn, " PER CENT OF TOTAL)", "         UNUSED BALLAST =", unused});
    tw::fmt::print(UNITCOM.NPRT, "(4X,A,I3,A,A,1P,D12.4)",
                   {" WEIGHT OF ENCLOSED WATER     (", sh.pu, " PER CENT OF TOTAL)", "           USED BALLAST =", used});
    property(" TOTAL CONTROL FLOODED MEMBER BUOYANCY", "          TOTAL BALLAST =", "1P,D12.4", {total});
  } else {
    line("     NO CONTROL FLOODED MEMBERS FOR THIS SEQUENCE");
  }
  line(kRule);
  line(" NOTE - ALL X AND Y COORDINATES ARE WITH RESPECT TO THE CENTER OF GRAVITY");
  line(kRule);
}

// The coupling of the X, Y, RZ freedoms with Z, RX, RY in structure IS's block.
void coupling_note(int is) {
  // The mean of the two mirrored terms is compared with the root of the squared diagonals, and one
  // pair above the limit is enough for the note. Diagonals 300 and 400 give a limit of 50, so
  // terms of 60 and 44, with mean 52, count as coupled.
  const tw::Mat1<double>& g = EQMCOM.STRLHS;
  const int o = 6 * (is - 1);
  bool coupled = false;
  for (int i : {1, 2, 6})
    for (int j : {3, 4, 5}) {
      const double gij = (g(o + i, o + j) + g(o + j, o + i)) / 2.0;
      const double gii = g(o + i, o + i), gjj = g(o + j, o + j);
      if (std::fabs(gij) > kCouplingLimit * std::sqrt(gii * gii + gjj * gjj)) coupled = true;
    }
  if (!coupled) return;
  line("  NOTE - SIGNIFICANT COUPLING BETWEEN THE X,Y,RZ AND Z,RX,RY  FREEDOMS MEANS THAT THE METACENTRIC HEIGHTS "
       "ARE ONLY      ");
  line("  INDICATIVE OF THE FORCES PER DEGREE ROTATION AND STABILITY");
  line(kRule);
}

void modes_page(int ianal, int icran, int iflood, int numrec, int is, double w) {
  const tw::Mat1<double>& g = EQMCOM.STRLHS;
  const int o = 6 * (is - 1);
  // The block is copied out because the equation matrix holds the structures side by side, while
  // the solution wants a packed 6 by 6 array stored by columns.
  double k[36];
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) k[(i - 1) + 6 * (j - 1)] = g(o + i, o + j);
  tw::flt::Mode modes[6];
  const FltCom& f = FLTCOM;
  tw::flt::stiffness_modes(k, w, f.TLAREA, f.WPCENT(1), f.WPCENT(2), f.PHIWP, modes);

  NEWPAG();
  line("");
  line(std::string(22, ' ') + "* * * * S M A L L   D I S P L A C E M E N T   S T A T I C   S T A B I L I T Y * * * * ");
  std::string under = std::string(30, ' ');
  // The numbers are the letters in the four spaced words of the title, so a dash falls under each
  // letter; the two blanks after the last group are cut off below.
  for (int n : {5, 12, 6, 9}) {
    for (int c = 0; c < n; ++c) under += "- ";
    under += "  ";
  }
  line(under.substr(0, under.size() - 2));
  not_converged(kKindEquilibrium);
  record_line(numrec, ianal, icran, iflood);
  const std::string lead(25, ' ');
  line(kModeRule);
  line(lead + "           FORCE PER UNIT           D E G R E E   O F    F R E E D O M");
  line(lead + "           DISPLACEMENT IN                             ");
  line(lead + "   MODE    THE GENERALISED        X      Y      Z      RX     RY     RZ ");
  line(lead + "           PRINCIPLE AXES");
  line(kModeRule);
  bool all_stable = true;
  for (int i = 1; i <= 6; ++i) {
    const tw::flt::Mode& m = modes[i - 1];
    const char* fmt = i <= 3 ? "(25X,I5,F11.3,1X,A10,3X,3F7.2,1X,3F7.3)" : "(25X,I5,F11.2,1X,A10,3X,3F7.2,1X,3F7.3)";
    tw::fmt::print(UNITCOM.NPRT, fmt,
                   {i, m.value, m.cls, m.shape[0], m.shape[1], m.shape[2], m.shape[3], m.shape[4],
                    m.shape[5]});
    // The text must match the one stiffness_modes sets, blanks included. A neutral mode therefore
    // raises the warning just as an unstable one does.
    if (std::string(m.cls) != " STABLE   ") all_stable = false;
  }
  line(kModeRule);
  if (!all_stable) {
    ANLMSG(0, kModesWarning, 0, 0, 0, 0.0);
    // The page's line count is moved on for the message, as CALHST does after its own.
    TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
  }
}

}  // namespace

namespace tw::flt {

BallastShares ballast_shares(double unused, double total) {
  BallastShares s;
  // Without ballast to share (a flood fluid of no weight, members of no
  // volume) the ratio has no value: everything counts as unused.
  if (total == 0.0 || !std::isfinite(unused / total)) return s;
  // The first share is cut to a whole number and the second is the rest, so they add up to 100: 2
  // unused of 3 gives 66 and 34.
  s.pn = static_cast<int>(100.0 * unused / total);
  s.pu = 100 - s.pn;
  return s;
}

// The stiffness is moved to the principal axes of the waterplane through its centre of flotation,
// made symmetric and solved for its eigenvalues, which are then judged per unit of weight. The
// weight must not be zero. The input matrix is left unchanged, as the work is done on a copy.
void stiffness_modes(const double k_in[36], double w, double area, double xf, double yf, double phi, Mode out[6]) {
  double k[36];
  std::copy(k_in, k_in + 36, k);
  // Without a waterplane there is no centre of flotation to move to, and the modes stay in the
  // structure's own axes.
  if (area != 0.0) {
    // A: Rz^T on both diagonal blocks, Rz^T S^T below them, S W = W x (-(xF, yF, 0)).
    const double c = std::cos(phi), s = std::sin(phi);
    const double rzt[9] = {c, -s, 0.0, s, c, 0.0, 0.0, 0.0, 1.0};  // column-major Rz^T
    const double off[3] = {-xf, -yf, 0.0};
    double sk[9], skt[9], low[9];
    VECSKW(off, sk);
    // MATTRP writes its first argument, whereas MATMUL writes its third.
    MATTRP(skt, sk, 3);
    MATMUL(rzt, skt, low, 3);
    double a[36] = {};
    PTBLK3(a, rzt, 1, 1);
    PTBLK3(a, rzt, 2, 2);
    PTBLK3(a, low, 2, 1);
    double ak[36], at[36];
    // The product A K A^T changes the axes of displacements and forces together, so a symmetric
    // matrix stays symmetric. A K goes to its own array first, which frees k to take the result.
    MATMUL(a, k, ak, 6);
    MATTRP(at, a, 6);
    MATMUL(ak, at, k, 6);
  }
  // CALHST sets the yaw terms (4, 6) and (5, 6) without their mirror terms, and the eigen solution
  // needs a symmetric matrix.
  MATSYM(k, 6);
  double m[36] = {}, x[36] = {};
  // Step 7 runs down the diagonal of a packed 6 by 6 array. The unit matrix as second matrix
  // reduces the general problem to the plain eigenvalues of k.
  for (int i = 0; i < 6; ++i) m[7 * i] = 1.0;
  int32_t iact[6] = {};
  int32_t nfail = 0;
  JACOBI(k, m, x, iact, 6, 6, UNITCOM.NPRT, nfail);
  // A failed solution is added to the fatal count but does not stop here; the modes are still
  // filled in and printed.
  UNITCOM.NFATAL += nfail;
  for (int i = 0; i < 6; ++i) {
    Mode& md = out[i];
    // JACOBI leaves the eigenvalues in the first six words of k, overwriting the matrix.
    md.value = k[i] / w;
    const double t = i < 3 ? kNeutralTranslation : kNeutralRotation;
    // A mode that JACOBI marks with zero is neutral whatever its value. For a weight of 1000, an
    // eigenvalue of 2 gives 0.002: stable for modes 1 to 3, where the limit is 0.0005, but neutral
    // for modes 4 to 6, where it is 0.005. The texts have ten characters to fit the A10 field.
    md.cls = iact[i] == 0 || std::fabs(md.value) <= t ? " NEUTRAL  " : md.value > t ? " STABLE   " : "*UNSTABLE*";
    // Column i of x is the shape of mode i, in the axes after the change above.
    for (int r = 0; r < 6; ++r) md.shape[r] = x[r + 6 * i];
  }
}

}  // namespace tw::flt

// Most of the FLTCOM words printed here have no structure index, so CSAHYD must have run last for
// this same structure, followed by the crane routine where there are lines.
void PRINFP(int IANAL, int ICRAN, int IFLOOD, int INC, int NUMREC, int IS) {
  if (tw::trace_level("PRINFP  ") >= 1) {
    tw::launch::trace_name("PRINFP  ");
    tw::launch::trace_ints(" IANAL ICOM ISEQ INC NUMREC NSI", {IANAL, ICRAN, IFLOOD, INC, NUMREC, IS});
  }
  const Report r = report_of(IANAL, INC);
  if (r == Report::None) return;
  const bool equilibrium = r == Report::Equilibrium;
  const double w = STSCOM.STRMAS(IS) * PHYCOM.GRAV;
  // The range test guards the index of LINSEQ; a sequence without lines gets the purely
  // hydrostatic form of section 3.
  const bool crane = ICRAN >= 1 && ICRAN <= CrnCom::MAXSEQ && CRNCOM.LINSEQ(ICRAN) > 0;

  NEWPAG();
  title(r);
  not_converged(ANLCOM.NADEFS(1, IANAL));
  record_line(NUMREC, IANAL, ICRAN, IFLOOD);
  // The restraint is found before the sections because both the position and the residual forces
  // use it.
  const Restraint rs = restraint_of(IANAL, IS, equilibrium);
  position_section(IS, rs, w);
  residual_section(rs);
  stability_section(crane);
  waterplane_section();
  // Initial and final positions end after section 4; weights, the coupling note and the modes
  // belong to equilibrium.
  if (!equilibrium) return;
  weight_section(IS, IFLOOD, w);
  coupling_note(IS);
  if (IS == 1) modes_page(IANAL, ICRAN, IFLOOD, NUMREC, IS, w);
}
