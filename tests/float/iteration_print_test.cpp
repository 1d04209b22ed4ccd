// The iteration print's pieces: the residual integers, the stability
// symbols, and the lines of one call in the states of an increment.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/crncom.h"
#include "common/fltcom.h"
#include "common/stfwrk.h"
#include "common/timcom.h"
#include "common/unitcom.h"
#include "float/iteration_print.h"
#include "float_fixture.h"
#include "framework/units.h"

namespace {

// 10000 is the weight; beyond +-0.9999 of it (either sign) 9999; else
// truncated towards zero after adding one half.
TEST(IterationPrint, ResidualIntegers) {
  struct Case {
    double r;
    int printed;
  };
  const Case cases[] = {{0.0, 0},          {-0.5, -4999},     {0.5, 5000},       {0.12345, 1235},
                        {-0.12345, -1234}, {0.9998, 9998},    {double(0.9999f), 9999}, {1.0, 9999},
                        {-1.0, 9999},      {-0.99995, 9999},  {-0.00004, 0},     {2.5, 9999}};
  for (const Case& c : cases) EXPECT_EQ(tw::flt::residual_print(c.r), c.printed) << c.r;
}

class IterationPrintLines : public tw::test::FloatTest {
 protected:
  std::vector<std::string> printed() {
    tw::units::close(UNITCOM.NPRT);
    return tw::test::read_lines(dir / "print.txt");
  }
};

// Heave unstable with a negative stiffness, neutral when it is small
// against the structure's size L = SVOL^(1/3) (|K33 / L2| < 0.001, which
// wins over the sign); roll and pitch by the print summary's metacentric
// heights (|GM / L| < 0.001 neutral).  The crane lines' heave stiffness
// counts.
TEST_F(IterationPrintLines, StabilitySymbols) {
  FLTCOM.SVOL = 8.0;  // L = 2
  struct Case {
    double k33, hawk33, gm1, gm2;
    const char* symbols;
  };
  const Case cases[] = {{1.0e5, 0.0, 1.0, 2.0, " -  -  - "},     {-1.0e5, 0.0, -1.0, 2.0, " *  *  - "},
                        {-0.003, 0.0, 0.0019, -0.0019, " O  O  O "}, {-1.0e5, 2.0e5, 1.0, -0.003, " -  -  * "},
                        {0.0, 0.0, 1.0, 1.0, " O  -  - "}};
  for (const Case& c : cases) {
    FLTCOM.HYDSTF(3, 3) = c.k33;
    CRNCOM.HAWSTF(3, 3, 1) = c.hawk33;
    FLTCOM.HYDSUM(6) = c.gm1;
    FLTCOM.HYDSUM(7) = c.gm2;
    EXPECT_EQ(tw::flt::stability_symbols(1), c.symbols) << c.k33 << " " << c.gm1 << " " << c.gm2;
  }
}

// An iteration after the first on a page gets a short line, a converged
// one its line and the closing rule, a failed one (ICONV 2) only the rule:
// the page line count rises by 1, 1 + 2 and 2.
TEST_F(IterationPrintLines, LinesOfOneCall) {
  FLTCOM.SVOL = 8.0;
  FLTCOM.HYDSTF(3, 3) = 1.0e5;
  FLTCOM.HYDSUM(6) = FLTCOM.HYDSUM(7) = 1.0;
  FLTCOM.RESFOR(3) = -0.5;
  const std::string rule = " " + std::string(130, '-');
  TIMCOM.NPGLIN = 20;
  STFWRK.ICONV = 0;
  PRITER(1, 1, 1, 3, 1, 1);
  EXPECT_EQ(TIMCOM.NPGLIN, 21);
  STFWRK.ICONV = 1;
  PRITER(1, 1, 1, 4, 1, 1);
  EXPECT_EQ(TIMCOM.NPGLIN, 24);
  STFWRK.ICONV = 2;
  PRITER(1, 1, 1, 5, 1, 1);
  EXPECT_EQ(TIMCOM.NPGLIN, 26);
  const std::string fields = "    0.00    0.00    0.00    0.00   0.00   0.00     0    0-4999    0    0    0  -  -  - "
                             "    0.00    0.00    0.00";
  const std::vector<std::string> want = {std::string(16, ' ') + "   3" + fields,
                                         std::string(16, ' ') + "   4" + fields, "", rule, "", rule};
  EXPECT_TRUE(tw::test::same_lines(printed(), want, "print.txt"));
}

}  // namespace
