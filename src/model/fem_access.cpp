#include "model/fem_access.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/unitcom.h"
#include "fedb/fedb.h"
#include "framework/banner.h"
#include "framework/file_open.h"
#include "framework/fortran_format.h"
#include "framework/messag.h"
#include "framework/units.h"

namespace {

int32_t rounded(float v) { return static_cast<int32_t>(std::lround(v)); }

/// The superelements RDTFEM looks for below superelement 1.
constexpr int32_t MXSUPE = 100;

/// A library step that failed, or a file it cannot take, ends the run.
void check(int32_t ierr) {
  if (ierr < 0) MSGSYS("RDTFEM");
}

}  // namespace

void RDTFEM(int32_t iunit, std::string_view name, std::string_view ext, int32_t& ierr) {
  int nstars = 5, mstaru = 2;
  MESSAG(69, nstars, mstaru);
  MSGDSU(2);
  MSGPUT("... PLEASE WAIT FOR FILE SYSTEM INITIALIZATION");
  MSGUSE(0);
  std::string instal(50, ' '), cpu(80, ' '), os(80, ' ');
  int ihost = 0, iupper = 0;
  HOSTID(instal, cpu, os, ihost, iupper);
  // Every call passes a good status: a later call finds the toolkit started
  // and hands the status back as it came.
  ierr = 0;
  int32_t nunit = 50;
  const int32_t cd[2] = {11, 12};
  const int32_t md[2] = {13, 14};
  KDXTOL(69, -1, nunit, cd, 2, md, ierr);
  if (ierr != 0) MSGSYS("KDXINI");
  MSGPUT("    FILE SYSTEM INITIALIZATION COMPLETED.");
  MSGPUT(" ");
  MSGUSE(0);
  // A file read before on this unit is read again from its start.
  tw::units::close(iunit);
  int ios = 0;
  OPNSTS(iunit, "", name, ext, "OLD", "FORMATTED", ios);
  ierr = ios;
  if (ierr != 0) {
    tw::fmt::print(UNITCOM.NPRT, "(1X,A,I8)", {" ***** COULD NOT OPEN JACKET INPUT FILE. ERROR CODE:", ierr});
    ++UNITCOM.NFATAL;
    return;
  }
  int32_t in = iunit, db = 1;
  SRES73(in, "FORMATTED", db, "TAVREK", 0, ierr);
  check(ierr);
  MRES73(2, ierr);
  check(ierr);
  PSEL73(1, ierr);
  check(ierr);
  in = 1;
  SRES73(in, "TAVREK", db, "TAVREK", 0, ierr);
  check(ierr);
  // Only a file whose superelement has none below it is taken: the walk
  // lists superelement 1 itself when its HIERARCH record stands alone.
  std::array<int32_t, MXSUPE> list{};
  int32_t n = 0;
  GESLST(1, list, n, ierr);
  check(ierr);
  if (n > 1 || (n == 1 && list[0] != 1)) MSGSYS("RDTFEM");
  int32_t isel = 1;
  CSEL73(isel, ierr);
  check(ierr);
  PSEL73(1, ierr);
  check(ierr);
  // The file's sequential slot goes, so that a later call starts afresh;
  // the database stays the current input.
  int32_t gone = -iunit, keep = 1;
  SRES73(gone, "FORMATTED", keep, "DEFAULT", 0, ierr);
  in = 1;
  SRES73(in, "TAVREK", keep, "DEFAULT", 0, ierr);
  check(ierr);
  ierr = 0;
}

void GETCON(int32_t iel, int32_t kind, int32_t& icon, int32_t& iprop, int32_t& ierr) {
  icon = 0;
  iprop = 0;
  ierr = 0;
  int32_t nrec = 0, niref = 0, st = 0;
  std::array<int32_t, 3> mx{};
  GNRC73("SCONMESH", nrec, mx, niref, st);
  if (st == 7309) return;
  if (st != 0) {
    ierr = -1;
    return;
  }
  RWND73("SCONMESH", 1, st);
  if (st != 0) {
    ierr = -1;
    return;
  }
  std::vector<float> rec(2000, 0.0F);
  for (;;) {
    std::string nm = "SCONMESH";
    int32_t nw = 0, maxw = 2000;
    GREC73(nm, nw, rec, maxw, st);
    if (st == 7303) return;
    if (st != 0) {
      ierr = -1;
      return;
    }
    // Field f is word f + 1; every step stays inside the record's NW words.
    auto word = [&](int32_t k) { return rounded(rec[static_cast<std::size_t>(k - 1)]); };
    const int32_t groups = nw >= 3 ? word(3) : 0;
    int32_t k = 4;
    for (int32_t g = 1; g <= groups; ++g) {
      if (k + 1 > nw) {
        ierr = -1;
        return;
      }
      const int32_t gkind = word(k), count = word(k + 1);
      if (count < 0 || int64_t{k} + 1 + count > nw) {
        ierr = -1;
        return;
      }
      if (gkind != kind) {
        k += count + 2;
        continue;
      }
      int32_t hit = 0;
      for (int32_t m = 0; m < count && hit == 0; ++m)
        if (word(k + 2 + m) == iel) hit = 1;
      if (hit == 0) break;
      icon = word(2);
      std::vector<float> con(200, 0.0F);
      int32_t cnw = 0, cmaxw = 200;
      const int32_t iref[1] = {icon};
      GRES73("SCONCEPT", cnw, iref, 1, con, cmaxw, st);
      if (st == 0 || (st == 7304 && cnw > 4)) {
        iprop = cnw >= 5 ? rounded(con[4]) : 0;
        return;
      }
      ierr = -1;
      return;
    }
  }
}

void GETHYD(int32_t iel, float& v500, float& v502, float& v505, int32_t& ierr) {
  int32_t icon = 0, iprop = 0;
  GETCON(iel, 2, icon, iprop, ierr);
  if (ierr == 0) {
    std::vector<float> values(200, 0.0F);
    for (int32_t key : {iprop, icon}) {
      int32_t n = 0;
      GETCAT(key, "SPROHYDR", values, 200, n, ierr);
      if (ierr != 0) break;
      for (int32_t j = 0; j + 1 < n; j += 2) {
        const int32_t code = rounded(values[static_cast<std::size_t>(j)]);
        const float v = values[static_cast<std::size_t>(j + 1)];
        if (code == 500) v500 = v;
        if (code == 502) v502 = v;
        if (code == 505) v505 = v;
      }
    }
    if (ierr == 0) return;
  }
  ierr = -1;
  // The report goes to the print file: the framework's unit 62 is the input file here.
  tw::fmt::print(UNITCOM.NPRT, "(/,A,/,A,I5)", {" *** ERROR RETURN FROM GETCON", "     ERROR FLAG = ", -1});
}
