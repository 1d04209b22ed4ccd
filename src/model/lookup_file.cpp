// LOOKUPSAVE: the three unformatted records of "lookup.res".
//
//  1  NELF, NNODF, NNAMND, NNAMEL, NECCEL, NECLIN (32-bit integers)
//  2  the eccentricity switch (-1 true), ICNVEC, IXYZFF, IXYZEF
//  3  the tables: FNODNO, FNODAX, FNODXY (x, y, z per node), FNODNM for
//     the NNODF nodes; FELMNO, FECCEL, FELMNM, FELMAX, FELMND entries 1
//     and 2 per element, FECCX, FECCY, FECCZ (end 1, end 2 per element)
//     for the NELF elements.  Names take 32 characters; the whole name
//     tables are written, blank beyond the names defined.
//
// The counts read back size the tables, so they are checked against each
// other and against the length of record 3 before anything is taken: a
// damaged file restores nothing.
#include "model/lookup_file.h"

#include <algorithm>
#include <array>
#include <new>
#include <string>

#include "common/femluk.h"
#include "common/modcom.h"
#include "common/runcom.h"
#include "framework/file_open.h"
#include "framework/fortran_format.h"
#include "framework/messag.h"
#include "framework/units.h"

namespace {

constexpr int kUnit = 58;
constexpr std::size_t kName = 32;
/// Bytes of record 3 per node (two integers, three floats, a name) and per
/// element (three integers, a name, two end nodes, six floats).
constexpr int64_t kNodeBytes = 4 + 4 + 12 + 32;
constexpr int64_t kElementBytes = 4 + 4 + 32 + 4 + 8 + 24;

void log_line(int iumsg, const std::string& text) { tw::fmt::print(iumsg, "(1X,A)", {text}); }

struct Counts {
  int32_t nelf = 0, nnodf = 0, nnamnd = 0, nnamel = 0, necccel = 0, neclin = 0;
};

bool consistent(const Counts& c) {
  return c.nelf >= 0 && c.nnodf >= 0 && c.nnamnd >= 0 && c.nnamnd <= c.nnodf && c.nnamel >= 0 &&
         c.nnamel <= c.nelf && c.necccel >= 0 && c.necccel <= c.nelf && c.neclin >= 0;
}

void write_tables() {
  const ModCom& m = MODCOM;
  const FemLuk& t = FEMLUK;
  const RunCom& r = RUNCOM;
  // The element tables hold the file's elements; a count still raised by
  // the point masses (no section pass after them) would run past them.
  const int e = std::min<int>(m.NELF, static_cast<int>(t.FELMNO.size()));
  tw::units::RecordWriter rec;
  for (int32_t v : {e, m.NNODF, t.NNAMND, t.NNAMEL, t.NECCEL, t.NECLIN}) rec.i4(v);
  tw::units::write_record(kUnit, rec);
  rec.clear();
  for (int32_t v : {(r.ECCENT & 1) != 0 ? -1 : 0, r.ICNVEC, r.IXYZFF, r.IXYZEF}) rec.i4(v);
  tw::units::write_record(kUnit, rec);
  rec.clear();
  const int n = m.NNODF;
  for (int i = 1; i <= n; ++i) rec.i4(t.FNODNO(i));
  for (int i = 1; i <= n; ++i) rec.i4(t.FNODAX(i));
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= 3; ++k) rec.r4(t.FNODXY(k, i));
  for (int i = 1; i <= n; ++i) rec.text(t.FNODNM(i), kName);
  for (int j = 1; j <= e; ++j) rec.i4(t.FELMNO(j));
  for (int j = 1; j <= e; ++j) rec.i4(t.FECCEL(j));
  for (int j = 1; j <= e; ++j) rec.text(t.FELMNM(j), kName);
  for (int j = 1; j <= e; ++j) rec.i4(t.FELMAX(j));
  for (int j = 1; j <= e; ++j)
    for (int k = 1; k <= 2; ++k) rec.i4(t.FELMND(k, j));
  for (const tw::Mat1<float>* c : {&t.FECCX, &t.FECCY, &t.FECCZ})
    for (int j = 1; j <= e; ++j)
      for (int k = 1; k <= 2; ++k) rec.r4((*c)(k, j));
  tw::units::write_record(kUnit, rec);
  RUNCOM.ILUKSV = -1;
}

void damaged(int iumsg) { log_line(iumsg, "***** LOOK-UP FILE lookup.res IS DAMAGED - NOTHING RESTORED"); }

void read_tables(int iumsg) {
  tw::units::rewind(kUnit);
  tw::units::RecordReader r1, r2, r3;
  const int st = tw::units::read_record(kUnit, r1);
  if (st == tw::units::IOS_EOF) return;  // written for a model without nodes or elements
  if (st != 0 || r1.size() != 24 || tw::units::read_record(kUnit, r2) != 0 || r2.size() != 16) return damaged(iumsg);
  Counts c;
  for (int32_t* v : {&c.nelf, &c.nnodf, &c.nnamnd, &c.nnamel, &c.necccel, &c.neclin}) *v = r1.i4();
  std::array<int32_t, 4> sw{};
  for (int32_t& v : sw) v = r2.i4();
  if (!consistent(c)) return damaged(iumsg);
  const bool tables = c.nelf >= 1 && c.nnodf >= 1;
  if (tables) {
    const int64_t bytes = kNodeBytes * c.nnodf + kElementBytes * c.nelf;
    if (tw::units::read_record(kUnit, r3) != 0 || static_cast<int64_t>(r3.size()) != bytes) return damaged(iumsg);
  }
  ModCom& m = MODCOM;
  FemLuk& t = FEMLUK;
  RunCom& r = RUNCOM;
  m.NELF = c.nelf;
  m.NNODF = c.nnodf;
  t.NNAMND = c.nnamnd;
  t.NNAMEL = c.nnamel;
  t.NECCEL = c.necccel;
  t.NECLIN = c.neclin;
  r.ECCENT = sw[0];
  r.ICNVEC = sw[1];
  r.IXYZFF = sw[2];
  r.IXYZEF = sw[3];
  if (!tables) return;
  const int n = c.nnodf, e = c.nelf;
  try {
    t.FNODNO = tw::Arr1<int32_t>(n);
    t.FNODAX = tw::Arr1<int32_t>(n);
    t.FNODXY = tw::Mat1<float>(3, n);
    t.FNODNM = tw::Arr1<std::string>(n, std::string(kName, ' '));
    t.FELMNO = tw::Arr1<int32_t>(e);
    t.FELMND = tw::Mat1<int32_t>(4, e);
    t.FELMAX = tw::Arr1<int32_t>(e);
    t.FELMNM = tw::Arr1<std::string>(e, std::string(kName, ' '));
    t.FECCEL = tw::Arr1<int32_t>(e);
    t.FECCX = tw::Mat1<float>(2, e);
    t.FECCY = tw::Mat1<float>(2, e);
    t.FECCZ = tw::Mat1<float>(2, e);
  } catch (const std::bad_alloc&) {
    MSGPUT("/LOOKUPSAVE/ ERROR IN MEMORY ALLOCATION");
    MSGPUT(" ");
    MSGUSE(2);
    return;
  }
  for (int i = 1; i <= n; ++i) t.FNODNO(i) = r3.i4();
  for (int i = 1; i <= n; ++i) t.FNODAX(i) = r3.i4();
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= 3; ++k) t.FNODXY(k, i) = r3.r4();
  for (int i = 1; i <= n; ++i) t.FNODNM(i) = r3.text(kName);
  for (int j = 1; j <= e; ++j) t.FELMNO(j) = r3.i4();
  for (int j = 1; j <= e; ++j) t.FECCEL(j) = r3.i4();
  for (int j = 1; j <= e; ++j) t.FELMNM(j) = r3.text(kName);
  for (int j = 1; j <= e; ++j) t.FELMAX(j) = r3.i4();
  for (int j = 1; j <= e; ++j)
    for (int k = 1; k <= 2; ++k) t.FELMND(k, j) = r3.i4();
  for (tw::Mat1<float>* cc : {&t.FECCX, &t.FECCY, &t.FECCZ})
    for (int j = 1; j <= e; ++j)
      for (int k = 1; k <= 2; ++k) (*cc)(k, j) = r3.r4();
}

}  // namespace

void LOOKUPSAVE(int IUMSG, int32_t MODE) {
  const bool read = (MODE & 1) != 0;
  int ios = 0;
  OPNFIL(kUnit, "", "lookup", ".res", read ? "UNKNOWN" : "NEW", "UNFORMATTED", ios);
  if (ios != 0) {
    log_line(IUMSG, "");
    tw::fmt::print(IUMSG, "(1X,A,I6)", {"***** COULD NOT OPEN FILE lookup.res. ISTAT =", ios});
    return;
  }
  if (read) return read_tables(IUMSG);
  if (MODCOM.NELF < 1 || MODCOM.NNODF < 1) return;
  write_tables();
}
