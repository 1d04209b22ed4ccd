// The iteration print of the float analysis.
//
// Each line gives the position of the structure's centre of gravity (angles
// in degrees), the residual forces and moments in 1/100 per cent of the
// weight (10000 is the weight, the moments per unit weight in the length
// unit), the stability symbols of heave, roll and pitch and the centre of
// buoyancy (x, y from the position, z from the water surface).
#include "float/iteration_print.h"

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "common/crncom.h"
#include "common/fltcom.h"
#include "common/lstcom.h"
#include "common/stfwrk.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "launch/launch_trace.h"
#include "main/headers.h"
#include "main/utilities.h"
#include "output/vtf_ascii.h"
#include "output/vtf_writer.h"

namespace {

constexpr double kDegPerRad = double(57.29578f);
constexpr double kResidualLimit = double(0.9999f);  ///< beyond it a residual prints 9999
constexpr double kOneThird = double(0.333333f);     ///< the cube root of the size, one third as a single literal
constexpr double kNeutral = double(0.001f);         ///< below it a stiffness or height counts as neutral
constexpr int kLastLine = 47;                       ///< a page takes lines while the count is at most this
constexpr int kTopOfPage = 10;                      ///< the page line count after the headers
constexpr int kVtfBlock = 4;                        ///< the element block that the transformations move

// The header blocks of a page, as printed: each text one line, trailing
// blanks kept.
const std::string kRule = " " + std::string(130, '-');
const std::vector<std::string> kHeader = {
    " ",
    std::string(26, ' ') + " REPORTS OF POSITION AND PROPERTIES OF STRUCTURE FOR EACH ITERATION",
    std::string(27, ' ') + std::string(66, '-'),
    "",
    " STABILITY SYMBOLS - = STABLE,* = UNSTABLE,O = NEUTRAL. NOTE THAT ITERATIONS DO NOT CONVERGE IN THE REGION"
    " OF NEUTRAL STABILITY",
    "",
    " RESIDUAL FORCES ARE GIVEN IN 1/100S OF A PER CENT OF THE WEIGHT OF THE STRUCTURE. I.E. 10000 IS WEIGHT.    ",
    "",
    kRule,
    " ANL CRN FLD REC ITR       POSITION OF CENTRE OF GRAVITY(FRA)           RESIDUAL FORCES/MOMENTS    STABILITY"
    "   CENTRE OF BUOYANCY  ",
    " NO. SEQ SEQ NO. NO.     X       Y       Z      RX     RY     RZ       X    Y    Z   RX   RY   RZ   Z RX RY"
    "     X       Y       Z  ",
    kRule,
};

// The fields of a line from x on: the formats of the full and the short line.
constexpr const char* kFullLine = "(1X,I3,4I4,4F8.2,2F7.2,1X,6I5,1X,3A3,3F8.2)";
constexpr const char* kShortLine = "(16X,I4,4F8.2,2F7.2,1X,6I5,1X,3A3,3F8.2)";

void print_text(const std::string& text) { tw::fmt::print(UNITCOM.NPRT, "(A)", {text}); }

// One transformation result: structure 1's axes (rows of its global-to-local
// matrix) and its position.
void write_transformation() {
  FltCom& f = FLTCOM;
  f.NVTFTR = f.NVTFTR + 1;
  double v[12];
  for (int k = 1; k <= 3; ++k) {
    v[k - 1] = LSTCOM.STRAX1(k, 1);
    v[k + 2] = LSTCOM.STRAX2(k, 1);
    v[k + 5] = LSTCOM.STRAX3(k, 1);
    v[k + 8] = STSCOM.STSPOS(k, 1);
  }
  if (optflg(OPT_FORM) == 1) {
    tw::vtf_ascii::write_trans_result(UNITCOM.NVTF1, f.NVTFTR, kVtfBlock, 1, v);
  } else {
    VtfWriteTransResult(kVtfBlock, f.NVTFTR, v);
  }
}

void closing_rule() {
  print_text("");
  print_text(kRule);
  TIMCOM.NPGLIN = TIMCOM.NPGLIN + 2;
}

}  // namespace

namespace tw::flt {

int residual_print(double r) {
  if (r > kResidualLimit || r < -kResidualLimit) return 9999;
  return static_cast<int>(r * 10000.0 + 0.5);
}

std::string stability_symbols(int NSI) {
  const double l = std::pow(FLTCOM.SVOL, kOneThird);
  const double k33 = FLTCOM.HYDSTF(3, 3) + CRNCOM.HAWSTF(3, 3, NSI);
  auto symbol = [](double value, double scaled) {
    if (std::fabs(scaled) < kNeutral) return " O ";
    return value < 0.0 ? " * " : " - ";
  };
  // The metacentric heights of the print summary, with the line stiffness.
  const double gm1 = FLTCOM.HYDSUM(6), gm2 = FLTCOM.HYDSUM(7);
  return std::string(symbol(k33, k33 / (l * l))) + symbol(gm1, gm1 / l) + symbol(gm2, gm2 / l);
}

}  // namespace tw::flt

void PRITER(int IANAL, int ICRN, int IFLD, int ITER, int NUMREC, int NSI) {
  FltCom& f = FLTCOM;
  TimCom& t = TIMCOM;
  if (tw::trace_level("PRITER  ") >= 1) {
    tw::launch::trace_name("PRITER  ");
    tw::launch::trace_ints(" ANL CRN FLD ITR REC NSI LINE", {IANAL, ICRN, IFLD, ITER, NUMREC, NSI, t.NPGLIN});
  }
  if (optflg(OPT_VTFF) == 1 && NSI == 1) write_transformation();
  if (optflg(OPT_NPIT) == 1) return;

  if (STFWRK.ICONV != 2) {
    const tw::Vec1<double> pos = STSCOM.STSPOS.column(NSI);
    std::vector<tw::fmt::Arg> fields;
    for (int k = 1; k <= 6; ++k) fields.emplace_back(k <= 3 ? pos(k) : pos(k) * kDegPerRad);
    for (int k = 1; k <= 6; ++k) fields.emplace_back(tw::flt::residual_print(f.RESFOR(k)));
    const std::string symbols = tw::flt::stability_symbols(NSI);
    const std::string_view each(symbols);
    for (int k = 0; k < 3; ++k) fields.emplace_back(each.substr(std::size_t(3 * k), 3));
    for (int k = 1; k <= 3; ++k) fields.emplace_back(f.CNBUOY(k));

    if (t.NPGLIN > kLastLine) {
      NEWPAG();
      for (const std::string& line : kHeader) print_text(line);
      t.NPGLIN = kTopOfPage;
    }
    if (ITER == 1 || t.NPGLIN == kTopOfPage) {
      // The first line of an increment or of a page names the increment.
      if (NUMREC >= 1 && NUMREC <= FltCom::MAXREC) {
        f.NRECID(1, NUMREC) = IANAL;
        f.NRECID(2, NUMREC) = ICRN;
        f.NRECID(3, NUMREC) = IFLD;
      }
      t.NPGLIN = t.NPGLIN + 2;
      fields.insert(fields.begin(), {IANAL, ICRN, IFLD, NUMREC, ITER});
      print_text("");
      tw::fmt::print(UNITCOM.NPRT, kFullLine, fields);
    } else {
      t.NPGLIN = t.NPGLIN + 1;
      fields.insert(fields.begin(), ITER);
      tw::fmt::print(UNITCOM.NPRT, kShortLine, fields);
    }
  }
  if (STFWRK.ICONV != 0) closing_rule();
}
