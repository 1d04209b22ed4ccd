// The restart file at the level of its routines: a write, reset and read
// round trip over every item the file carries, the record lengths the file
// format gives (found by walking its length markers), the checks that refuse
// a damaged file, and a write that fails.
#include <gtest/gtest.h>

#include <cstdint>
#include <array>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "common/anlcom.h"
#include "common/area.h"
#include "common/crncom.h"
#include "common/d13com.h"
#include "common/elmcom.h"
#include "common/femluk.h"
#include "common/flocom.h"
#include "common/fsqcom.h"
#include "common/gascom.h"
#include "common/geocom.h"
#include "common/lgecom.h"
#include "common/lstcom.h"
#include "common/matcom.h"
#include "common/nodcom.h"
#include "common/phycom.h"
#include "common/prtcom.h"
#include "common/rc5com.h"
#include "common/rokcom.h"
#include "common/runcom.h"
#include "common/sizcom.h"
#include "common/stop.h"
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trvcom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/restart.h"
#include "support/framed_records.h"
#include "support/run_dir.h"

namespace {

using tw::test::RunDir;

// ---- Values of the areas as bytes, field by field ---------------------------

std::string raw(const void* p, std::size_t n) { return std::string(static_cast<const char*>(p), n); }
std::string bytes_of(const int32_t& v) { return raw(&v, sizeof v); }
std::string bytes_of(const double& v) { return raw(&v, sizeof v); }
std::string bytes_of(const std::string& v) { return v; }
template <class T>
std::string bytes_of(const tw::Arr1<T>& a) {
  return raw(a.data(), sizeof(T) * static_cast<std::size_t>(a.size()));
}
template <class T>
std::string bytes_of(const tw::Mat1<T>& a) {
  return raw(a.data(), sizeof(T) * static_cast<std::size_t>(a.rows() * a.cols()));
}
std::string bytes_of(const tw::Arr3<double>& a) {
  // The two tables of three indices the file carries: the flooded members'
  // coordinates and the hinge axes.
  const std::size_t n = &a == &FLOCOM.CFCOOR ? 18 * FloCom::MAXMEM : 9 * RokCom::MAXHNG;
  return raw(a.data(), sizeof(double) * n);
}
std::string bytes_of(const tw::Arr1<std::string>& a) {
  std::string s;
  for (const std::string& t : a) s += t + "|";
  return s;
}

struct Field {
  const char* name;
  std::function<std::string()> bytes;
};
#define TW_FIELD(x) \
  Field { #x, [] { return bytes_of(x); } }

/// Every field the restart file carries, as the file format lists them
/// (records 1 and 3-7; record 2 is checked apart).
const std::vector<Field>& file_fields() {
  static const std::vector<Field> f = {
      TW_FIELD(RUNCOM.FEMNAM),
      // Record 3.
      TW_FIELD(SIZCOM.NNODE), TW_FIELD(SIZCOM.NGEOM), TW_FIELD(SIZCOM.NMATE), TW_FIELD(SIZCOM.NELEM),
      TW_FIELD(STSCOM.STSPOS), TW_FIELD(STSCOM.STSVEL), TW_FIELD(STSCOM.STSACC), TW_FIELD(STSCOM.STRCOG),
      TW_FIELD(STSCOM.NSTRUC), TW_FIELD(STSCOM.NELSTR), TW_FIELD(STSCOM.STRINR), TW_FIELD(STSCOM.STRMAS),
      TW_FIELD(STSCOM.STRDIS), TW_FIELD(PHYCOM.RHOW), TW_FIELD(PHYCOM.TOTMAS), TW_FIELD(PHYCOM.TOTDIS),
      TW_FIELD(PHYCOM.PI), TW_FIELD(PHYCOM.DEPTH), TW_FIELD(PHYCOM.GRAV), TW_FIELD(STSCOM.STRWRD),
      TW_FIELD(STSCOM.HYDFAC), TW_FIELD(STSCOM.DRGFAC), TW_FIELD(STSCOM.AMSFAC), TW_FIELD(STSCOM.SLMFAC),
      TW_FIELD(STSCOM.XTRFAC), TW_FIELD(STSCOM.HBNNOD), TW_FIELD(STSCOM.NHBN), TW_FIELD(STSCOM.BRGWID),
      TW_FIELD(STSCOM.SCALEF), TW_FIELD(STSCOM.KINVIS), TW_FIELD(STSCOM.NCPRF), TW_FIELD(STSCOM.CPRFZ),
      TW_FIELD(STSCOM.CPRFV), TW_FIELD(STSCOM.CPRFD), TW_FIELD(STSCOM.IPRFSW), TW_FIELD(STSCOM.CPRDIR),
      TW_FIELD(STSCOM.CPRXTR), TW_FIELD(STSCOM.ISYMX), TW_FIELD(STSCOM.ISYMY), TW_FIELD(RC5COM.NRC5),
      TW_FIELD(LGECOM.NRPIN), TW_FIELD(LGECOM.IROLL), TW_FIELD(ELMCOM.NETYP),
      // Record 4.
      TW_FIELD(ELMCOM.ELMTOP), TW_FIELD(NODCOM.NODX), TW_FIELD(NODCOM.NODY), TW_FIELD(NODCOM.NODZ),
      TW_FIELD(GEOCOM.GEOPAR), TW_FIELD(MATCOM.MATVAL), TW_FIELD(GEOCOM.GEOTYP), TW_FIELD(NODCOM.NODNUM),
      TW_FIELD(MATCOM.MATNUM), TW_FIELD(GEOCOM.GEONUM), TW_FIELD(ELMCOM.ELMREF), TW_FIELD(LGECOM.TRKNUM),
      TW_FIELD(LGECOM.TRKNOD), TW_FIELD(ELMCOM.ELMNUM), TW_FIELD(FEMLUK.FEMBEL), TW_FIELD(RC5COM.IRC5),
      TW_FIELD(LGECOM.RPNPOS),
      // Records 5 and 6.
      TW_FIELD(LGECOM.IROCKR), TW_FIELD(RUNCOM.ICUTSW), TW_FIELD(RUNCOM.ECCRST), TW_FIELD(RUNCOM.ILUKSV),
      // Record 7: deck 8, the launch state, deck 7, the step control.
      TW_FIELD(PHYCOM.ERRL), TW_FIELD(LSTCOM.DT), TW_FIELD(LSTCOM.TIMNOW), TW_FIELD(LSTCOM.TLIMIT),
      TW_FIELD(LSTCOM.DELU), TW_FIELD(LSTCOM.DTMIN), TW_FIELD(LSTCOM.DTMAX), TW_FIELD(LSTCOM.STAVEL),
      TW_FIELD(LSTCOM.STAACC), TW_FIELD(LSTCOM.ZEXTNT), TW_FIELD(LSTCOM.BRGDEP), TW_FIELD(LSTCOM.STRAX1),
      TW_FIELD(LSTCOM.STRAX2), TW_FIELD(LSTCOM.STRAX3), TW_FIELD(LSTCOM.RPADC), TW_FIELD(LSTCOM.RPNCPY),
      TW_FIELD(LSTCOM.RPAORG), TW_FIELD(LSTCOM.RPBORG), TW_FIELD(LSTCOM.RPOSN), TW_FIELD(LSTCOM.RVEL),
      TW_FIELD(LSTCOM.RACC), TW_FIELD(LSTCOM.POSHIS), TW_FIELD(LSTCOM.VELHIS), TW_FIELD(LSTCOM.ACCHIS),
      TW_FIELD(LSTCOM.ERRPOS), TW_FIELD(LSTCOM.NBACK), TW_FIELD(LSTCOM.INTSCH), TW_FIELD(LSTCOM.RPAXTR),
      TW_FIELD(LSTCOM.LSTWRD), TW_FIELD(TIMCOM.REACTF),
      TW_FIELD(TIMCOM.NCNPT), TW_FIELD(TIMCOM.TSTCNT), TW_FIELD(TIMCOM.TSTSIZ), TW_FIELD(LGECOM.RPST),
      TW_FIELD(LGECOM.WNCHF), TW_FIELD(LGECOM.WNCHV), TW_FIELD(LGECOM.FRDYN), TW_FIELD(LGECOM.FRSTA),
      TW_FIELD(LGECOM.RESTF), TW_FIELD(LGECOM.RESTM), TW_FIELD(LGECOM.TRKLNJ), TW_FIELD(LGECOM.TRKLNB),
      TW_FIELD(LGECOM.TRKWID), TW_FIELD(LGECOM.JTORG), TW_FIELD(LGECOM.JTDC), TW_FIELD(LGECOM.BTORG),
      TW_FIELD(LGECOM.BTDC), TW_FIELD(LGECOM.JTPOS), TW_FIELD(LGECOM.JTGDC), TW_FIELD(LGECOM.BTPOS),
      TW_FIELD(LGECOM.BTGDC), TW_FIELD(LGECOM.RAMUS), TW_FIELD(LGECOM.RAWGT), TW_FIELD(LGECOM.RAMUD),
      TW_FIELD(PRTCOM.NRKSEC), TW_FIELD(PRTCOM.RAPOS), TW_FIELD(TRVCOM.NRKPIN), TW_FIELD(TRVCOM.RKANGS),
      TW_FIELD(TRVCOM.ITRVON), TW_FIELD(TRVCOM.ITRVLO), TW_FIELD(TRVCOM.ITRVUP), TW_FIELD(LGECOM.NRPINO),
      TW_FIELD(LGECOM.NWINCH), TW_FIELD(STPCOM.NFLCUR), TW_FIELD(STPCOM.NSTEP), TW_FIELD(STPCOM.ITIME),
      TW_FIELD(STPCOM.ISTPWD), TW_FIELD(STPCOM.NR), TW_FIELD(STPCOM.ASPEC), TW_FIELD(STPCOM.ASPXTR),
      TW_FIELD(STPCOM.ISTILL), TW_FIELD(LGECOM.NRPINL), TW_FIELD(STPCOM.PRNSTR), TW_FIELD(STPCOM.PRNIDX), TW_FIELD(STPCOM.PRSIW1),
      TW_FIELD(STPCOM.PRSIW2), TW_FIELD(STPCOM.PRSDW1), TW_FIELD(STPCOM.PRSDW2), TW_FIELD(STPCOM.IPRSTH),
      TW_FIELD(STPCOM.PRSIW3), TW_FIELD(STPCOM.PRSDW3),
      // Record 7: FLOAT analyses, crane-hook tables, the rocker.
      TW_FIELD(ANLCOM.NANAL), TW_FIELD(ANLCOM.NADEFS), TW_FIELD(ANLCOM.ANLINC), TW_FIELD(ANLCOM.ANLVEC), TW_FIELD(CRNCOM.LINSEQ), TW_FIELD(CRNCOM.LINFST),
      TW_FIELD(CRNCOM.LINTYP), TW_FIELD(CRNCOM.LINIDX), TW_FIELD(CRNCOM.LINVAL), TW_FIELD(CRNCOM.NCRLIN),
      TW_FIELD(CRNCOM.NCRSEQ), TW_FIELD(CRNCOM.CABENG), TW_FIELD(ROKCOM.NCONST), TW_FIELD(ROKCOM.IHTYPE),
      TW_FIELD(ROKCOM.IHNODE), TW_FIELD(ROKCOM.HNGTRN), TW_FIELD(ROKCOM.IHMODE), TW_FIELD(ROKCOM.HNGLIM),
      TW_FIELD(ROKCOM.HNGCCG), TW_FIELD(ROKCOM.BRGREA), TW_FIELD(ROKCOM.ROKXTR),
      TW_FIELD(ROKCOM.BTFNOD), TW_FIELD(ROKCOM.TRKHGT), TW_FIELD(ROKCOM.XOVTOP), TW_FIELD(ROKCOM.OVRHNG),
      TW_FIELD(ROKCOM.RPNHWD), TW_FIELD(ROKCOM.ROKROT), TW_FIELD(ROKCOM.ROKVEL), TW_FIELD(ROKCOM.ROKACC),
      TW_FIELD(ROKCOM.RMASS), TW_FIELD(ROKCOM.ROKREF), TW_FIELD(ROKCOM.ROKPOS), TW_FIELD(ROKCOM.POSNRP),
      TW_FIELD(ROKCOM.VELRP), TW_FIELD(ROKCOM.ACCRP), TW_FIELD(ROKCOM.RKMSI), TW_FIELD(ROKCOM.ROKSMT),
      TW_FIELD(ROKCOM.RKCOG), TW_FIELD(ROKCOM.RKPT), TW_FIELD(ROKCOM.ROKMAT), TW_FIELD(ROKCOM.NRKXS),
      TW_FIELD(ROKCOM.NRKMAS), TW_FIELD(ROKCOM.LINCON), TW_FIELD(ROKCOM.NROKIN),
      // Record 7: the flooding sequences; records 8 and 9: the flooding state.
      TW_FIELD(FSQCOM.NOFSEQ), TW_FIELD(FSQCOM.NFSEQ), TW_FIELD(FSQCOM.NFREFL), TW_FIELD(FLOCOM.VTOL),
      TW_FIELD(FLOCOM.FTOL), TW_FIELD(FLOCOM.PATM), TW_FIELD(FLOCOM.CSOUND), TW_FIELD(D13COM.NFLEL1),
      TW_FIELD(D13COM.NVLVOP), TW_FIELD(FSQCOM.TOTCFB), TW_FIELD(FSQCOM.IFREFL), TW_FIELD(FSQCOM.IFRFLG),
      TW_FIELD(FLOCOM.RCFPAR), TW_FIELD(FLOCOM.CFCOOR), TW_FIELD(FLOCOM.CFPROP), TW_FIELD(D13COM.VLVNAM),
      TW_FIELD(FLOCOM.CFZVAR), TW_FIELD(FLOCOM.RCFVAR), TW_FIELD(FLOCOM.VLVTIM), TW_FIELD(FLOCOM.ICFPAR),
      TW_FIELD(FLOCOM.ICFVAR), TW_FIELD(GASCOM.ICFTIM),
  };
  return f;
}

std::vector<std::string> snapshot() {
  std::vector<std::string> s;
  for (const Field& f : file_fields()) s.push_back(f.bytes());
  return s;
}

// ---- Distinct values in every item ------------------------------------------

/// The counts of one model and its flooding: S sequences, the members of
/// each sequence on structures 1 and 2, V valve events.
struct Model {
  const char* name;
  int nnode, ngeom, nmate, nelem, nrc5;
  int nseq = 1;
  std::vector<std::array<int, 2>> members = {{2, 0}};
  int nvalve = 3;
  /// The member rows in use: deck 13 numbers them in card order and passes
  /// one row over at each FINI card that begins a further sequence.
  int rows() const {
    int n = nseq - 1;
    for (const auto& m : members) n += m[0] + m[1];
    return n;
  }
};

class Filler {
 public:
  int32_t next_int() { return ++seed_; }
  double next_real() { return ++seed_ + 0.125; }
  void fill(int32_t& v) { v = next_int(); }
  void fill(double& v) { v = next_real(); }
  template <class T>
  void fill(tw::Arr1<T>& a, int64_t n = -1) {
    fill_values(a.data(), n < 0 ? a.size() : n);
  }
  template <class T>
  void fill(tw::Mat1<T>& a, int64_t n = -1) {
    fill_values(a.data(), n < 0 ? a.rows() * a.cols() : n);
  }

 private:
  void fill_values(int32_t* p, int64_t n) {
    for (int64_t k = 0; k < n; ++k) p[k] = next_int();
  }
  void fill_values(double* p, int64_t n) {
    for (int64_t k = 0; k < n; ++k) p[k] = next_real();
  }
  int seed_ = 0;
};

/// Puts distinct values into every item of records 1 and 3-7 for model M;
/// the counts that size or index tables get values within their limits.
void fill_areas(const Model& m) {
  Filler f;
  RUNCOM.FEMNAM = tw::padded("JACKET_MODEL", 32);
  SIZCOM.NNODE = m.nnode;
  SIZCOM.NGEOM = m.ngeom;
  SIZCOM.NMATE = m.nmate;
  SIZCOM.NELEM = m.nelem;
  StsCom& s = STSCOM;
  for (auto* a : {&s.STSPOS, &s.STSVEL, &s.STSACC, &s.STRCOG, &s.STRINR}) f.fill(*a);
  s.NSTRUC = 2;
  f.fill(s.NELSTR);
  for (auto* a : {&s.STRMAS, &s.STRDIS, &s.HYDFAC, &s.DRGFAC, &s.AMSFAC, &s.SLMFAC, &s.XTRFAC, &s.BRGWID})
    f.fill(*a);
  // Density and gravity within 5 per cent of the run's: no warning here.
  PHYCOM.RHOW = 1035.0;
  PHYCOM.GRAV = 9.9;
  for (double* v : {&PHYCOM.TOTMAS, &PHYCOM.TOTDIS, &PHYCOM.PI, &PHYCOM.DEPTH}) f.fill(*v);
  f.fill(s.STRWRD);
  f.fill(s.HBNNOD);
  s.NHBN = tw::Arr1<int32_t>{3, 12, 0};
  f.fill(s.SCALEF);
  f.fill(s.KINVIS);
  s.NCPRF = 7;
  for (auto* a : {&s.CPRFZ, &s.CPRFV, &s.CPRFD}) f.fill(*a);
  f.fill(s.IPRFSW);
  f.fill(s.CPRDIR);
  f.fill(s.CPRXTR);
  f.fill(s.ISYMX);
  f.fill(s.ISYMY);
  RC5COM.NRC5 = m.nrc5;
  f.fill(LGECOM.NRPIN);
  f.fill(LGECOM.IROLL);
  f.fill(ELMCOM.NETYP);

  f.fill(ELMCOM.ELMTOP, 6 * m.nelem);
  for (auto* a : {&NODCOM.NODX, &NODCOM.NODY, &NODCOM.NODZ}) f.fill(*a, m.nnode);
  for (int k = 1; k <= 7; ++k)
    for (int g = 1; g <= m.ngeom; ++g) GEOCOM.GEOPAR(g, k) = f.next_real();
  f.fill(MATCOM.MATVAL, m.nmate);
  f.fill(GEOCOM.GEOTYP, m.ngeom);
  f.fill(NODCOM.NODNUM, m.nnode);
  f.fill(MATCOM.MATNUM, m.nmate);
  f.fill(GEOCOM.GEONUM, m.ngeom);
  f.fill(ELMCOM.ELMREF, m.nelem);
  f.fill(LGECOM.TRKNUM);
  f.fill(LGECOM.TRKNOD);
  f.fill(ELMCOM.ELMNUM, m.nelem);
  f.fill(FEMLUK.FEMBEL, m.nelem);
  f.fill(RC5COM.IRC5, m.nrc5);
  f.fill(LGECOM.RPNPOS);
  f.fill(LGECOM.IROCKR);
  f.fill(RUNCOM.ICUTSW);
  f.fill(RUNCOM.ECCRST);
  f.fill(RUNCOM.ILUKSV);

  LstCom& l = LSTCOM;
  f.fill(PHYCOM.ERRL);
  for (auto* a : {&l.DT, &l.STAVEL, &l.STAACC, &l.RPNCPY, &l.RPAORG, &l.RPBORG, &l.RPOSN, &l.RVEL, &l.RACC})
    f.fill(*a);
  for (auto* a : {&l.DELU, &l.STRAX1, &l.STRAX2, &l.STRAX3, &l.RPADC, &l.POSHIS, &l.VELHIS, &l.ACCHIS, &l.ERRPOS})
    f.fill(*a);
  for (double* v : {&l.TIMNOW, &l.TLIMIT, &l.DTMIN, &l.DTMAX, &l.ZEXTNT, &l.BRGDEP}) f.fill(*v);
  f.fill(l.NBACK);
  f.fill(l.INTSCH);
  f.fill(l.RPAXTR);
  f.fill(l.LSTWRD);
  f.fill(TIMCOM.REACTF);
  f.fill(TIMCOM.NCNPT);
  f.fill(TIMCOM.TSTCNT);
  f.fill(TIMCOM.TSTSIZ);
  LgeCom& g = LGECOM;
  for (auto* a : {&g.RPST, &g.JTDC, &g.BTDC, &g.JTGDC, &g.BTGDC}) f.fill(*a);
  for (auto* a : {&g.JTORG, &g.BTORG, &g.JTPOS, &g.BTPOS, &g.RAMUS, &g.RAWGT, &g.RAMUD}) f.fill(*a);
  for (double* v : {&g.WNCHF, &g.WNCHV, &g.FRDYN, &g.FRSTA, &g.RESTF, &g.RESTM, &g.TRKLNJ, &g.TRKLNB, &g.TRKWID})
    f.fill(*v);
  f.fill(g.NRPINO);
  f.fill(g.NWINCH);
  g.NRPINL = 2;
  PRTCOM.NRKSEC = 4;
  f.fill(PRTCOM.RAPOS);
  TRVCOM.NRKPIN = 2;
  f.fill(TRVCOM.RKANGS);
  f.fill(TRVCOM.ITRVON);
  f.fill(TRVCOM.ITRVLO);
  f.fill(TRVCOM.ITRVUP);
  StpCom& p = STPCOM;
  for (auto* a : {&p.NFLCUR, &p.ISTPWD, &p.NR, &p.PRNSTR, &p.PRNIDX, &p.PRSIW1, &p.PRSIW3}) f.fill(*a);
  f.fill(p.PRSIW2);
  for (auto* a : {&p.ASPEC, &p.ASPXTR, &p.PRSDW1, &p.PRSDW2, &p.PRSDW3}) f.fill(*a);
  f.fill(p.IPRSTH);
  f.fill(p.NSTEP);
  f.fill(p.ITIME);
  f.fill(p.ISTILL);

  ANLCOM.NANAL = 3;
  f.fill(ANLCOM.NADEFS);
  f.fill(ANLCOM.ANLINC);
  f.fill(ANLCOM.ANLVEC);
  CrnCom& c = CRNCOM;
  for (auto* a : {&c.LINSEQ, &c.LINFST, &c.LINTYP}) f.fill(*a);
  f.fill(c.LINIDX);
  f.fill(c.LINVAL);
  c.NCRLIN = 9;
  c.NCRSEQ = 2;
  f.fill(c.CABENG);
  RokCom& r = ROKCOM;
  r.NCONST = 2;
  f.fill(r.IHTYPE);
  f.fill(r.IHNODE);
  f.fill(r.IHMODE);
  for (double* v : {&r.HNGLIM, &r.TRKHGT, &r.XOVTOP, &r.OVRHNG, &r.RPNHWD, &r.ROKROT, &r.ROKVEL, &r.ROKACC})
    f.fill(*v);
  for (auto* a : {&r.RMASS, &r.ROKREF, &r.ROKPOS, &r.POSNRP, &r.VELRP, &r.ACCRP, &r.RKPT, &r.BRGREA, &r.ROKXTR})
    f.fill(*a);
  for (int k = 0; k < 9 * RokCom::MAXHNG; ++k) r.HNGTRN.data()[k] = f.next_real();
  for (auto* a : {&r.HNGCCG, &r.BTFNOD, &r.RKMSI, &r.ROKSMT, &r.RKCOG, &r.ROKMAT}) f.fill(*a);
  r.NRKXS = tw::Arr1<int32_t>{3, 10};
  r.NRKMAS = 2;
  f.fill(r.LINCON);
  f.fill(r.NROKIN);

  FsqCom& q = FSQCOM;
  q.NOFSEQ = m.nseq;
  for (int k = 1; k <= m.nseq; ++k) {
    q.NFSEQ(k, 1) = m.members[static_cast<std::size_t>(k - 1)][0];
    q.NFSEQ(k, 2) = m.members[static_cast<std::size_t>(k - 1)][1];
    q.NFREFL(k) = k;
    q.TOTCFB(k) = f.next_real();
    for (int e = 1; e <= FsqCom::MAXFRE; ++e) {
      q.IFREFL(e, k) = f.next_int();
      q.IFRFLG(e, k) = f.next_int();
    }
  }
  FloCom& fl = FLOCOM;
  for (double* v : {&fl.VTOL, &fl.FTOL, &fl.PATM, &fl.CSOUND}) f.fill(*v);
  f.fill(D13COM.NFLEL1);
  D13COM.NVLVOP = m.nvalve;
  const int n = m.rows();
  for (auto* a : {&fl.RCFPAR, &fl.CFPROP, &fl.CFZVAR, &fl.RCFVAR}) f.fill(*a, a->rows() * n);
  for (int k = 0; k < 18 * n; ++k) fl.CFCOOR.data()[k] = f.next_real();
  for (int k = 1; k <= n; ++k) D13COM.VLVNAM(k) = "VM" + std::to_string(100 + k);
  f.fill(fl.VLVTIM, m.nvalve);
  f.fill(fl.ICFPAR, 10 * n);
  f.fill(fl.ICFVAR, 10 * n);
  f.fill(GASCOM.ICFTIM, 3 * m.nvalve);
}

// ---- The file as its length markers frame it --------------------------------

using Framed = tw::test::FramedRecord;

std::vector<Framed> walk(const std::string& file) { return tw::test::framed_records(file); }

// Record lengths as the file format lists their items (I 4 bytes, D 8, C n n).
constexpr int64_t kI = 4, kD = 8;
constexpr int64_t kRecord1 = 32;
constexpr int64_t kRecord2 = 8 + 8 + 11 + 8 + 80 + kI;
constexpr int64_t kRecord3 = 8 * kI                                   // SIZCOM
                             + 3 * 18 * kD                            // positions, velocities, accelerations
                             + 9 * kD                                 // STRCOG
                             + kI + 4 * kI                            // NSTRUC, NELSTR
                             + 18 * kD + 3 * kD + 3 * kD              // STRINR, STRMAS, STRDIS
                             + 6 * kD                                 // PHYCOM
                             + kI + 5 * 3 * kD + 36 * kI + 3 * kI     // word, factors, HBNNOD, NHBN
                             + 3 * kD + kD + kD + kI + 3 * 25 * kD    // BRGWID, SCALEF, KINVIS, NCPRF, profile
                             + kI + kD + kD + 2 * 10 * kI             // switch, CPRDIR, further D, ISYMX, ISYMY
                             + kI + 2 * kI + 14 * 3 * kI;             // RC5COM count, LGECOM words, NETYP
// Record 7 block by block as the file format lists it.
constexpr int64_t kRecord7Blocks =
    3 * kD                                                          // deck 8 error limits
    + (4 + 1 + 1 + 18 + 1 + 1 + 4 * 6 + 1 + 1 + 4 * 9 + 3 + 3) * kD  // launch motion state
    + 18 * kD                                                       // reactions
    + (12 + 9 + 9 + 3 + 9 + 3) * kD + 3 * kD                        // deck-7 geometry, the pin origin
    + (9 + 3 + 9 + 3 + 9 + 3 * 10) * kD                             // track axes and positions, arm data
    + (3 * 6 + 3 * 36 + 18) * kD                                    // relative motion, histories
    + 3 * kI                                                        // stage flag, scheme, one word
    + kI                                                            // launch phase
    + (3 + 1 + 1 + 4) * kI                                          // flooded members, steps, step words
    + (1 + 2 + 2) * kI                                              // rocker flag, contact words, two more
    + 6 * kI + 2 * 6 * kD + 2 * 70 * kI + 14 * kI + 2 * 12 * kI     // step control and print selection
    + 12 * kD + 36 * kD + kI + 12 * kI + 12 * kD                    //
    + 10 * kI + 10 * kD                                             // time card
    + kI + 1000 * kI + 100 * kD + 300 * kD                          // FLOAT analyses
    + kI + 300 * kI + 100 * kI                                      // flooding sequences
    + (100 + 100 + 500 + 7 * 500) * kI + 9 * 500 * kD + 2 * kI + kD // crane-hook tables
    + (1 + 10 + 80) * kI + 90 * kD + kI + kD + 9 * kD + 6 * kD      // rocker: hinges
    + (1 + 1 + 6 + 3 + 6 + 2 * 72 + 140 + 9) * kD + (2 + 1 + 2) * kI;  // rocker: barge, arms, state
// This system's fields behind the four blocks of six launch values hold 21
// (deck 10's stationary velocity and acceleration limits, deck 7's nine pin
// values), and the record ends with the deck words that no block has: the
// rocker-arm section count and positions, the pin count, their angle sum,
// the three travel-limit switches, the flag of a jacket at rest, the pin
// of line contact.
constexpr int64_t kRecord7Tail = kI + 30 * kD + kI + kD + 3 * kI + kI + kI;
constexpr int64_t kRecord7 = kRecord7Blocks - 3 * kD + kRecord7Tail;
constexpr int64_t kRecord8 = kI + 4 * kD + 2 * kI;
int64_t record9(const Model& m) {
  const int64_t n = m.rows();
  return m.nseq * kD + 40 * 2 * m.nseq * kI + 10 * n * kD + 3 * 6 * n * kD + 15 * n * kD + 5 * n + 5 * n * kD +
         30 * n * kD + m.nvalve * kD + 10 * n * kI + 10 * n * kI + 3 * m.nvalve * kI;
}
int64_t record4(const Model& m) {
  return 6 * m.nelem * kI + 3 * m.nnode * kD + 7 * m.ngeom * kD + m.nmate * kD + m.ngeom * kI +
         (m.nnode + m.nmate + m.ngeom) * kI + m.nelem * kI + 2 * 8 * kI + m.nelem * kI + m.nelem * kI +
         m.nrc5 * kI + 12 * kD;
}

// ---- The fixture: the restart, log and print units on files of a run folder -

class RestartFile : public ::testing::Test {
 protected:
  RunDir dir{"restart_unit"};

  void SetUp() override {
    tw::reset_all_areas();
    open_restart(tw::units::OpenMode::Disposition::New);
    open_text(UNITCOM.NLOG = 63, "log.txt", true);
    open_text(UNITCOM.NPRT, "print.txt", false);
  }
  void TearDown() override {
    for (int u : {UNITCOM.NRST, UNITCOM.NLOG, UNITCOM.NPRT}) tw::units::close(u);
    tw::reset_all_areas();
  }

  void open_restart(tw::units::OpenMode::Disposition d, const std::string& path = "") {
    tw::units::OpenMode m;
    m.disposition = d;
    m.formatted = false;
    ASSERT_EQ(tw::units::open(UNITCOM.NRST, path.empty() ? (dir / "tidewright.res").string() : path, m), 0);
  }
  void open_text(int unit, const std::string& name, bool carriage) {
    tw::units::OpenMode m;
    m.disposition = tw::units::OpenMode::Disposition::New;
    m.carriage_control = carriage;
    ASSERT_EQ(tw::units::open(unit, (dir / name).string(), m), 0);
  }
  std::string file() {
    tw::units::flush_all();
    return dir.text("tidewright.res");
  }
  /// Replaces the restart file by TEXT, opened old as a restarted run opens it.
  void replace_file(const std::string& text) {
    tw::units::close(UNITCOM.NRST);
    dir.write("tidewright.res", text);
    open_restart(tw::units::OpenMode::Disposition::Old);
  }
  std::vector<std::string> log() {
    tw::units::flush_all();
    return dir.lines("log.txt");
  }
};

const Model kModels[] = {
    {"model", 5, 3, 2, 4, 6},
    {"no_nodes", 0, 3, 2, 4, 6},
    {"no_deck5_numbers", 5, 3, 2, 4, 0},
    {"no_flooded_members_but_valve_events", 5, 3, 2, 4, 6, 1, {{0, 0}}, 4},
    {"flooded_members_on_two_structures", 5, 3, 2, 4, 6, 1, {{2, 3}}, 2},
    {"three_sequences", 5, 3, 2, 4, 6, 3, {{2, 1}, {0, 0}, {1, 2}}, 5},
};

TEST_F(RestartFile, RoundTripRestoresEveryItem) {
  for (const Model& m : kModels) {
    SCOPED_TRACE(m.name);
    tw::reset_all_areas();
    fill_areas(m);
    RUNCOM.JOBDAT = "16-DEC-2014";
    RUNCOM.JOBTIM = "09:10:11";
    TIMCOM.JOBTTL = tw::padded("FIRST RUN", 80);
    const std::vector<std::string> before = snapshot();
    WRRST2();

    tw::reset_all_areas();
    UNITCOM.NLOG = 63;
    RDRST2();
    const std::vector<std::string> after = snapshot();
    for (std::size_t i = 0; i < before.size(); ++i)
      EXPECT_EQ(before[i], after[i]) << file_fields()[i].name;
    EXPECT_EQ(WRNCOM.NWARN, 0);
    EXPECT_EQ(UNITCOM.NERR, 0);

    // The header is read apart: the run's own texts are not replaced.
    EXPECT_EQ(RUNCOM.JOBDAT, std::string(11, ' '));
    tw::units::rewind(UNITCOM.NRST);
    ASSERT_EQ(tw::restart::read_femnam(UNITCOM.NRST), 0);
    tw::restart::Header h;
    ASSERT_EQ(tw::restart::read_header(UNITCOM.NRST, h), 0);
    EXPECT_EQ(h.verstp, "8.2     ");
    EXPECT_EQ(h.jobnam, std::string(8, ' '));
    EXPECT_EQ(h.jobdat, "16-DEC-2014");
    EXPECT_EQ(h.jobtim, "09:10:11");
    EXPECT_EQ(h.jobttl, tw::padded("FIRST RUN", 80));
    EXPECT_EQ(h.nunits, 1);

    // Every record has the length of its items.
    const std::string bytes = file();
    const std::vector<Framed> rec = walk(bytes);
    ASSERT_EQ(rec.size(), 9u);
    const int64_t want[] = {kRecord1, kRecord2, kRecord3, record4(m), kI, 3 * kI, kRecord7, kRecord8, record9(m)};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(rec[static_cast<std::size_t>(i)].length, want[i]) << "record " << i + 1;
    int32_t n = -1;
    std::memcpy(&n, bytes.data() + rec[7].offset, 4);
    EXPECT_EQ(n, m.rows());  // N of record 8
  }
}

TEST_F(RestartFile, FirstBlockHoldsRecordsOneToSixAndTheSecondRewritesThem) {
  fill_areas(kModels[0]);
  WRRST1();
  EXPECT_EQ(walk(file()).size(), 6u);
  WRRST2();
  WRRST2();  // rewinds: the file holds one block, not two
  EXPECT_EQ(walk(file()).size(), 9u);
  EXPECT_EQ(file().size(), [&] {
    std::size_t n = 0;
    for (const Framed& f : walk(file())) n += static_cast<std::size_t>(f.length) + 8;
    return n;
  }());
}

// ---- Damaged and foreign files ---------------------------------------------

/// Byte offset of item NAME within record IREC, as the lists lay it out.
int64_t offset_in(int irec, std::string_view name) {
  tw::restart::Header h;
  tw::restart::FileWords w;
  const tw::restart::Items items = tw::restart::record_items(irec, h, w);
  int64_t at = 0;
  for (const tw::restart::Item& it : items) {
    if (it.name == name) return at;
    at += tw::restart::byte_length({it});
  }
  ADD_FAILURE() << "no item " << name << " in record " << irec;
  return 0;
}

TEST_F(RestartFile, RecordSevenKeepsItsBlocksBeforeTheDeckWordsThatNoBlockHas) {
  EXPECT_EQ(offset_in(7, "NRKSEC"), kRecord7Blocks - 3 * kD);
  EXPECT_EQ(offset_in(7, "ZEXTNT"), (3 + 4 + 1 + 1 + 18 + 1 + 1 + 4 * 6 - 3) * kD);
}

void put_int(std::string& file, int64_t at, int32_t v) { std::memcpy(file.data() + at, &v, sizeof v); }

std::string damaged_line(int irec) {
  char b[16];
  std::snprintf(b, sizeof b, "%3d", irec);
  return " **** FATAL ERROR **** THE RESTART FILE IS INCOMPLETE OR DAMAGED - RECORD" + std::string(b);
}

TEST_F(RestartFile, DamagedFileIsRefusedAtTheRecordThatShowsIt) {
  fill_areas(kModels[0]);
  WRRST2();
  const std::string good = file();
  const std::vector<Framed> rec = walk(good);
  ASSERT_EQ(rec.size(), 9u);
  auto at = [&](int irec, std::string_view name) { return rec[static_cast<std::size_t>(irec - 1)].offset + offset_in(irec, name); };
  // The end of record N (its closing marker included) in the file.
  auto end_of = [&](int irec) {
    const Framed& f = rec[static_cast<std::size_t>(irec - 1)];
    return static_cast<std::size_t>(f.offset + f.length + 4);
  };

  struct Case {
    const char* name;
    std::function<std::string()> make;
    int record;
  };
  auto patched = [&](int irec, std::string_view item, int32_t v) {
    return [=, &at] {
      std::string f = good;
      put_int(f, at(irec, item), v);
      return f;
    };
  };
  const Case cases[] = {
      {"empty file", [] { return std::string(); }, 1},
      {"first block only", [&] { return good.substr(0, end_of(6)); }, 7},
      {"cut in record 3", [&] { return good.substr(0, static_cast<std::size_t>(rec[2].offset + 100)); }, 3},
      {"cut after record 8", [&] { return good.substr(0, end_of(8)); }, 9},
      {"NGEOM above MAXGEO", patched(3, "NGEOM", SizCom::MAXGEO + 1), 3},
      {"NNODE above MAXNOD", patched(3, "NNODE", SizCom::MAXNOD + 1), 3},
      {"NELEM above MAXELE", patched(3, "NELEM", SizCom::MAXELE + 1), 3},
      {"a limit word of another build", patched(3, "MAXMAT", 10000), 3},
      {"NSTRUC 4", patched(3, "NSTRUC", 4), 3},
      {"NHBN 13", patched(3, "NHBN", 13), 3},
      {"NCPRF 26", patched(3, "NCPRF", 26), 3},
      {"RC5COM count 2001", patched(3, "NRC5", 2001), 3},
      {"NMATE below 0", patched(3, "NMATE", -1), 3},
      {"NCPRF below 0", patched(3, "NCPRF", -1), 3},
      {"NHBN below 0", patched(3, "NHBN", -2), 3},
      {"NELEM one above record 4's elements", patched(3, "NELEM", kModels[0].nelem + 1), 4},
      {"RC5COM count one below record 4's numbers", patched(3, "NRC5", kModels[0].nrc5 - 1), 4},
      {"NANAL 101", patched(7, "NANAL", 101), 7},
      {"NCRSEQ 101", patched(7, "NCRSEQ", 101), 7},
      {"NCRLIN 501", patched(7, "NCRLIN", 501), 7},
      {"S 101", patched(7, "NOFSEQ", 101), 7},
      {"S below 0", patched(7, "NOFSEQ", -1), 7},
      {"NANAL below 0", patched(7, "NANAL", -1), 7},
      {"hinge count below 0", patched(7, "NCONST", -1), 7},
      {"line-contact pin 4", patched(7, "NRPINL", 4), 7},
      {"N 501", patched(8, "N", 501), 8},
      {"N below 0", patched(8, "N", -1), 8},
      {"V 251", patched(8, "NVLVOP", 251), 8},
      {"V below 0", patched(8, "NVLVOP", -1), 8},
      {"N one above record 9's members", patched(8, "N", 3), 9},
      {"record 2 short", [&] {
         // Record 2 without its unit word: the stamp is this version's, the length is not.
         std::string f = good.substr(0, static_cast<std::size_t>(rec[1].offset) - 4);
         const int32_t n = static_cast<int32_t>(kRecord2 - kI);
         f += raw(&n, 4) + good.substr(static_cast<std::size_t>(rec[1].offset), static_cast<std::size_t>(n)) + raw(&n, 4);
         return f + good.substr(end_of(2));
       }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    replace_file(c.make());
    const int nerr = UNITCOM.NERR, nwarn = WRNCOM.NWARN;
    EXPECT_THROW(RDRST2(), tw::RunStop);
    EXPECT_EQ(tw::test::count_lines_with(log(), damaged_line(c.record)), 1) << dir.text("log.txt");
    EXPECT_EQ(UNITCOM.NERR, nerr);
    EXPECT_EQ(WRNCOM.NWARN, nwarn);
    open_text(UNITCOM.NLOG, "log.txt", true);  // a fresh log for the next case
  }
  // The first block alone is a whole file for RDRST1.
  replace_file(good.substr(0, end_of(6)));
  EXPECT_NO_THROW(RDRST1());
}

TEST_F(RestartFile, VersionStampOfAnotherProgramStopsAtOnce) {
  fill_areas(kModels[0]);
  RUNCOM.JOBDAT = "16-DEC-2014";
  RUNCOM.JOBTIM = "09:10:11";
  TIMCOM.JOBTTL = tw::padded("OLD RUN", 80);
  WRRST1();
  std::string f = file();
  f.replace(static_cast<std::size_t>(walk(f)[1].offset), 8, "8.0     ");
  replace_file(f);
  EXPECT_THROW(RDRST1(), tw::RunStop);
  const std::vector<std::string> l = log();
  EXPECT_EQ(tw::test::count_lines_with(l, "THE RESTART FILE GIVEN IS NOT COMPATIBLE WITH THIS VERSION"), 1);
  EXPECT_EQ(tw::test::count_lines_with(l, "  THE RESTART FILE WAS WRITTEN BY VERSION  8.0     "), 1);
  EXPECT_EQ(tw::test::count_lines_with(l, "  THIS VERSION OF THE PROGRAM IS           8.2     "), 1);
  EXPECT_EQ(tw::test::count_lines_with(l, "16-DEC-2" + std::string(5, ' ') + "09:10:11" + std::string(5, ' ') + "OLD RUN"),
            1);

  // Another version may lay out its records otherwise: a first record of
  // another length does not hide the stamp of the header after it.
  open_text(UNITCOM.NLOG, "log.txt", true);
  const int32_t n = 80;
  const std::size_t end1 = static_cast<std::size_t>(walk(f)[0].offset + walk(f)[0].length + 4);
  replace_file(raw(&n, 4) + std::string(80, 'F') + raw(&n, 4) + f.substr(end1));
  EXPECT_THROW(RDRST1(), tw::RunStop);
  EXPECT_EQ(tw::test::count_lines_with(log(), "  THE RESTART FILE WAS WRITTEN BY VERSION  8.0     "), 1);
  EXPECT_EQ(tw::test::count_lines_with(log(), "INCOMPLETE OR DAMAGED"), 0);
}

TEST_F(RestartFile, UnitsOfAnotherSystemAreCountedOnceAndReadingGoesOn) {
  fill_areas(kModels[0]);
  RUNCOM.NUNITS = 2;
  WRRST2();
  tw::reset_all_areas();
  UNITCOM.NLOG = 63;
  RUNCOM.NUNITS = 1;
  RUNCOM.RSTWRN = 0;
  RDRST1();
  RUNCOM.RSTWRN = 1;
  RDRST2();
  EXPECT_EQ(UNITCOM.NERR, 1);
  EXPECT_EQ(tw::test::count_lines_with(log(), "UNITS OF MEASUREMENT USED TO CREATE THE RESTART FILE"), 1);
  EXPECT_EQ(SIZCOM.NNODE, kModels[0].nnode);
  EXPECT_EQ(CRNCOM.NCRLIN, 9);
}

TEST_F(RestartFile, DensityAndGravityFarFromTheRunsAreWarnedOf) {
  // The run's values are the unit system's; the file's are a given fraction away.
  struct Case {
    double rhow_factor, grav_factor;
    int level;
    bool warnings_on;
    int n32, n33;
    const char* source;
  };
  const Case cases[] = {
      {1.04, 1.0, 1, true, 0, 0, ""},
      {1.08, 1.0, 1, true, 1, 0, "DENSITY OF WATER NOT CONSISTENT WITH UNITS CHOSEN (RESTART 1 FILE)"},
      {1.08, 1.08, 1, false, 0, 0, ""},  // the early call, before the print file is open
      {0.92, 1.08, 2, true, 1, 1, "DENSITY OF WATER NOT CONSISTENT WITH UNITS CHOSEN (RESTART 2 FILE)"},
      {1.0, 0.94, 2, true, 0, 1, "GRAVITY NOT CONSISTENT WITH UNITS CHOSEN (RESTART 2 FILE)"},
  };
  const double rhow = double(1025.64f), grav = double(9.81f);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rhow_factor) + " " + std::to_string(c.grav_factor));
    tw::reset_all_areas();
    UNITCOM.NLOG = 63;
    fill_areas(kModels[0]);
    PHYCOM.RHOW = rhow * c.rhow_factor;
    PHYCOM.GRAV = grav * c.grav_factor;
    WRRST2();
    const double file_rhow = PHYCOM.RHOW;
    PHYCOM.RHOW = rhow;
    PHYCOM.GRAV = grav;
    open_text(UNITCOM.NPRT, "print.txt", false);
    RUNCOM.RSTWRN = c.warnings_on ? 1 : 0;
    if (c.level == 1)
      RDRST1();
    else
      RDRST2();
    tw::units::flush_all();
    const std::vector<std::string> print = dir.lines("print.txt");
    EXPECT_EQ(tw::test::count_lines_with(print, "DENSITY OF WATER NOT CONSISTENT WITH"), c.n32);
    EXPECT_EQ(tw::test::count_lines_with(print, "ACCELERATION DUE TO GRAVITY NOT"), c.n33);
    if (*c.source) {
      EXPECT_EQ(tw::test::count_lines_with(print, c.source), 1) << dir.text("print.txt");
    }
    EXPECT_EQ(WRNCOM.NWARN, c.n32 + c.n33);
    EXPECT_EQ(PHYCOM.RHOW, file_rhow);  // the restored values stay
  }
}

TEST_F(RestartFile, WriteThatFailsIsReportedOnceAsAnError) {
  // A full device (the unit layer reports and counts the failed write; the
  // restart message names the record), and a file open for reading only
  // (the restart message alone reports and counts it).
  fill_areas(kModels[0]);
  dir.write("readonly.res", "");
  struct Case {
    const char* path;
    tw::units::OpenMode::Disposition how;
    const char* status;
  };
  const Case cases[] = {{"/dev/full", tw::units::OpenMode::Disposition::New, "     608:NO SPACE LEFT ON DEVICE"},
                        {"readonly.res", tw::units::OpenMode::Disposition::Read, "      47:"}};
  for (const Case& c : cases) {
    if (c.path[0] == '/' && !tw::test::fs::exists(c.path)) continue;
    for (auto write : {&WRRST1, &WRRST2}) {
      SCOPED_TRACE(std::string(c.path) + (write == &WRRST1 ? " WRRST1" : " WRRST2"));
      tw::units::close(UNITCOM.NRST);
      open_restart(c.how, c.path[0] == '/' ? c.path : (dir / c.path).string());
      open_text(UNITCOM.NLOG, "log.txt", true);
      const int nerr = UNITCOM.NERR;
      write();
      EXPECT_EQ(UNITCOM.NERR, nerr + 1);
      const std::vector<std::string> l = log();
      EXPECT_EQ(tw::test::count_lines_with(l, " **** ERROR **** THE RESTART FILE COULD NOT BE WRITTEN - RECORD  1"), 1)
          << dir.text("log.txt");
      EXPECT_EQ(tw::test::count_lines_with(l, c.status), 1) << dir.text("log.txt");
    }
  }
}

}  // namespace
