// The rocker arm's own rotation about its pin: integrated over the two
// stages like the structures' freedoms, then held between the lower bound 0
// and the limit angle TRVMAX (RKANGS) of the pins given.
#include "common/lstcom.h"
#include "common/rokcom.h"
#include "common/timcom.h"
#include "common/trvcom.h"
#include "launch/launch.h"

namespace {

// A rotation this close below the upper limit stays on it while it rests
// there (single-precision constant, widened).
constexpr double kLimitBand = double(1.0e-5f);

// The bounds on the new angle X, the same after either stage.
void apply_bounds(double x) {
  TrvCom& t = TRVCOM;
  const bool separated = TIMCOM.NCNPT == 0;
  if (t.ITRVON == 0) {
    // No limits: the angle is kept, a negative one noted.
    ROKCOM.ROKROT = x;
    if (x < 0.0) t.ITRVLO = 1;
    return;
  }
  if (x < 0.0) {
    t.ITRVLO = 1;
    t.ITRVUP = 1;
    ROKCOM.ROKROT = 0.0;
    if (separated) t.ITRVSP = 1;
    return;
  }
  if (t.ITRVLO == 1 && separated) {
    // After separation the rocker leaves its lower bound freely.
    ROKCOM.ROKROT = x;
    return;
  }
  t.ITRVLO = 0;
  if (x > t.RKANGS) {
    t.ITRVUP = 1;
    ROKCOM.ROKROT = t.RKANGS;
  } else if (t.ITRVUP == 1 && x > t.RKANGS - kLimitBand) {
    ROKCOM.ROKROT = t.RKANGS;
  } else {
    ROKCOM.ROKROT = x;
    t.ITRVUP = 0;
  }
}

}  // namespace

void INTTRV() {
  const double h = LSTCOM.DT(4);
  const double x = ROKCOM.ROKROT, v = ROKCOM.ROKVEL, a = ROKCOM.ROKACC;
  double xnew = 0.0;
  if (LSTCOM.NBACK == 1) {
    // After the predictor: v' = v + a h, x' = x + (v + v') h / 2.
    TRVCOM.TRVACC = a;
    const double v1 = v + a * h;
    xnew = x + (v + v1) * h / 2.0;
    ROKCOM.ROKVEL = v1;
  } else {
    // After the corrector: (a1 - a0) h / 2 on the rate, (a1 - a0) h^2 / 6
    // on the angle; nothing while the rotation rests at a limit.
    if (TRVCOM.ITRVON == 1 && TRVCOM.ITRVUP == 1) return;
    const double delta = (a - TRVCOM.TRVACC) * h;
    ROKCOM.ROKVEL = v + delta / 2.0;
    xnew = x + delta * h / 6.0;
  }
  apply_bounds(xnew);
}
