// The restart file's records as item lists, and the two walks over them.
//
// Records 1-6 hold the model and the structure data, records 7-9 the launch
// and float set-up and the flooding state.  Record 7 is written field by
// field from the launch areas as they are declared, in the order of the
// record's blocks; a block that stands for a whole area carries every field
// of it that a restarted run does not rebuild from its decks, and a word of
// a block that no field of this system holds has a word of its own in the
// area.  The deck words that this system keeps outside the blocks follow
// them at the record's end.
#include "main/restart_records.h"

#include <algorithm>
#include <type_traits>

#include "common/anlcom.h"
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
#include "common/stpcom.h"
#include "common/stscom.h"
#include "common/timcom.h"
#include "common/trvcom.h"

namespace tw::restart {
namespace {

std::size_t value_size(const Item& it) {
  switch (it.type) {
    case Type::I: return sizeof(int32_t);
    case Type::D: return sizeof(double);
    case Type::C: return it.clen;
  }
  return 0;
}

// ---- Item builders --------------------------------------------------------

template <class T>
constexpr Type type_of() {
  if constexpr (std::is_same_v<T, int32_t>) return Type::I;
  else if constexpr (std::is_same_v<T, double>) return Type::D;
  else return Type::C;
}

template <class T>
Item make(std::string_view name, T* p, int64_t room, Count n) {
  Item it;
  it.name = name;
  it.type = type_of<T>();
  it.arrays[0] = p;
  it.per_block = n;
  it.room = room;
  return it;
}

/// One word.
template <class T>
Item word(std::string_view name, T& v) {
  return make(name, &v, 1, fixed(1));
}

int64_t values_of(const Arr1<int32_t>& a) { return a.size(); }
int64_t values_of(const Arr1<double>& a) { return a.size(); }
int64_t values_of(const Mat1<int32_t>& a) { return a.rows() * a.cols(); }
int64_t values_of(const Mat1<double>& a) { return a.rows() * a.cols(); }

/// A whole array or matrix, in its storage order.
template <class A>
Item whole(std::string_view name, A& a) {
  const int64_t n = values_of(a);
  return make(name, a.data(), n, fixed(static_cast<int32_t>(n)));
}

/// The first N values of an array or matrix.
template <class A>
Item first(std::string_view name, A& a, Count n) {
  return make(name, a.data(), values_of(a), n);
}

/// The first N values of a table of three indices holding ROOM values.
template <class T>
Item first(std::string_view name, Arr3<T>& a, int64_t room, Count n) {
  return make(name, a.data(), room, n);
}

/// A text of LEN characters.
Item text(std::string_view name, std::string& s, std::size_t len) {
  Item it = make(name, &s, 1, fixed(1));
  it.clen = len;
  return it;
}

/// The first N texts of LEN characters of an array of texts.
Item texts(std::string_view name, Arr1<std::string>& a, std::size_t len, Count n) {
  Item it = make(name, a.data(), a.size(), n);
  it.clen = len;
  return it;
}

/// The node coordinates of the first N nodes, node by node.
Item nodes(Count n) {
  Item it = make("NODX NODY NODZ", NODCOM.NODX.data(), NODCOM.NODX.size(), fixed(1));
  it.arrays = {NODCOM.NODX.data(), NODCOM.NODY.data(), NODCOM.NODZ.data()};
  it.narrays = 3;
  it.blocks = n;
  it.stride = 1;
  return it;
}

/// Rows 1..N of every column of M, column after column.
Item columns(std::string_view name, Mat1<double>& m, Count n) {
  Item it = make(name, m.data(), m.rows() * m.cols(), n);
  it.blocks = fixed(static_cast<int32_t>(m.cols()));
  it.stride = m.rows();
  return it;
}

// ---- The records ----------------------------------------------------------

Items record1() { return {text("FEMNAM", RUNCOM.FEMNAM, 32)}; }

Items record2(Header& h) {
  return {text("VERSTP", h.verstp, 8), text("JOBNAM", h.jobnam, 8), text("JOBDAT", h.jobdat, 11),
          text("JOBTIM", h.jobtim, 8), text("JOBTTL", h.jobttl, 80), word("NUNITS", h.nunits)};
}

Items record3(FileWords& w) {
  StsCom& s = STSCOM;
  PhyCom& p = PHYCOM;
  return {
      // Model sizes: the counts within this build's limits, the limits this build's.
      word("NNODE", SIZCOM.NNODE).count_to(SizCom::MAXNOD),
      word("NGEOM", SIZCOM.NGEOM).count_to(SizCom::MAXGEO),
      word("NMATE", SIZCOM.NMATE).count_to(SizCom::MAXMAT),
      word("MAXNOD", w.limits[0]).range(SizCom::MAXNOD, SizCom::MAXNOD),
      word("MAXGEO", w.limits[1]).range(SizCom::MAXGEO, SizCom::MAXGEO),
      word("MAXMAT", w.limits[2]).range(SizCom::MAXMAT, SizCom::MAXMAT),
      word("NELEM", SIZCOM.NELEM).count_to(SizCom::MAXELE),
      word("MAXELE", w.limits[3]).range(SizCom::MAXELE, SizCom::MAXELE),
      // Motion state and mass properties.
      whole("STSPOS", s.STSPOS),
      whole("STSVEL", s.STSVEL),
      whole("STSACC", s.STSACC),
      whole("STRCOG", s.STRCOG),
      word("NSTRUC", s.NSTRUC).range(0, StsCom::MAXSTR),
      whole("NELSTR", s.NELSTR),
      whole("STRINR", s.STRINR),
      whole("STRMAS", s.STRMAS),
      whole("STRDIS", s.STRDIS),
      word("RHOW", p.RHOW),
      word("TOTMAS", p.TOTMAS),
      word("TOTDIS", p.TOTDIS),
      word("PI", p.PI),
      word("DEPTH", p.DEPTH),
      word("GRAV", p.GRAV),
      // Deck-5, deck-6 and deck-11 data.
      word("STRWRD", s.STRWRD),
      whole("HYDFAC", s.HYDFAC),
      whole("DRGFAC", s.DRGFAC),
      whole("AMSFAC", s.AMSFAC),
      whole("SLMFAC", s.SLMFAC),
      whole("XTRFAC", s.XTRFAC),
      whole("HBNNOD", s.HBNNOD),
      whole("NHBN", s.NHBN).count_to(static_cast<int32_t>(s.HBNNOD.rows())),
      whole("BRGWID", s.BRGWID),
      word("SCALEF", s.SCALEF),
      word("KINVIS", s.KINVIS),
      word("NCPRF", s.NCPRF).count_to(StsCom::MAXCPR),
      whole("CPRFZ", s.CPRFZ),
      whole("CPRFV", s.CPRFV),
      whole("CPRFD", s.CPRFD),
      word("IPRFSW", s.IPRFSW),
      word("CPRDIR", s.CPRDIR),
      word("CPRXTR", s.CPRXTR),
      whole("ISYMX", s.ISYMX),
      whole("ISYMY", s.ISYMY),
      // The count of the deck-5 number list, the contact words, the type counts.
      word("NRC5", RC5COM.NRC5).count_to(Rc5Com::MAXRC5),
      word("NRPIN", LGECOM.NRPIN),
      word("IROLL", LGECOM.IROLL),
      whole("NETYP", ELMCOM.NETYP),
  };
}

Items record4() {
  ElmCom& e = ELMCOM;
  GeoCom& g = GEOCOM;
  const int32_t& nelem = SIZCOM.NELEM;
  const int32_t& nnode = SIZCOM.NNODE;
  const int32_t& ngeom = SIZCOM.NGEOM;
  const int32_t& nmate = SIZCOM.NMATE;
  return {
      first("ELMTOP", e.ELMTOP, counted(nelem, 6)),
      nodes(counted(nnode)),
      columns("GEOPAR", g.GEOPAR, counted(ngeom)),
      first("MATVAL", MATCOM.MATVAL, counted(nmate)),
      first("GEOTYP", g.GEOTYP, counted(ngeom)),
      first("NODNUM", NODCOM.NODNUM, counted(nnode)),
      first("MATNUM", MATCOM.MATNUM, counted(nmate)),
      first("GEONUM", g.GEONUM, counted(ngeom)),
      first("ELMREF", e.ELMREF, counted(nelem)),
      whole("TRKNUM", LGECOM.TRKNUM),
      whole("TRKNOD", LGECOM.TRKNOD),
      first("ELMNUM", e.ELMNUM, counted(nelem)),
      first("FEMBEL", FEMLUK.FEMBEL, counted(nelem)),
      first("IRC5", RC5COM.IRC5, counted(RC5COM.NRC5)),
      whole("RPNPOS", LGECOM.RPNPOS),
  };
}

Items record5() { return {word("IROCKR", LGECOM.IROCKR)}; }

Items record6() {
  return {word("ICUTSW", RUNCOM.ICUTSW), word("ECCRST", RUNCOM.ECCRST), word("ILUKSV", RUNCOM.ILUKSV)};
}

Items record7() {
  LstCom& l = LSTCOM;
  LgeCom& g = LGECOM;
  TimCom& t = TIMCOM;
  StpCom& p = STPCOM;
  AnlCom& a = ANLCOM;
  CrnCom& c = CRNCOM;
  RokCom& r = ROKCOM;
  return {
      // Deck 8 error limits.
      whole("ERRL", PHYCOM.ERRL),
      // Launch motion state: step sizes and times, the deck-10 limits.
      whole("DT", l.DT),
      word("TIMNOW", l.TIMNOW),
      word("TLIMIT", l.TLIMIT),
      whole("DELU", l.DELU),
      word("DTMIN", l.DTMIN),
      word("DTMAX", l.DTMAX),
      // The file's four blocks of six: the stationary limits as deck 10 keeps
      // them and deck 7's copy of the pin data stand in them.
      whole("STAVEL", l.STAVEL),
      whole("STAACC", l.STAACC),
      whole("RPNCPY", l.RPNCPY),
      // The animation extent and barge depth, the structures' axes, the
      // rocker-pin axes and their origin.
      word("ZEXTNT", l.ZEXTNT),
      word("BRGDEP", l.BRGDEP),
      whole("STRAX1", l.STRAX1),
      whole("STRAX2", l.STRAX2),
      whole("STRAX3", l.STRAX3),
      whole("RPADC", l.RPADC),
      whole("RPAORG", l.RPAORG),
      whole("RPAXTR", l.RPAXTR),
      // Support reactions.
      whole("REACTF", t.REACTF),
      // Deck-7 geometry: the pins, their start-up state, winch, friction,
      // restraint, track lengths and width, the track origins and axes.
      whole("RPNPOS", g.RPNPOS),
      whole("RPST", g.RPST),
      word("WNCHF", g.WNCHF),
      word("WNCHV", g.WNCHV),
      word("FRDYN", g.FRDYN),
      word("FRSTA", g.FRSTA),
      word("RESTF", g.RESTF),
      word("RESTM", g.RESTM),
      word("TRKLNJ", g.TRKLNJ),
      word("TRKLNB", g.TRKLNB),
      word("TRKWID", g.TRKWID),
      whole("JTORG", g.JTORG),
      whole("JTDC", g.JTDC),
      whole("BTORG", g.BTORG),
      whole("RPBORG", l.RPBORG),
      whole("BTDC", g.BTDC),
      whole("JTPOS", g.JTPOS),
      whole("JTGDC", g.JTGDC),
      whole("BTPOS", g.BTPOS),
      whole("BTGDC", g.BTGDC),
      whole("RAMUS", g.RAMUS),
      whole("RAWGT", g.RAWGT),
      whole("RAMUD", g.RAMUD),
      // Jacket/rocker relative motion and the integration histories.
      whole("RPOSN", l.RPOSN),
      whole("RVEL", l.RVEL),
      whole("RACC", l.RACC),
      whole("POSHIS", l.POSHIS),
      whole("VELHIS", l.VELHIS),
      whole("ACCHIS", l.ACCHIS),
      whole("ERRPOS", l.ERRPOS),
      word("NBACK", l.NBACK),
      word("INTSCH", l.INTSCH),
      word("LSTWRD", l.LSTWRD),
      // Launch phase, step control, launch state words.
      word("NCNPT", t.NCNPT),
      whole("NFLCUR", p.NFLCUR),
      word("NSTEP", p.NSTEP),
      word("ITIME", p.ITIME),
      whole("ISTPWD", p.ISTPWD),
      word("IROCKR", g.IROCKR),
      word("NRPIN", g.NRPIN),
      word("IROLL", g.IROLL),
      word("NRPINO", g.NRPINO),
      word("NWINCH", g.NWINCH),
      // Step control and print selection, in the file's order.
      whole("NR", p.NR),
      whole("ASPEC", p.ASPEC),
      whole("ASPXTR", p.ASPXTR),
      whole("PRNSTR", p.PRNSTR),
      whole("PRNIDX", p.PRNIDX),
      whole("PRSIW1", p.PRSIW1),
      whole("PRSIW2", p.PRSIW2),
      whole("PRSDW1", p.PRSDW1),
      whole("PRSDW2", p.PRSDW2),
      word("IPRSTH", p.IPRSTH),
      whole("PRSIW3", p.PRSIW3),
      whole("PRSDW3", p.PRSDW3),
      // Time card.
      whole("TSTCNT", t.TSTCNT),
      whole("TSTSIZ", t.TSTSIZ),
      // FLOAT analysis definitions.
      word("NANAL", a.NANAL).count_to(AnlCom::MAXANL),
      whole("NADEFS", a.NADEFS),
      whole("ANLINC", a.ANLINC),
      whole("ANLVEC", a.ANLVEC),
      // Flooding sequences: their count S (which sizes record 9), the
      // members per sequence and structure, the free-flooding counts.
      word("NOFSEQ", FSQCOM.NOFSEQ).count_to(FsqCom::MAXSEQ),
      whole("NFSEQ", FSQCOM.NFSEQ),
      whole("NFREFL", FSQCOM.NFREFL).count_to(FsqCom::MAXFRE),
      // Crane-hook tables and the line energy.
      whole("LINSEQ", c.LINSEQ),
      whole("LINFST", c.LINFST),
      whole("LINTYP", c.LINTYP),
      whole("LINIDX", c.LINIDX),
      whole("LINVAL", c.LINVAL),
      word("NCRLIN", c.NCRLIN).count_to(CrnCom::MAXLIN),
      word("NCRSEQ", c.NCRSEQ).count_to(CrnCom::MAXSEQ),
      word("CABENG", c.CABENG),
      // Rocker, hinge and track data and the rocker state: the hinge table
      // and axes, the hinge state, the barge measures, the barge-impact
      // reaction, the rocker's reference point and position, the arms' mass
      // matrices, then one block of 72 with the rocker's motion words and
      // system mass, the sections, the rocker matrix and the counts.
      word("NCONST", r.NCONST).count_to(RokCom::MAXHNG),
      whole("IHTYPE", r.IHTYPE),
      whole("IHNODE", r.IHNODE),
      first("HNGTRN", r.HNGTRN, 9 * RokCom::MAXHNG, fixed(9 * RokCom::MAXHNG)),
      word("IHMODE", r.IHMODE),
      word("HNGLIM", r.HNGLIM),
      whole("HNGCCG", r.HNGCCG),
      whole("BTFNOD", r.BTFNOD),
      word("TRKHGT", r.TRKHGT),
      word("XOVTOP", r.XOVTOP),
      whole("BRGREA", r.BRGREA),
      whole("ROKREF", r.ROKREF),
      whole("POSNRP", r.POSNRP),
      whole("RKMSI", r.RKMSI),
      word("OVRHNG", r.OVRHNG),
      word("RPNHWD", r.RPNHWD),
      word("ROKROT", r.ROKROT),
      word("ROKVEL", r.ROKVEL),
      word("ROKACC", r.ROKACC),
      whole("RMASS", r.RMASS),
      whole("ROKPOS", r.ROKPOS),
      whole("VELRP", r.VELRP),
      whole("ACCRP", r.ACCRP),
      whole("ROKSMT", r.ROKSMT),
      whole("RKCOG", r.RKCOG),
      whole("ROKXTR", r.ROKXTR),
      whole("RKPT", r.RKPT),
      whole("ROKMAT", r.ROKMAT),
      whole("NRKXS", r.NRKXS).count_to(RokCom::MAXPNT),
      word("NRKMAS", r.NRKMAS).count_to(RokCom::MAXARM),
      word("LINCON", r.LINCON),
      word("NROKIN", r.NROKIN),
      // After the file's blocks, the words this system keeps where the
      // blocks have none: deck 7's rocker-arm section positions (PRTCOM) and
      // the pins given (TRVCOM, where the launch keeps the rocker at its
      // limits), which a run restarted after deck 7 does not read again, and
      // deck 10's flag of a jacket at rest on its track; then the pin on
      // which line contact began, which the contact check's slide-off limit
      // reads (a pin number, so it is checked like one).
      word("NRKSEC", PRTCOM.NRKSEC).count_to(PrtCom::MAXRAS),
      whole("RAPOS", PRTCOM.RAPOS),
      word("NRKPIN", TRVCOM.NRKPIN).count_to(LgeCom::MAXPIN),
      word("RKANGS", TRVCOM.RKANGS),
      word("ITRVON", TRVCOM.ITRVON),
      word("ITRVLO", TRVCOM.ITRVLO),
      word("ITRVUP", TRVCOM.ITRVUP),
      word("ISTILL", p.ISTILL),
      word("NRPINL", g.NRPINL).range(0, LgeCom::MAXPIN),
  };
}

Items record8(FileWords& w) {
  return {
      word("N", w.nflood).range(0, FloCom::MAXMEM),
      word("VTOL", FLOCOM.VTOL),
      word("FTOL", FLOCOM.FTOL),
      word("PATM", FLOCOM.PATM),
      word("CSOUND", FLOCOM.CSOUND),
      word("NFLEL1", D13COM.NFLEL1),
      word("NVLVOP", D13COM.NVLVOP).count_to(FloCom::MAXVLV),
  };
}

Items record9(FileWords& w) {
  FloCom& f = FLOCOM;
  const Count s = counted(FSQCOM.NOFSEQ);
  const int32_t& n = w.nflood;
  const int32_t& v = D13COM.NVLVOP;
  // The free-flooding table of each sequence: its 40 element indices, then their 40 flooded values.
  Item table = first("IFREFL IFRFLG", FSQCOM.IFREFL, fixed(FsqCom::MAXFRE));
  table.arrays = {FSQCOM.IFREFL.data(), FSQCOM.IFRFLG.data()};
  table.narrays = 2;
  table.blocks = s;
  table.stride = FsqCom::MAXFRE;
  return {
      first("TOTCFB", FSQCOM.TOTCFB, s),
      table,
      first("RCFPAR", f.RCFPAR, counted(n, 10)),
      first("CFCOOR", f.CFCOOR, 18 * FloCom::MAXMEM, counted(n, 18)),
      first("CFPROP", f.CFPROP, counted(n, 15)),
      texts("VLVNAM", D13COM.VLVNAM, 5, counted(n)),
      first("CFZVAR", f.CFZVAR, counted(n, 5)),
      first("RCFVAR", f.RCFVAR, counted(n, 30)),
      first("VLVTIM", f.VLVTIM, counted(v)),
      first("ICFPAR", f.ICFPAR, counted(n, 10)),
      first("ICFVAR", f.ICFVAR, counted(n, 10)),
      first("ICFTIM", GASCOM.ICFTIM, counted(v, 3)),
  };
}

}  // namespace

// ---- The walks --------------------------------------------------------------

int64_t byte_length(const Items& items) {
  int64_t n = 0;
  for (const Item& it : items)
    n += it.per_block.value() * it.blocks.value() * it.narrays * static_cast<int64_t>(value_size(it));
  return n;
}

namespace {

/// Values of block B that lie inside the item's room (all of them unless an
/// area holds a count beyond its table).
int64_t inside(const Item& it, int64_t b, int64_t n) {
  const int64_t start = b * it.stride;
  return std::clamp<int64_t>(it.room - start, 0, n);
}

bool in_range(const Item& it, const int32_t* v, int64_t n) {
  for (int64_t k = 0; k < n; ++k)
    if (v[k] < it.lo || v[k] > it.hi) return false;
  return true;
}

}  // namespace

void put(units::RecordWriter& w, const Items& items) {
  for (const Item& it : items) {
    const int64_t n = it.per_block.value(), nb = it.blocks.value();
    const std::size_t size = value_size(it);
    for (int64_t b = 0; b < nb; ++b)
      for (int a = 0; a < it.narrays; ++a) {
        const int64_t m = inside(it, b, n);
        if (it.type == Type::C) {
          const auto* s = static_cast<const std::string*>(it.arrays[a]) + b * it.stride;
          for (int64_t k = 0; k < m; ++k) w.text(s[k], it.clen);
          for (int64_t k = m; k < n; ++k) w.text("", it.clen);
        } else {
          const auto* p = static_cast<const unsigned char*>(it.arrays[a]) + b * it.stride * static_cast<int64_t>(size);
          w.bytes(p, static_cast<std::size_t>(m) * size);
          // A count beyond its table writes zeros for the values it lacks, so
          // that the record keeps the length its counts give (the reader then
          // refuses the count).
          for (int64_t k = m; k < n; ++k) w.bytes(std::string(size, '\0').data(), size);
        }
      }
  }
}

namespace {

bool walk_get(units::RecordReader& r, const Items& items, bool check) {
  for (const Item& it : items) {
    const int64_t n = it.per_block.value(), nb = it.blocks.value();
    const std::size_t size = value_size(it);
    for (int64_t b = 0; b < nb; ++b)
      for (int a = 0; a < it.narrays; ++a) {
        if (inside(it, b, n) != n) return false;  // never stored past a table
        if (it.type == Type::C) {
          auto* s = static_cast<std::string*>(it.arrays[a]) + b * it.stride;
          for (int64_t k = 0; k < n; ++k) s[k] = r.text(it.clen);
        } else {
          auto* p = static_cast<unsigned char*>(it.arrays[a]) + b * it.stride * static_cast<int64_t>(size);
          r.bytes(p, static_cast<std::size_t>(n) * size);
          if (check && it.checked && !in_range(it, reinterpret_cast<const int32_t*>(p), n)) return false;
        }
      }
  }
  return true;
}

}  // namespace

bool get(units::RecordReader& r, const Items& items) {
  if (static_cast<int64_t>(r.size()) != byte_length(items)) return false;
  return walk_get(r, items, true);
}

void get_lenient(units::RecordReader& r, const Items& items) { walk_get(r, items, false); }

Items record_items(int irec, Header& header, FileWords& words) {
  switch (irec) {
    case 1: return record1();
    case 2: return record2(header);
    case 3: return record3(words);
    case 4: return record4();
    case 5: return record5();
    case 6: return record6();
    case 7: return record7();
    case 8: return record8(words);
    case 9: return record9(words);
    default: return {};
  }
}

int32_t flooded_members() {
  // Deck 13 numbers the member rows in card order, and each FINI card that
  // begins a further sequence passes one row over: the rows in use are the
  // members of all sequences and structures and the rows so passed over.
  const int nseq = std::min(FSQCOM.NOFSEQ, FsqCom::MAXSEQ);
  int64_t n = std::max(nseq - 1, 0);
  for (int q = 1; q <= nseq; ++q)
    for (int is = 1; is <= static_cast<int>(FSQCOM.NFSEQ.cols()); ++is) n += std::max(FSQCOM.NFSEQ(q, is), 0);
  return static_cast<int32_t>(std::min<int64_t>(n, FloCom::MAXMEM));
}

}  // namespace tw::restart
