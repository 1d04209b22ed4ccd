// The data-type catalogue CATCOM and DTYP73, which reads it.
#include <algorithm>

#include "fedb/catcom.h"
#include "fedb/fedb.h"
#include "framework/text.h"

namespace {

// The slots in their order.  Every row but the telling ones of the
// catalogue keeps a blank title, zero attributes and no keys; the section
// types carry their section number (SECT) at word position 2.
const CatalogueRow ROWS[MXCAT] = {
    {"IDENT", "GENE", "Superelement - identification", 0, 0, 0, 1, 0, 0, {{{"SUPE", 3, 2}}}, {}},
    {"TEXT", "GENE"},
    {"DATE", "GENE"},
    {"TDSUPNAM", "HIER"},
    {"HIERARCH", "HIER", "Superelement - hierarchy definition", 0, 0, 0, 1, 1, 3, {{{"HIER", 2, 1}, {"SUPE", 3, 2}}}, {{{"HTRN", 6, 1}, {"HIER", 7, 1}, {"HIER", -1, 1}}}},
    {"HSUPTRAN", "HIER"},
    {"HSUPSTAT", "HIER"},
    {"TDMATER", "MODL"},
    {"MISOSEL", "MODL"},
    {"MISOPL", "MODL"},
    {"MISOHL", "MODL"},
    {"MISOHNL", "MODL"},
    {"MISOEML", "MODL"},
    {"MISOAL", "MODL"},
    {"MORSMEL", "MODL"},
    {"MORSSEL", "MODL"},
    {"MORSSOL", "MODL"},
    {"MAXSPR", "MODL"},
    {"MAXDMP", "MODL"},
    {"MGSPRNG", "MODL"},
    {"MGDAMP", "MODL"},
    {"MSHGLSP", "MODL"},
    {"MGLMASS", "MODL"},
    {"MGLDAMP", "MODL"},
    {"MGMASS", "MODL"},
    {"MISTEL", "MODL"},
    {"MTENOL", "MODL"},
    {"TDSECT", "MODL", "Section - name and desciption", 1, 1, 0, 1, 1, 0, {{{"SECT", 2, 1}, {"NAME", 5, 2}}}, {}},
    {"GELTH", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GBEAMG", "MODL", "Section - general beam", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GIORH", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GUSYI", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GCHAN", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GBOX", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GPIPE", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GBARM", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GTONP", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GDOBO", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GLSEC", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GIORHR", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GCHANR", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GLSECR", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"TSLAYER", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GSLAYER", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GSLPLATE", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GSLSTIFF", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GSEPSPEC", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"GECC", "MODL", "", 0, 0, 0, 1, 0, 0, {{{"SECT", 2, 1}}}, {}},
    {"TDSCONC", "MODL"},
    {"SCONCEPT", "MODL"},
    {"SCONMESH", "MODL"},
    {"SCONPLIS", "MODL", "Strucure Concept - Property list", 1, 0, 0, 1, 0, 0, {{{"ICON", 3, 1}}}, {}},
    {},  // slot 53 is empty
    {"SPROSELE", "MODL"},
    {"SPROSECT", "MODL"},
    {"SPROMATR", "MODL"},
    {"SPROSEGM", "MODL"},
    {"SPROHYDR", "MODL"},
    {"SPROCODE", "MODL"},
    {"SPROORIE", "MODL"},
    {"SPROECCE", "MODL"},
    {"SPROPILE", "MODL"},
    {"SPROSOIL", "MODL"},
    {"BNTRCOS", "MODL"},
    {"GUNIVEC", "MODL"},
    {"GECCEN", "MODL"},
    {"GELINT", "MODL"},
    {"BELFIX", "MODL"},
    {"MTEMP", "MODL"},
    {"TDNODE", "MODL"},
    {"GNODE", "MODL"},
    {"GCOORD", "MODL"},
    {"BNBCD", "MODL"},
    {"BNIEQ", "MODL"},
    {"BLDEP", "MODL"},
    {"BQDP", "MODL"},
    {"BNDOF", "MODL"},
    {"BNMASS", "MODL"},
    {"TDELEM", "MODL"},
    {"GELMNT1", "MODL"},
    {"GELMNT2", "MODL"},
    {"GELREF1", "MODL", "Element - references", 0, 0, 0, 0, 1, 5, {{{"ELEM", 2, 1}}}, {{{"MATE", 3, 2}, {"SECT", -1, 3}, {"TRAN", -1, 3}, {"ECCE", -1, 1}, {"FIXA", -1, 1}}}},
    {"MTRSOL", "MODL"},
    {"MTRMEL", "MODL"},
    {"MTRSEL", "MODL"},
    {"BEMASS1", "MODL"},
    {"BEDRAG1", "MODL"},
    {"TDSETNAM", "MODL"},
    {"GSETMEMB", "MODL"},
    {"TDLOAD", "LOAD"},
    {"BGRAV", "LOAD"},
    {"BNLOAD", "LOAD"},
    {"BNDISPL", "LOAD"},
    {"BRIGAC", "LOAD"},
    {"BRIGVE", "LOAD"},
    {"BRIGDI", "LOAD"},
    {"BNTEMP", "LOAD"},
    {"BNACCLO", "LOAD"},
    {"BNWALO", "LOAD"},
    {"BNLOAX", "LOAD"},
    {"BEUSLO", "LOAD"},
    {"BEUVLO", "LOAD"},
    {"BELLO2", "LOAD"},
    {"BELOAD1", "LOAD", "Line load beam", 0, 0, 1, 0, 2, 0, {{{"LOAD", 2, 1}, {"ELEM", 6, 1}}}, {}},
    {"BEWALO1", "LOAD"},
    {"BELLAX", "LOAD"},
    {"BEISTE", "LOAD"},
    {"BSELL", "LOAD"},
    {"BNINCO", "LOAD"},
    {"TDRESREF", "RESU"},
    {"RDRESREF", "RESU"},
    {"RDRESCMB", "RESU"},
    {"RBLODCMB", "RESU"},
    {"RDMLFACT", "RESU"},
    {"RDNODRES", "RESU"},
    {"RDNODREA", "RESU"},
    {"RDNODBOC", "RESU"},
    {"RDSTRESS", "RESU"},
    {"RDSTRAIN", "RESU"},
    {"RDFORCES", "RESU"},
    {"RDELNFOR", "RESU"},
    {"RDPOINTS", "RESU"},
    {"RDIELCOR", "RESU"},
    {"RSUPTRAN", "RESU"},
    {"RVNODDIS", "RESU"},
    {"RVNODVEL", "RESU"},
    {"RVNODACC", "RESU"},
    {"RVNODREA", "RESU"},
    {"RVSTRESS", "RESU"},
    {"RVSTRAIN", "RESU"},
    {"RVFORCES", "RESU"},
    {"RVELNFOR", "RESU"},
    {"RVFATDAM", "RESU"},
    {"TDSERIES", "SERI"},
    {"RSUMLOAD", "RESU"},
    {"RSUMREAC", "RESU"},
    {"RSUMMASS", "RESU"},
    {"RDSERIES", "SERI"},
    {"RVORDINA", "SERI"},
    {"RVABSCIS", "SERI"},
    {"W1EXFORC", "WHYD"},
    {"W1MOTION", "WHYD"},
    {"W1VELOCI", "WHYD"},
    {"W1ACCELE", "WHYD"},
    {"W1SFORCE", "WHYD"},
    {"W2EXFDIF", "WHYD"},
    {"W2EXFSUM", "WHYD"},
    {"W2FLUDIF", "WHYD"},
    {"W2FLUSUM", "WHYD"},
    {"W2HDRIFT", "WHYD"},
    {"W2MDRIFT", "WHYD"},
    {"WBODY", "WHYD"},
    {"WDRESREF", "WHYD"},
    {"WFKPOINT", "WHYD"},
    {"WFLUIDKN", "WHYD"},
    {"WGLOBDEF", "WHYD"},
    {"WGRESPON", "WHYD"},
    {"WSECTION", "WHYD"},
    {"TDBODNAM", "WHYD"},
    {"TDRSPNAM", "WHYD"},
    {"TDSCATTE", "WHYD"},
    {"WBODCON", "WHYD"},
    {"WSCATTER", "WHYD"},
    {"W1MATRIX", "WHYD"},
    {"W1PANPRE", "WHYD"},
    {"W1PANEL", "WHYD"},
    {"AMATRIX", "MELE"},
    {"AMDACCL", "MELE"},
    {"AMDDAMP", "MELE"},
    {"AMDDISP", "MELE"},
    {"AMDFREQ", "MELE"},
    {"AMDLOAD", "MELE"},
    {"AMDMASS", "MELE"},
    {"AMDSTIFF", "MELE"},
    {"AMDVELO", "MELE"},
    {"W2MOTDIF", "WHYD"},
    {"W2MOTSUM", "WHYD"},
    {"IEND", "GENE", "Superelement - end of file", 0, 0, 0, 0, 0, 0, {}, {}},
};

// Stands in for a slot number outside the table. It has static lifetime, so a caller may keep the
// reference, and its default members (blank texts, zero numbers) can be read like those of an
// unfilled row.
const CatalogueRow EMPTY{};

}  // namespace

// Slots count from 1 and the array from 0, so slot 1 is ROWS[0] and slot 180 is ROWS[179]. Slots 0
// and 181 fail the test and give EMPTY, so no caller can index outside the table. Unlike DTYP73
// this leaves CATSAV alone and does not disturb a walk in progress.
const CatalogueRow& catalogue_row(int32_t s) { return s >= 1 && s <= MXCAT ? ROWS[s - 1] : EMPTY; }

// IOPT selects the slot: 0 searches for NAME, 1 takes the first slot, and a larger value takes the
// one after the slot kept in CATSAV. NAME is therefore input for a search and output in the other
// modes. ISTAT is 0 for a normal entry, 1 for the IEND entry, -1 for a negative IOPT, -3 for an
// empty slot and -4 for a name that is not listed. ENTRY is filled only when ISTAT is 0 or 1 and
// NAME is not question marks.
void DTYP73(int32_t iopt, std::string& name, CatalogueEntry& entry, int32_t& istat) {
  istat = 0;
  // A negative option is refused before CATSAV is touched, so the walk can go on afterwards from
  // where it stood.
  if (iopt < 0) {
    istat = -1;
    return;
  }
  int32_t s = 0;
  if (iopt == 0) {
    // The test on S ends the loop at the first match, so the lowest slot wins. same_name ignores
    // trailing blanks, so a name padded to eight characters matches the shorter text in the table.
    for (int32_t k = 1; k <= MXCAT && s == 0; ++k)
      if (tw::fedb::same_name(ROWS[k - 1].name, name)) s = k;
    if (s == 0) {
      // This returns before the slot is saved. A failed search therefore leaves NAME, ENTRY and
      // the position of the walk as they were.
      istat = -4;
      return;
    }
  } else {
    // The walk goes on from the last slot, however it was reached: after a search that found DATE
    // in slot 3, option 2 gives slot 4, TDSUPNAM. Since ICATLS starts at 0, option 2 as the very
    // first call gives slot 1.
    s = iopt == 1 ? 1 : CATSAV.ICATLS + 1;
  }
  // Saved before the slot is examined, so that an empty slot does not stop the walk: slot 53
  // returns -3, yet the next call moves on to slot 54. If this were stored only on success, every
  // later call would meet the same empty slot again.
  CATSAV.ICATLS = s;
  // This must come before ROWS is indexed, because the walk can step past slot 180. The question
  // marks in NAME tell the caller, and ENTRY still holds what the previous call put there.
  if (s > MXCAT) {
    name = "????????";
    return;
  }
  const CatalogueRow& r = ROWS[s - 1];
  // Rows without an initializer have an empty name as well, so slots 179 and 180 at the end of the
  // array are caught here just as slot 53 is.
  if (*r.name == '\0') {
    name = "????????";
    istat = -3;
    return;
  }
  // The texts go out blank-padded to fixed widths of 8, 4 and 50 characters, so compare them with
  // same_name and not with the bare table text.
  name = tw::padded(r.name, 8);
  entry.group = tw::padded(r.group, 4);
  entry.descr = tw::padded(r.descr, 50);
  entry.ia1 = r.ia1;
  entry.ia2 = r.ia2;
  entry.ia3 = r.ia3;
  entry.n1 = r.n1;
  entry.n2 = r.n2;
  entry.n3 = r.n3;
  // All three places are copied, used or not, so nothing from an earlier call survives in ENTRY.
  // N1 + N2 tells how many count: BELOAD1 has 0 + 2, LOAD at word 2 and ELEM at word 6, and its
  // third place is blank.
  for (std::size_t k = 0; k < 3; ++k) {
    entry.keys1[k] = tw::padded(r.keys1[k].key, 4);
    entry.pos1[k] = r.keys1[k].pos;
    entry.kind1[k] = r.keys1[k].kind;
  }
  // The second list works the same way with N3 as its length: GELREF1 fills five of the six
  // places. A position of -1 is passed on unchanged and must not be used as an index.
  for (std::size_t k = 0; k < 6; ++k) {
    entry.keys2[k] = tw::padded(r.keys2[k].key, 4);
    entry.pos2[k] = r.keys2[k].pos;
    entry.kind2[k] = r.keys2[k].kind;
  }
  // Status 1 comes with a complete entry, so a caller that loops until ISTAT is non-zero still has
  // the IEND entry to handle.
  if (s == CATEND) istat = 1;
}
