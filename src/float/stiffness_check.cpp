// The check of the linearised stiffness: the forces of small displacements
// either side of the start against the analytical stiffness matrices the
// equilibrium iteration solves with.
#include <algorithm>
#include <cmath>
#include <string>

#include "common/crncom.h"
#include "common/eqmcom.h"
#include "common/fltcom.h"
#include "common/frccom.h"
#include "common/itlcom.h"
#include "common/phycom.h"
#include "common/solcom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "float/float_reports.h"
#include "framework/fortran_format.h"
#include "launch/launch_trace.h"
#include "main/headers.h"
#include "main/utilities.h"

namespace {

constexpr int kChecked = 2;          ///< structures the numerical tables hold
constexpr int kLastAnalysis = 7;     ///< the evaluation at the start that closes the check
constexpr int kUndisplaced = 2;      ///< the increment of no displacement: no part in the check
constexpr double kCap = double(999.9f);
constexpr double kTranslationSmall = double(0.001f);  ///< of structure 1's weight
constexpr double kRotationSmall = double(0.01f);

// The numerical stiffness of each kind (hydrostatic, crane hook, total) and
// structure: column k from the analysis stepping freedom k.
struct Numerical {
  double n[3][kChecked][36] = {};
};
// The tables outlive the calls: analyses 1 to 6 fill one column each, and analysis 7 scales and
// compares what has gathered, so the six must come before the seventh.
Numerical tables;

// Indices count from 1 and storage runs by columns, so (2, 3) is word 1 + 12 = 13.
double& at(double* m, int i, int j) { return m[(i - 1) + 6 * (j - 1)]; }

void line(const std::string& text) { tw::fmt::print(UNITCOM.NPRT, "(A)", {text}); }
std::string blanks(int n) { return std::string(std::size_t(n), ' '); }

// The texts carry their own leading blanks, so ulead must be lead plus those blanks: six blanks
// after 50 put the hydrostatic rule at 56.
void titled(int lead, const std::string& text, int ulead, int dashes) {
  line("");
  line("");
  line(blanks(lead) + text);
  line(blanks(ulead) + std::string(std::size_t(dashes), '-'));
}

void print_kind(int kind, const double* a, const double* n, const int* pct) {
  NEWPAG();
  line(" ");
  line(blanks(5) + std::string(122, '*'));
  line(blanks(4) + " COMPARISON OF ANALYTICALLY LINEARISED STIFFNESS AND STIFFNESS CALCULATED BY SMALL DISPLACEMENTS "
                   "ABOUT THE INITIAL POSITION");
  line(blanks(5) + std::string(122, '*'));
  static const struct {
    const char* text;
    int lead, dashes;
  } kTitles[3] = {{"      HYDROSTATIC STIFFNESS       ", 56, 21},
                  {"       CRANE HOOK STIFFNESS       ", 57, 20},
                  {"         TOTAL STIFFNESS          ", 59, 15}};
  const auto& t = kTitles[kind];
  titled(50, t.text, t.lead, t.dashes);
  titled(50, " PERCENTAGE NORMALISED DIFFERENCES", 51, 33);
  line(" ");
  for (int k = 1; k <= 6; ++k) {
    // Storage is by columns, so a printed line is a column of the matrix: the six force entries
    // for a displacement of freedom k.
    const int* c = pct + 6 * (k - 1);
    tw::fmt::print(UNITCOM.NPRT, "(46X,3I6,2X,3I6)", {c[0], c[1], c[2], c[3], c[4], c[5]});
  }
  const struct {
    const char* text;
    int lead, ulead, dashes;
    const double* m;
  } blocks[2] = {{" ANALYTICAL STIFFNESS", 54, 55, 20, a}, {" SMALL DISPLACEMENT STIFFNESS", 50, 51, 28, n}};
  for (const auto& b : blocks) {
    titled(b.lead, b.text, b.ulead, b.dashes);
    line(" ");
    for (int k = 1; k <= 6; ++k) {
      const double* c = b.m + 6 * (k - 1);
      tw::fmt::print(UNITCOM.NPRT, "(27X,1P,3D12.3,4X,3D12.3)", {c[0], c[1], c[2], c[3], c[4], c[5]});
    }
  }
}

}  // namespace

namespace tw::flt {

// The divisor is the largest of the two entries, 1 per cent of the rms of the two diagonals and
// the rms of the two small limits, so noise in a near-zero entry does not show as a large
// percentage. With both diagonals 100 and no small limits, n = 90 against a = 100 gives 10, while
// n = 0.5 against a = 0 is divided by 1 and gives 50.
int stiffness_difference(double n, double a, double aii, double ajj, double si, double sj) {
  const double d = std::max({std::fabs(a), std::fabs(n), 0.01 * std::sqrt((aii * aii + ajj * ajj) / 2.0),
                             std::sqrt((si * si + sj * sj) / 2.0)});
  // A zero divisor means that both entries and the limits vanish; the result is then 0 instead of
  // 0/0. The cast below drops the fraction, so 10.9 becomes 10.
  const double pct = d > 0.0 ? std::min(100.0 * std::fabs(n - a) / d, kCap) : 0.0;
  return static_cast<int>(pct);
}

}  // namespace tw::flt

void LINSTC(int IANL, int IS, int INC) {
  if (optflg(OPT_CHST) != 1 || INC == kUndisplaced) return;
  const int lev = tw::trace_level("LINSTC  ");
  if (lev >= 1) {
    tw::launch::trace_name("LINSTC  ");
    tw::launch::trace_ints(" IANAL NSI INC NHAWS", {IANL, IS, INC, CRNCOM.NCRLIN});
  }
  // A structure number outside 1 to 2 would index past the tables.
  if (IS < 1 || IS > kChecked) return;
  // Structure 1's weight sets the limits for structure 2 as well, so both are judged on one scale.
  const double w1 = PHYCOM.GRAV * STSCOM.STRMAS(1);
  double small[6];
  for (int k = 0; k < 6; ++k) small[k] = (k < 3 ? kTranslationSmall : kRotationSmall) * w1;

  double* num[3] = {tables.n[0][IS - 1], tables.n[1][IS - 1], tables.n[2][IS - 1]};
  const int k = IANL;
  if (k >= 1 && k < kLastAnalysis) {
    // HSTF and HAWF are read without a structure offset, so they must hold the forces of structure
    // IS at the call; TOTF is entered at the structure's own six words.
    const double* forces[3] = {FRCCOM.HSTF.data(), CRNCOM.HAWF.data(), &SOLCOM.TOTF(6 * (IS - 1) + 1)};
    // The factor is +1 for increment 1 and -1 for increment 3, so the column ends as the first
    // force minus the third: 5 and -3 give 8, which a length of 2 turns into 4.
    const double f = 2.0 - INC;
    for (int m = 0; m < 3; ++m)
      for (int i = 1; i <= 6; ++i) {
        // Increment 1 clears the column before adding, so it must come before increment 3, and a
        // repeated run starts afresh.
        if (INC == 1) at(num[m], i, k) = 0.0;
        at(num[m], i, k) += f * forces[m][i - 1];
      }
    if (lev >= 3) {
      tw::launch::trace_values(" SMALLK", small, 6);
      tw::launch::trace_values(" POSN  ", STSCOM.STSPOS.column(IS), 6);
      tw::launch::trace_values(" HSTF  ", forces[0], 6);
      tw::launch::trace_values(" HAWF  ", forces[1], 6);
      tw::launch::trace_values(" TOTF  ", forces[2], 6);
    }
    return;
  }
  if (k != kLastAnalysis) return;

  for (int m = 0; m < 3; ++m)
    for (int j = 1; j <= 6; ++j) {
      // Column j was gathered in analysis j, so that analysis's word divides it; a zero length
      // leaves the column as it is. The scaling is in place, so it must be done once per filling.
      const double len = ITLCOM.AMAXMV(j, IS);
      for (int i = 1; i <= 6; ++i)
        if (len != 0.0) at(num[m], i, j) /= len;
    }
  double a[3][36];
  const tw::Mat1<double>& g = EQMCOM.STRLHS;
  const int o = 6 * (IS - 1);
  for (int j = 1; j <= 6; ++j)
    for (int i = 1; i <= 6; ++i) {
      at(a[0], i, j) = FLTCOM.HYDSTF(i, j);
      at(a[1], i, j) = CRNCOM.HAWSTF(i, j, IS);
      at(a[2], i, j) = g(o + i, o + j);
    }
  // Without crane lines the loop starts at 2 and the total alone is compared and printed.
  for (int m = (CRNCOM.NCRLIN > 0 ? 0 : 2); m < 3; ++m) {
    int pct[36];
    for (int j = 1; j <= 6; ++j)
      for (int i = 1; i <= 6; ++i)
        pct[(i - 1) + 6 * (j - 1)] = tw::flt::stiffness_difference(at(num[m], i, j), at(a[m], i, j), at(a[m], i, i),
                                                                   at(a[m], j, j), small[i - 1], small[j - 1]);
    if (lev >= 2) tw::launch::trace_ints(" IW1   ", {m + 1});
    if (lev >= 3) {
      tw::launch::trace_rows(" AN STF", a[m]);
      tw::launch::trace_rows(" SD STF", num[m]);
    }
    print_kind(m, a[m], num[m], pct);
  }
}
