#include "model/mass.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/elmcom.h"
#include "common/frccom.h"
#include "common/mascom.h"
#include "common/phycom.h"
#include "common/runcom.h"
#include "common/stscom.h"
#include "common/typcom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/units.h"
#include "main/headers.h"
#include "main/messages.h"
#include "main/utilities.h"
#include "model/element_mass.h"
#include "model/tube_mass.h"

namespace tw::mass {

std::array<double, 6> inertia_about(const std::array<double, 6>& a, double m, const std::array<double, 3>& c) {
  const double x = c[0], y = c[1], z = c[2];
  return {a[0] - m * (y * y + z * z), a[1] + m * x * y, a[2] + m * x * z,
          a[3] - m * (z * z + x * x), a[4] + m * y * z, a[5] - m * (x * x + y * y)};
}

}  // namespace tw::mass

namespace {

using tw::mass::Vec3;

// ---- Dispatch by element type ---------------------------------------------

using TypeRoutine = void (*)(int&);

void call_type_routine(int itype, int iel, int iy, int ix) {
  // Code 3 (ETUB) adds nothing; code 6 is the beam route.
  static constexpr TypeRoutine kRoutine[15] = {nullptr, MVPRIS, MVBEAM, nullptr, MVTUBE, MVVTUB,  PPBEAM, MVSPHE,
                                               MVPBOY,  MVPMAS, MVDISC, MVTRIA,  MVTRAP, nullptr, nullptr};
  int e = iel;
  if (itype == ELT_TPPL) {
    MVTPPL(e, iy, ix);
  } else if (itype == ELT_QPPL) {
    MVQPPL(e, iy, ix);
  } else if (kRoutine[itype] != nullptr) {
    kRoutine[itype](e);
  }
}

/// The element's references that its type needs are all filled.  Type 6 (the
/// beam route) needs three nodes, a material and a geometry although the
/// type table asks for none; the fourth plate node stands in slot 4.
bool references_present(int itype, int iel) {
  auto slot = [iel](int k) { return ELMCOM.ELMTOP(k, iel); };
  if (itype == ELT_NONE) return slot(1) > 0 && slot(2) > 0 && slot(3) > 0 && slot(4) > 0 && slot(5) > 0;
  const int nnode = TYPCOM.ELNEED(1, itype);
  for (int k = 1; k <= nnode; ++k)
    if (slot(k) < 1) return false;
  if (TYPCOM.ELNEED(2, itype) == 1 && slot(4) < 1) return false;
  if (TYPCOM.ELNEED(3, itype) == 1 && slot(5) < 1) return false;
  return true;
}

/// The detail record before the type routine: cleared, with the element's nodes.
void prepare_detail(int itype, int iel) {
  tw::mass::clear_detail();
  const int nnode = std::min(TYPCOM.ELNEED(1, itype), 4);
  for (int k = 1; k <= nnode; ++k) tw::mass::set_detail_point(k, tw::mass::node_point(ELMCOM.ELMTOP(k, iel)));
}

// ---- Detail print ------------------------------------------------------------

constexpr int kDetailLinesPerPage = 40;

/// The heading of the detail pages of structure IS.
void detail_heading(int is) {
  NEWPAG();
  const int nprt = UNITCOM.NPRT;
  const bool eccent = (RUNCOM.ECCENT & 1) != 0;
  tw::fmt::print(nprt, "(/10X,A,A,A,I1,A/)",
                 {"* * * * P R O P E R T I E S   O F ", "  E L E M E N T S   I N   D E T A I L - - S T",
                  " R U C T U R E   ", is, " * * * *"});
  // Column heads over the fields of detail_lines.
  tw::fmt::print(nprt,
                 "(T3,'ELEMENT',T11,'TYPE',T16,'NODE',T23,'X-COORD',T33,'Y-COORD',T43,'Z-COORD',"
                 "T51,'DIAMETER/',T61,'THICKNESS',T72,'FLOODED',T83,A13,T102,'LENGTH',"
                 "T115,'MASS',T121,'DISPLACED',T136,'AXIAL',T142,'TRANSVERSE',T153,'TRANSVERSE',"
                 "T167,'CA',T173,'CD')",
                 {eccent ? "AXIAL OFFSET " : "   ENDCUTS/  "});
  tw::fmt::print(nprt,
                 "(T2,'USER NO.',T56,'AREA',T83,A13,T126,'MASS',T134,'INERTIA',T145,'INERTIA',"
                 "T156,'INERTIA'/)",
                 {eccent ? "NODE TO END  " : "   LENGTHS   "});
}

/// The lines of one element: its first node with all values, then its further nodes.
void detail_lines(int itype, int iel, int& lines_on_page, int is) {
  const int nnode = std::min(TYPCOM.ELNEED(1, itype), 4);
  if (lines_on_page > kDetailLinesPerPage) {
    detail_heading(is);
    lines_on_page = 0;
  }
  const int nprt = UNITCOM.NPRT;
  const std::string flooded = float(MASCOM.DETSEC(3)) > 0.9f ? "YES" : "NO ";
  tw::fmt::print(
      nprt, "(1X,I8,1X,A4,I5,3F10.3,2F10.4,4X,A3,1X,3F10.3,1P,5E11.3,0P,2F6.2)",
      {ELMCOM.ELMNUM(iel), TYPCOM.ELTKEY(itype), 1, MASCOM.DETXYZ(1, 1), MASCOM.DETXYZ(2, 1), MASCOM.DETXYZ(3, 1),
       MASCOM.DETSEC(1), MASCOM.DETSEC(2), flooded, MASCOM.DETLEN(1), MASCOM.DETLEN(2), MASCOM.DETLEN(3), MASCOM.DETMAS,
       MASCOM.DETDIS, MASCOM.DETINR(1), MASCOM.DETINR(2), MASCOM.DETINR(3), MASCOM.DETCA, MASCOM.DETCD});
  ++lines_on_page;
  for (int k = 2; k <= nnode; ++k) {
    tw::fmt::print(nprt, "(14X,I5,3F10.3)", {k, MASCOM.DETXYZ(1, k), MASCOM.DETXYZ(2, k), MASCOM.DETXYZ(3, k)});
    ++lines_on_page;
  }
}

// ---- Summary page ------------------------------------------------------------

/// TEXT left-justified in N columns.
std::string left(std::string_view text, std::size_t n) {
  std::string s(text.substr(0, std::min(text.size(), n)));
  s.resize(n, ' ');
  return s;
}

void summary_page(int is, const Vec3& cob) {
  NEWPAG();
  const int nprt = UNITCOM.NPRT;
  tw::fmt::print(nprt, "(/10X,A,A,A,I1,A/)",
                 {"* * * * M A S S   A N D   D I S P L A C E D   V",
                  " O L U M E   W H E N   F U L L Y   S U B M E R G E D -", " S T R U C T U R E   ", is, " * * * *"});
  tw::fmt::print(nprt,
                 "(6X,'ELEMENT TYPE',4X,'NUMBER OF ELEMENTS',17X,'MASS',2X,'MASS OF DISPLACED WATER',15X,"
                 "'WEIGHT',13X,'BUOYANCY'/)",
                 {});
  const char* row = "(6X,A12,I22,1P,E21.6,E25.6,E21.6,E21.6)";
  const double g = PHYCOM.GRAV;
  for (int t = 1; t <= TYPCOM.NGTYPE; ++t) {
    if (ELMCOM.NETYP(t, is) == 0) continue;
    tw::fmt::print(nprt, row,
                   {left(TYPCOM.ELTKEY(t), 12), ELMCOM.NETYP(t, is), MASCOM.MASST(t), MASCOM.DISPT(t),
                    g * MASCOM.MASST(t), g * MASCOM.DISPT(t)});
  }
  tw::units::write_line(nprt, "");
  tw::fmt::print(
      nprt, row,
      {left("T O T A L", 12), STSCOM.NELSTR(is), PHYCOM.TOTMAS, PHYCOM.TOTDIS, g * PHYCOM.TOTMAS, g * PHYCOM.TOTDIS});
  const char* centre = "(/6X,A,T32,'X =',F10.3,4X,'Y =',F10.3,4X,'Z =',F10.3)";
  tw::fmt::print(nprt, centre, {"CENTRE OF GRAVITY", STSCOM.STRCOG(1, is), STSCOM.STRCOG(2, is), STSCOM.STRCOG(3, is)});
  tw::fmt::print(nprt, centre, {"CENTRE OF BUOYANCY", cob[0], cob[1], cob[2]});
  // XX, XY, XZ, YY, YZ, ZZ about the centre of gravity, products negative.
  tw::fmt::print(nprt, "(/6X,A,T32,1P6E13.5)",
                 {"INERTIA MATRIX", STSCOM.STRINR(1, is), STSCOM.STRINR(2, is), STSCOM.STRINR(3, is),
                  STSCOM.STRINR(4, is), STSCOM.STRINR(5, is), STSCOM.STRINR(6, is)});
}

/// One structure: sums, stored results, prints and warnings.
void summarise_structure(int is, int first) {
  tw::mass::clear_sums();
  FRCCOM.HSTF.fill(0.0);

  const int last = first + STSCOM.NELSTR(is) - 1;
  const bool detail = optflg(OPT_PPEL) > 0;
  int lines_on_page = 0;
  if (detail) detail_heading(is);

  // Every element counts once; in the mirrored passes only the plates (and
  // the valved tubes) stand for their mirror images.
  // A flag never set counts as 1 (no mirror).
  const int nsymx = std::max(1, STSCOM.ISYMX(is)), nsymy = std::max(1, STSCOM.ISYMY(is));
  for (int iy = 1; iy <= nsymx; ++iy) {
    for (int ix = 1; ix <= nsymy; ++ix) {
      const bool first_pass = iy + ix == 2;
      for (int iel = first; iel <= last; ++iel) {
        const int itype = ELMCOM.ELMTOP(6, iel);
        if (itype < 1 || itype > TYPCOM.NGTYPE) continue;
        if (!first_pass && itype != ELT_VTUB && itype != ELT_TPPL && itype != ELT_QPPL) continue;
        if (!references_present(itype, iel)) continue;
        if (first_pass) prepare_detail(itype, iel);
        call_type_routine(itype, iel, iy, ix);
        if (first_pass && detail && TYPCOM.ELNEED(1, itype) >= 1) detail_lines(itype, iel, lines_on_page, is);
      }
    }
  }

  // Totals.
  double totmas = 0.0, totdis = 0.0;
  for (int t = 1; t <= 14; ++t) {
    totmas += MASCOM.MASST(t);
    totdis += MASCOM.DISPT(t);
  }
  PHYCOM.TOTMAS = totmas;
  PHYCOM.TOTDIS = totdis;
  const bool fresh = RUNCOM.RSTLEV == 0;
  if (fresh) {
    STSCOM.STRMAS(is) = totmas;
    STSCOM.STRDIS(is) = totdis;
  }

  // Closure of the plates: their horizontal forces must cancel.
  const double tol = double(1.0E-4f) * totdis;
  if (std::fabs(FRCCOM.HSTF(1)) > tol) MSGMOD(0, 1, 0, 0, 0, 0.0);
  if (std::fabs(FRCCOM.HSTF(2)) > tol) MSGMOD(0, 2, 0, 0, 0, 0.0);

  // Centres and the inertia about the centre of gravity.
  Vec3 cob{};
  if (totdis != 0.0)
    for (int k = 0; k < 3; ++k) cob[k] = MASCOM.DFM(k + 1) / totdis;
  if (fresh) {
    Vec3 cog{};
    if (totmas != 0.0)
      for (int k = 0; k < 3; ++k) cog[k] = MASCOM.AFM(k + 1) / totmas;
    std::array<double, 6> asm_origin;
    for (int k = 0; k < 6; ++k) asm_origin[k] = MASCOM.ASM(k + 1);
    const auto inr = tw::mass::inertia_about(asm_origin, totmas, cog);
    for (int k = 0; k < 3; ++k) STSCOM.STRCOG(k + 1, is) = cog[k];
    for (int k = 0; k < 6; ++k) STSCOM.STRINR(k + 1, is) = inr[k];
  }

  if (optflg(OPT_NOGL) != 1) summary_page(is, cob);

  // Implausible results.
  if (!(totdis > totmas)) MSGMOD(0, 10, 0, 0, 0, 0.0);
  if (!(totmas > 0.0)) MSGMOD(0, 17, 0, 0, 0, 0.0);
  if (!(STSCOM.STRINR(1, is) > 0.0)) MSGMOD(0, 14, 0, 0, 0, 0.0);
  if (!(STSCOM.STRINR(4, is) > 0.0)) MSGMOD(0, 15, 0, 0, 0, 0.0);
  if (!(STSCOM.STRINR(6, is) > 0.0)) MSGMOD(0, 16, 0, 0, 0, 0.0);
}

}  // namespace

void MASVOL() {
  // The element joining each tube's nodes by table (FNDELM), not by a scan of
  // the model per tube.
  const tw::ModelLookups lookups;
  // The structures' elements lie in consecutive blocks in structure order.
  int first = 1;
  for (int is = 1; is <= STSCOM.NSTRUC; ++is) {
    summarise_structure(is, first);
    first += STSCOM.NELSTR(is);
  }
  // The motion rows place each structure's centre of gravity: it is the
  // reference point of its node transforms, tracks and animation.  A restart
  // restores the centres, so the copy is made at every restart level.
  for (int is = 1; is <= StsCom::MAXSTR; ++is)
    for (int i = 1; i <= 3; ++i) STSCOM.STSREF(i, is) = STSCOM.STRCOG(i, is);
}
