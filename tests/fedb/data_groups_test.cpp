// The predefined data groups and the look-ups FPTB73 and FPDG73: tables of
// the input file before those of the output file and before PDGCOM, names
// compared blank-padded and case-sensitive, the caches, the type of a group
// known from another file, and the trace lines.
#include "fedb/pdgcom.h"
#include "fedb/rescom.h"
#include "fedb/rfccom.h"
#include "fedb_fixture.h"

namespace fedbtest {
namespace {

using tw::fedb::idgr_of;

/// What a look-up returns.
struct Found {
  int32_t idgr = -1, nref = -1, itype = -1, ierr = -1;
  bool operator==(const Found&) const = default;
};

void PrintTo(const Found& f, std::ostream* os) {
  *os << "{IDGR " << f.idgr << ", NREF " << f.nref << ", ITYPE " << f.itype << ", IERR " << f.ierr << "}";
}

class DataGroups : public FedbTest {
 protected:
  /// Input file MD-file 1 in slot 1, output MD-file 2 in slot 2, and the
  /// tables "GNODE" on both, "MYGROUP" on the input only, "ONLYOUT" on the output only.
  void SetUp() override {
    FedbTest::SetUp();
    ResCom& r = RESCOM;
    r.IRESIN = 1;
    r.IRESOU = 2;
    r.IUNRES(1) = 1;
    r.IUNRES(2) = 2;
    RFCCOM.CRESKD(1) = tw::padded("TAVREK", 11);
    RFCCOM.CRESKD(2) = tw::padded("TAVREK", 11);
    table(1, "GNODE", 1, 31);
    table(2, "GNODE", 2, 31);
    table(3, "MYGROUP", 1, 112);
    table(4, "ONLYOUT", 2, 21);
  }
  static void table(int32_t d, const std::string& name, int32_t file, int32_t code) {
    RFCCOM.CPTNAM(d) = tw::padded(name, 8);
    RESCOM.PTDESC(d).IFTAB = file;
    RESCOM.PTDESC(d).NRTAB = code;
    RESCOM.NPTAB = std::max(RESCOM.NPTAB, d);
  }
  static Found read(std::string_view name) {
    Found f;
    FPTB73(name, f.idgr, f.nref, f.itype, f.ierr);
    return f;
  }
  static Found write(std::string_view name) {
    Found f;
    FPDG73(name, f.idgr, f.nref, f.itype, f.ierr);
    return f;
  }
};

TEST_F(DataGroups, ThePredefinedTable) {
  int named = 0;
  for (int32_t s = 1; s <= MXPDG; ++s) named += tw::trimmed(PDGCOM.CPDGNM(s)).empty() ? 0 : 1;
  EXPECT_EQ(named, 140);
  EXPECT_EQ(PDGCOM.NPDG, 200);
  struct Slot {
    int32_t slot;
    const char* name;
    int32_t code;
  };
  for (const Slot& s : {Slot{1, "IDENT", 20}, Slot{5, "GNODE", 31}, Slot{31, "AMDSTIFF", 3}, Slot{43, "BEUSLO", 52},
                        Slot{44, "", 0}, Slot{45, "BEUVLO", 52}, Slot{57, "", 0}, Slot{88, "AMATRIX", 1},
                        Slot{89, "", 0}, Slot{101, "HIERARCH", 1}, Slot{110, "", 0}, Slot{115, "BNIEQ", 51},
                        Slot{124, "AMDFREQ", 1}, Slot{131, "TDSCONC", 41}, Slot{144, "SPROSOIL", 1},
                        Slot{153, "RSUMMASS", 0}, Slot{161, "WDRESREF", 1}, Slot{175, "W1ACCELE", 2},
                        Slot{181, "RVFATDAM", 2}, Slot{182, "TDFATDAM", 41}, Slot{200, "", 0}}) {
    SCOPED_TRACE(s.slot);
    EXPECT_EQ(PDGCOM.CPDGNM(s.slot), tw::padded(s.name, 8));
    EXPECT_EQ(PDGCOM.IPDGCD(s.slot), s.code);
  }
  std::vector<std::string> names;
  for (int32_t s = 1; s <= MXPDG; ++s)
    if (PDGCOM.IPDGCD(s) == 41) names.emplace_back(tw::trimmed(PDGCOM.CPDGNM(s)));
  EXPECT_EQ(names, (std::vector<std::string>{"TDNODE", "TDELEM", "TDRESREF", "TDSERIES", "TDSUPNAM", "TDSETNAM",
                                             "TDLOAD", "TDSECT", "TDMATER", "TSLAYER", "TDSCONC", "TDFATDAM"}));
}

TEST_F(DataGroups, TheLookUps) {
  struct Case {
    const char* what;
    bool writing;
    std::string name;
    Found want;
  };
  const Case cases[] = {
      {"the input's table before PDGCOM", false, "GNODE", {idgr_of(1), 1, 3, 0}},
      {"the output's table for writing", true, "GNODE", {idgr_of(2), 1, 3, 0}},
      {"blank-padded", false, "GNODE   ", {idgr_of(1), 1, 3, 0}},
      {"case-sensitive", false, "gnode", {0, 0, 0, 7331}},
      {"a table of the output only, for reading", false, "ONLYOUT", {idgr_of(4), 1, 2, 0}},
      {"a table of the input only, for reading", false, "MYGROUP", {idgr_of(3), 2, 1, 0}},
      {"its type, for writing", true, "MYGROUP", {0, 2, 1, 7309}},
      {"a blank name is slot 44", false, "        ", {0, 0, 0, 7309}},
      {"an empty name too", true, "", {0, 0, 0, 7309}},
      {"predefined only", false, "DATE", {0, 0, 4, 7309}},
      {"predefined only, for writing", true, "BNLOAD", {0, 2, 5, 7309}},
      {"unknown", true, "NOSUCH", {0, 0, 0, 7331}},
      {"a longer name is another name", false, "GNODE1234", {0, 0, 0, 7331}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.writing ? write(c.name) : read(c.name), c.want);
  }
  // Neither look-up changes the tables.
  EXPECT_EQ(RESCOM.NPTAB, 4);
}

TEST_F(DataGroups, TheCachesAreHintsOnly) {
  EXPECT_EQ(read("GNODE").idgr, idgr_of(1));
  EXPECT_EQ(RESCOM.IRDCAC, 1);
  EXPECT_EQ(write("GNODE").idgr, idgr_of(2));
  EXPECT_EQ(RESCOM.IWRCAC, 2);
  // The cached table renamed: the input has no GNODE table any more.
  RFCCOM.CPTNAM(1) = tw::padded("GNODX", 8);
  EXPECT_EQ(read("GNODE").idgr, idgr_of(2));
  // The cached table handed to another file.
  RESCOM.PTDESC(2).IFTAB = 5;
  EXPECT_EQ(write("GNODE"), (Found{0, 1, 3, 7309}));
  // No file selected: no table is found.
  RESCOM.IRESIN = 0;
  RESCOM.IRESOU = 0;
  EXPECT_EQ(read("MYGROUP"), (Found{0, 0, 0, 7331}));
}

TEST_F(DataGroups, TraceLines) {
  RESCOM.IPRSW = 4;
  read("GNODE");
  read("DATE");
  read("gnode");
  EXPECT_EQ(printed(), (Lines{"     Pointer table, IDGR: GNODE     IND:   1  NREF: 1  IREC: 3",
                              "     Predefined data group, IDGR: DATE      NREF: 0  IREC: 4",
                              "     Unknown data group type, IDGR: gnode   "}));
  RESCOM.IPRSW = 3;
  read("GNODE");
  EXPECT_TRUE(printed().empty());
}

}  // namespace
}  // namespace fedbtest
