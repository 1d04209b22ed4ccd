// The predefined data groups and the two look-ups every record routine
// starts with: FPTB73 (a data group to read) and FPDG73 (one to write).
//
// A look-up tries its cached descriptor first, then the descriptors in
// order; the cache is only a hint, so a cached descriptor counts only after
// its name and file have been compared again.
#include <algorithm>
#include <string>

#include "dhs/dhs.h"
#include "fedb/fedb.h"
#include "fedb/pdgcom.h"
#include "fedb/rescom.h"
#include "fedb/rfccom.h"
#include "framework/text.h"

namespace tw::fedb {

// A slot's place in the list is its number, so a new name must take over an unnamed slot;
// inserting a row would shift all those behind it. The code packs two values that split_code takes
// apart: the last digit is the number of references and the tens digit the type. BNLOAD with 52
// has two references and type 5, TDNODE with 41 one reference and type 4, and AMDMASS with 3 three
// references and type 0.
const PdgSlot* predefined_slots() {
  // Slot order matters; "" marks an unnamed slot (code 0).
  static constexpr PdgSlot SLOTS[MXPDG] = {
      {"IDENT", 20},    {"CPDATA", 0},    {"DATE", 40},     {"TEXT", 40},     {"GNODE", 31},    // 1-5
      {"GCOORD", 21},   {"GELMNT1", 31},  {"GELREF1", 21},  {"GELTH", 21},    {"GBEAMG", 20},   // 6-10
      {"GIORH", 20},    {"GUSYI", 20},    {"GCHAN", 20},    {"GBOX", 20},     {"GPIPE", 20},    // 11-15
      {"GBARM", 20},    {"GTONP", 20},    {"MISOSEL", 20},  {"MISOPL", 20},   {"MISOHL", 20},   // 16-20
      {"MISOHNL", 20},  {"MISOEML", 20},  {"MISOAL", 20},   {"MORSMEL", 20},  {"MORSSEL", 20},  // 21-25
      {"MAXSPR", 20},   {"MAXDMP", 20},   {"MGSPRNG", 20},  {"MGDAMP", 20},   {"ADDATA", 21},   // 26-30
      {"AMDSTIFF", 3},  {"AMDMASS", 3},   {"AMDDAMP", 3},   {"AMDLOAD", 3},   {"AME", 22},      // 31-35
      {"BNBCD", 21},    {"BLDEP", 51},    {"BQDP", 21},     {"BNDOF", 21},    {"BNTRCOS", 21},  // 36-40
      {"BNDISPL", 52},  {"BNLOAD", 52},   {"BEUSLO", 52},   {"", 0},          {"BEUVLO", 52},   // 41-45
      {"BELLO2", 52},   {"BELOAD1", 52},  {"BNMASS", 51},   {"GELMNT2", 21},  {"GGELDES", 0},   // 46-50
      {"BSELL", 22},    {"CADATA", 0},    {"GELINT", 21},   {"GCROINT", 21},  {"GECCEN", 21},   // 51-55
      {"GUNIVEC", 21},  {"", 0},          {"GLMASS", 20},   {"GELSTRP", 21},  {"ASTR", 0},      // 56-60
      {"BGRAV", 51},    {"BROT", 20},     {"BEISTE", 52},   {"BELFIX", 21},   {"BNTEMP", 52},   // 61-65
      {"BNINCO", 52},   {"BNACCLO", 52},  {"MORSSOL", 20},  {"MTRSOL", 21},   {"MTRMEL", 21},   // 66-70
      {"MTRSEL", 21},   {"BNWALO", 22},   {"BEWALO1", 22},  {"BEMASS1", 31},  {"ACFD", 20},     // 71-75
      {"BELLAX", 52},   {"BNLOAX", 52},   {"GDOBO", 20},    {"GLSEC", 20},    {"GIORHR", 20},   // 76-80
      {"GCHANR", 20},   {"GLSECR", 20},   {"MSHGLSP", 20},  {"MGLMASS", 20},  {"MGLDAMP", 20},  // 81-85
      {"MGMASS", 20},   {"MCNT", 20},     {"AMATRIX", 1},   {"", 0},          {"GSETMEMB", 3},  // 86-90
      {"TDNODE", 41},   {"TDELEM", 41},   {"TDRESREF", 41}, {"TDSERIES", 41}, {"TDSUPNAM", 41}, // 91-95
      {"TDSETNAM", 41}, {"TDLOAD", 41},   {"TDSECT", 41},   {"TDMATER", 41},  {"TSLAYER", 41},  // 96-100
      {"HIERARCH", 1},  {"HSUPTRAN", 1},  {"HSUPSTAT", 1},  {"GSLAYER", 21},  {"GSLPLATE", 21}, // 101-105
      {"GSLSTIFF", 21}, {"GSEPSPEC", 21}, {"GECC", 21},     {"GSLSOLID", 21}, {"", 0},          // 106-110
      {"BRIGDI", 21},   {"BRIGVE", 21},   {"BRIGAC", 51},   {"BEDRAG1", 31},  {"BNIEQ", 51},    // 111-115
      {"", 0},          {"", 0},          {"", 0},          {"", 0},          {"", 0},          // 116-120
      {"AMDDISP", 3},   {"AMDACCL", 3},   {"AMDVELO", 3},   {"AMDFREQ", 1},   {"", 0},          // 121-125
      {"", 0},          {"", 0},          {"", 0},          {"", 0},          {"", 0},          // 126-130
      {"TDSCONC", 41},  {"SCONCEPT", 1},  {"SCONMESH", 1},  {"SCONPLIS", 1},  {"SPROSELE", 1},  // 131-135
      {"SPROSECT", 1},  {"SPROMATR", 1},  {"SPROSEGM", 1},  {"SPROHYDR", 1},  {"SPROCODE", 1},  // 136-140
      {"SPROORIE", 1},  {"SPROECCE", 1},  {"SPROPILE", 1},  {"SPROSOIL", 1},  {"", 0},          // 141-145
      {"", 0},          {"", 0},          {"", 0},          {"", 0},          {"", 0},          // 146-150
      {"RSUMLOAD", 1},  {"RSUMREAC", 1},  {"RSUMMASS", 0},  {"", 0},          {"", 0},          // 151-155
      {"", 0},          {"", 0},          {"", 0},          {"", 0},          {"", 0},          // 156-160
      {"WDRESREF", 1},  {"", 0},          {"", 0},          {"", 0},          {"", 0},          // 161-165
      {"", 0},          {"", 0},          {"", 0},          {"", 0},          {"", 0},          // 166-170
      {"W1PANPRE", 3},  {"W1PANEL", 2},   {"W1MOTION", 2},  {"W1VELOCI", 2},  {"W1ACCELE", 2},  // 171-175
      {"", 0},          {"", 0},          {"", 0},          {"", 0},          {"", 0},          // 176-180
      {"RVFATDAM", 2},  {"TDFATDAM", 41}, {"", 0},          {"", 0},          {"", 0},          // 181-185
      {"", 0},          {"", 0},          {"", 0},          {"", 0},          {"", 0},          // 186-190
      {"", 0},          {"", 0},          {"", 0},          {"", 0},          {"", 0},          // 191-195
      {"", 0},          {"", 0},          {"", 0},          {"", 0},          {"", 0},          // 196-200
  };
  // The array is static, so the pointer stays valid for the whole run; its length, MXPDG, is not
  // passed along and the caller has to know it.
  return SLOTS;
}

// Only trailing blanks are ignored: "GNODE" equals "GNODE   ", but a leading blank or a difference
// in case makes two names differ.
bool same_name(std::string_view a, std::string_view b) {
  // Fortran compares texts of unequal length as if the shorter were padded with blanks.
  auto strip = [](std::string_view s) {
    const std::size_t end = s.find_last_not_of(' ');
    // A text of nothing but blanks has no last non-blank character; it becomes an empty view, so
    // blank texts of any length are equal.
    return end == std::string_view::npos ? std::string_view() : s.substr(0, end + 1);
  };
  return strip(a) == strip(b);
}

// An IDGR is the 1-based word address of a descriptor, and descriptors are LPTDSC words long: 1
// gives descriptor 1 and LPTDSC + 1 gives descriptor 2. An address inside a descriptor, below 1 or
// beyond MXPTAB gives 0. Whether the descriptor is in use (up to NPTAB) is not checked here.
int32_t descriptor_of(int32_t idgr) {
  if (idgr < 1 || (idgr - 1) % LPTDSC != 0) return 0;
  const int32_t d = (idgr - 1) / LPTDSC + 1;
  return d <= MXPTAB ? d : 0;
}

namespace {
// With no file selected the slot is out of range and the unit is 0, the value that owns() takes as
// owning no table.
int32_t unit_of_slot(int32_t slot) { return slot >= 1 && slot <= NRESFL ? RESCOM.IUNRES(slot) : 0; }
// An unselected slot gives a blank kind of the usual width, which compares unequal to any real
// kind name.
std::string kind_of_slot(int32_t slot) {
  return slot >= 1 && slot <= NRESFL ? RFCCOM.CRESKD(slot) : std::string(LKIND, ' ');
}
}  // namespace

// The unit is looked up through the selected slot at each call, so a change of the input or output
// file takes effect at once in the look-ups.
int32_t input_unit() { return unit_of_slot(RESCOM.IRESIN); }
int32_t output_unit() { return unit_of_slot(RESCOM.IRESOU); }
std::string input_kind() { return kind_of_slot(RESCOM.IRESIN); }
std::string output_kind() { return kind_of_slot(RESCOM.IRESOU); }

// The search runs over the NPDG names held in PDGCOM and returns the first match, or 0. The slot
// number returned is also the index of the group's code in IPDGCD.
int32_t predefined_slot(std::string_view name) {
  for (int32_t s = 1; s <= PDGCOM.NPDG; ++s)
    if (same_name(PDGCOM.CPDGNM(s), name)) return s;
  return 0;
}

}  // namespace tw::fedb

namespace {

using tw::fedb::same_name;

/// Which look-up runs.
struct Lookup {
  // The member of RESCOM that remembers the last descriptor found. Reading and writing each have
  // their own, so a copy loop that alternates between them does not spoil either hint.
  int32_t ResCom::*cache;
  bool writing;
};

/// The name as a trace line prints it: at least its 8 characters.
std::string shown(std::string_view name) { return tw::padded(name, std::max<std::size_t>(name.size(), LDGNAM)); }

/// True when descriptor D is named NAME and owned by the file of UNIT; a
/// file that is not selected (unit 0) owns no table.
bool owns(int32_t d, std::string_view name, int32_t unit) {
  // The range test has to come first: the cache may hold 0 or a number beyond NPTAB, and neither
  // may reach PTDESC. The test for unit 0 keeps a descriptor whose IFTAB is 0 from matching when
  // no file is selected.
  return d >= 1 && d <= RESCOM.NPTAB && unit != 0 && RESCOM.PTDESC(d).IFTAB == unit &&
         same_name(RFCCOM.CPTNAM(d), name);
}

/// NREF and the type of a data-group code.
void split_code(int32_t code, int32_t& nref, int32_t& itype) {
  // Code 52 gives NREF 2 and type 5. Hundreds are dropped, so 152 gives the same pair.
  nref = code % 10;
  itype = code % 100 / 10;
}

// Ends a successful look-up; IERR keeps the 0 that look_up set. The cache is updated even when a
// reader was given a table of the output file. Such a hint fails the ownership test next time if
// the input is another file, and the full search runs again.
void found(const Lookup& l, std::string_view name, int32_t d, int32_t& idgr, int32_t& nref, int32_t& itype) {
  RESCOM.*l.cache = d;
  idgr = tw::fedb::idgr_of(d);
  split_code(RESCOM.PTDESC(d).NRTAB, nref, itype);
  if (RESCOM.IPRSW >= 4)
    tw::dhs::put("(A,A,A,I4,A,I2,A,I2)",
                 {"     Pointer table, IDGR: ", shown(name), "  IND:", idgr, "  NREF:", nref, "  IREC:", itype});
}

// The type is known but there is no table to use: NREF and ITYPE are set, IDGR stays 0 and IERR is
// 7309. The cache is not touched, since there is no descriptor to remember.
void predefined(std::string_view name, int32_t code, int32_t& nref, int32_t& itype, int32_t& ierr) {
  split_code(code, nref, itype);
  ierr = 7309;
  if (RESCOM.IPRSW >= 4)
    tw::dhs::put("(A,A,A,I2,A,I2)", {"     Predefined data group, IDGR: ", shown(name), "  NREF:", nref, "  IREC:", itype});
}

// Sources are tried from the most to the least specific: the cached descriptor, the tables of the
// file in question, for a reader those of the output file, then the predefined list, and for a
// writer a same-named table of another file. The outputs are cleared first, so an unknown name
// returns zeros with IERR 7331.
void look_up(const Lookup& l, std::string_view name, int32_t& idgr, int32_t& nref, int32_t& itype, int32_t& ierr) {
  idgr = 0;
  nref = 0;
  itype = 0;
  ierr = 0;
  const int32_t own = l.writing ? tw::fedb::output_unit() : tw::fedb::input_unit();
  if (owns(RESCOM.*l.cache, name, own)) return found(l, name, RESCOM.*l.cache, idgr, nref, itype);
  // The writer keeps the last same-named table of another file: a copy takes
  // the type of a group known only from its input.
  int32_t other = 0;
  for (int32_t d = 1; d <= RESCOM.NPTAB; ++d) {
    if (owns(d, name, own)) return found(l, name, d, idgr, nref, itype);
    // Only remembered here, because the output file's own table may still follow at a higher
    // descriptor and must win.
    if (l.writing && same_name(RFCCOM.CPTNAM(d), name)) other = d;
  }
  // A reader can thus find a group that exists only on the output file. This is a second pass so
  // that a table of the input file is preferred whatever the order of the descriptors.
  if (!l.writing) {
    const int32_t out = tw::fedb::output_unit();
    for (int32_t d = 1; d <= RESCOM.NPTAB; ++d)
      if (owns(d, name, out)) return found(l, name, d, idgr, nref, itype);
  }
  if (const int32_t s = tw::fedb::predefined_slot(name)) return predefined(name, PDGCOM.IPDGCD(s), nref, itype, ierr);
  // The code of the other file's table is used, but its IDGR is not returned: the writer learns
  // the type and still sees that its own file has no such table.
  if (other > 0) return predefined(name, RESCOM.PTDESC(other).NRTAB, nref, itype, ierr);
  ierr = 7331;
  if (RESCOM.IPRSW >= 4) tw::dhs::put_line("     Unknown data group type, IDGR: " + shown(name));
}

}  // namespace

// IERR is 0 with a positive IDGR when a table exists, 7309 when only the type is known and 7331
// when the name is unknown. Test IDGR or IERR before using the descriptor, because NREF and ITYPE
// are also set with 7309.
void FPTB73(std::string_view name, int32_t& idgr, int32_t& nref, int32_t& itype, int32_t& ierr) {
  look_up({&ResCom::IRDCAC, false}, name, idgr, nref, itype, ierr);
}

// Returns the same codes as FPTB73, but a positive IDGR here means a table on the output file; one
// on the input file supplies only NREF and ITYPE.
void FPDG73(std::string_view name, int32_t& idgr, int32_t& nref, int32_t& itype, int32_t& ierr) {
  look_up({&ResCom::IWRCAC, true}, name, idgr, nref, itype, ierr);
}
