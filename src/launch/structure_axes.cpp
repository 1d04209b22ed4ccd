// The structures' axes as one matrix.
#include "launch/structure_axes.h"

#include "common/lstcom.h"

namespace tw::launch {

// T(i, j) sits at t[i - 1 + 3(j - 1)], so STRAX3(2, is) lands in t[7].
void get_tmat(int is, double t[9]) {
  for (int i = 1; i <= 3; ++i) {
    t[i - 1] = LSTCOM.STRAX1(i, is);
    t[i + 2] = LSTCOM.STRAX2(i, is);
    t[i + 5] = LSTCOM.STRAX3(i, is);
  }
}

// Stores the nine values as given, without checking is or orthonormalising t.
void set_tmat(int is, const double t[9]) {
  for (int i = 1; i <= 3; ++i) {
    LSTCOM.STRAX1(i, is) = t[i - 1];
    LSTCOM.STRAX2(i, is) = t[i + 2];
    LSTCOM.STRAX3(i, is) = t[i + 5];
  }
}

}  // namespace tw::launch
