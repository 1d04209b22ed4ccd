// The element work areas shared by the element routines.
#include <gtest/gtest.h>

#include "common/area.h"
#include "common/cutcom.h"
#include "common/elmwrk.h"
#include "hydro/element_work.h"

namespace {

TEST(ElementWork, CutclrClearsTheCutResultsButKeepsTheAngularTolerance) {
  tw::reset_all_areas();
  CUTCOM.ANGTOL = double(0.14f);
  double* v[] = {&CUTCOM.VOL, &CUTCOM.AWP, &CUTCOM.XB, &CUTCOM.YB, &CUTCOM.ZB,
                 &CUTCOM.XI1, &CUTCOM.XI2, &CUTCOM.XF, &CUTCOM.YF};
  for (double* p : v) *p = 3.5;
  CUTCLR();
  for (double* p : v) EXPECT_EQ(*p, 0.0);
  EXPECT_EQ(CUTCOM.ANGTOL, double(0.14f));
}

TEST(ElementWork, TheNineForceVectorsFollowEachOtherInTheirOrder) {
  tw::reset_all_areas();
  // HSTG, HSTL, DRGG, DRGL, SLMG, SLML, CFGG, AMIG, AMIL: 54 values in a row.
  tw::Vec1<double> (ElmWrk::*order[])() = {&ElmWrk::HSTG, &ElmWrk::HSTL, &ElmWrk::DRGG, &ElmWrk::DRGL, &ElmWrk::SLMG,
                                           &ElmWrk::SLML, &ElmWrk::CFGG, &ElmWrk::AMIG, &ElmWrk::AMIL};
  const double* first = (ELMWRK.*order[0])().data();
  for (int k = 0; k < 9; ++k) EXPECT_EQ((ELMWRK.*order[k])().data(), first + 6 * k) << k;
}

}  // namespace
