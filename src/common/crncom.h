// CRNCOM: the crane-hook tables of deck 14.
//
// The lines that hold the structures (constant forces, winch cables, linear
// and non-linear lines) collected into crane-hook sequences, which the prints
// call "combinations".  The crane and cable forces of both analyses and the
// cable print read them; restart record 7 keeps the area whole.  The
// analyses' names for the members are given in brackets.
#pragma once

#include <cstdint>

#include "common/area.h"
#include "common/onebased.h"

struct CrnCom {
  static constexpr int MAXSEQ = 100;  ///< crane-hook sequences
  static constexpr int MAXLIN = 500;  ///< lines of all sequences together

  // ---- Deck 14: sequences and lines ----
  /// Number of the sequence being filled (1 on entry: a deck without FINI
  /// cards defines sequence 1); after the deck the number of sequences (NCRNSQ).
  int32_t NCRSEQ = 0;
  int32_t NCRLIN = 0;  ///< lines of all sequences together, at most MAXLIN (NCABT)
  tw::Arr1<int32_t> LINSEQ = tw::Arr1<int32_t>(MAXSEQ);  ///< lines of each sequence (NCABSQ)
  tw::Arr1<int32_t> LINFST = tw::Arr1<int32_t>(MAXSEQ);  ///< first line of each sequence; LINFST(1) = 1 (ICABSQ)
  /// Line type (ICBTYP): 1 constant force and direction (FORC), 2 winch cable
  /// (WNCH, CWIN), 3 linear elastic line (LINE), 5 non-linear line (NLIN).
  tw::Arr1<int32_t> LINTYP = tw::Arr1<int32_t>(MAXLIN);
  /// LINIDX(k, l) of line l (ICAB): 1 structure at end 1 (0 for the first line
  /// of an SLN2 sling); 2 internal node index at end 1; 3 structure at end 2
  /// (0: end 2 is a fixed position); 4 internal node index at end 2 (0 when
  /// none); 5 characteristic of an NLIN line (0 otherwise); 6 lines in the
  /// line's group; 7 sling number (0 outside slings).
  tw::Mat1<int32_t> LINIDX = tw::Mat1<int32_t>(7, MAXLIN);
  /// LINVAL(k, l) of line l (CABPAR), in the job's units: 1 force (FORC, WNCH)
  /// or stiffness (LINE); 2 unstretched length; 3-5 fixed position of end 2,
  /// the direction of a force, or the hook position of a sling; 6 sling load;
  /// 7-9 direction of the sling load (unit vector, zero meaning vertical).
  tw::Mat1<double> LINVAL = tw::Mat1<double>(9, MAXLIN);

  // ---- Line forces of the last call, for the structure in hand ----
  /// Force (3) and moment (3) of all lines of the crane-hook sequence on the
  /// structure, moments about its reference position (HAWF); zero until the
  /// line forces are computed.
  tw::Arr1<double> HAWF = tw::Arr1<double>(6);
  double CABENG = 0.0;  ///< elastic energy of the linear lines and hard points of the last call (CABENG)

  // ---- Line state of the crane routine (CCRANE writes, the prints and the float sums read) ----
  /// CABFRC(1..3, l): force of line l on its near end, CABFRC(4..6, l) on its
  /// far end, global axes, from the line's last evaluation; zero while the
  /// line is slack or has no far-end load (a constant force).
  tw::Mat1<double> CABFRC = tw::Mat1<double>(6, MAXLIN);
  /// CABSTF(i, j, l): 3 x 3 stiffness of line l in global axes (force change
  /// on the near end per unit of its displacement, sign reversed), stored when
  /// the line is applied to a structure.
  tw::Arr3<double> CABSTF = tw::Arr3<double>(3, 3, MAXLIN);
  /// HAWSTF(i, j, IS): hawser stiffness of structure IS, rows and columns
  /// surge, sway, heave, roll, pitch, yaw about its reference position: minus
  /// the derivative of HAWF by the structure's displacement and rotation
  /// (rotation vector about global axes).  Every call clears all three and
  /// fills the one of the structure in hand.
  tw::Arr3<double> HAWSTF = tw::Arr3<double>(6, 6, 3);
};

TW_DATA_AREA(CrnCom, CRNCOM);
