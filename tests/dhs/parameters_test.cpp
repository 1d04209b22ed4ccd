// IDHS00: every parameter name set and read back, with the lines each set prints.
#include "dhs/dhpcom.h"
#include "dhs_fixture.h"

namespace dhstest {
namespace {

using Lines = std::vector<std::string>;

// A refusal prints this report but leaves DHSCOM.IERR at 0, so a caller cannot detect it from the
// flag.
const Lines REFUSED_NCDA = {"", "     Not allowed to change parameter: NCDA", "", "",
                            " *** ERROR return from IDHS00 ***"};

struct ParamCase {
  const char* name;
  int32_t value;
  Lines quiet;    ///< printed on set at IPSWAL 0
  // The two lists differ for NWR and LENEXT, which are confirmed at IPSWAL 3 and not at 0. For
  // LENEXT the size is also given at 8 bytes a number: 134217728 * 8 = 2^30 bytes, printed as 1.00
  // GB.
  Lines verbose;  ///< the confirmation at IPSWAL 3, between the traces
};

// Every settable name; the value differs from the default so that a set is seen.
const ParamCase PARAM_CASES[] = {
    {"IERR", 0, {"     Error Flag:        IERR =  0"}, {"     Error Flag:        IERR =  0"}},
    {"IW", 6, {"     Print unit:        IW     =     6"}, {"     Print unit:        IW     =     6"}},
    {"MAXSUB", 40, {"     Submatrix size:    MAXSUB =    40"}, {"     Submatrix size:    MAXSUB =    40"}},
    {"NWORK", 30000, {"     Real work area:    NWORK  =   30000"}, {"     Real work area:    NWORK  =   30000"}},
    {"NIWORK", 8000, {"     Integer work area: NIWORK =    8000"}, {"     Integer work area: NIWORK =    8000"}},
    {"IPSW01", 1, {}, {}},
    {"IPSW02", 2, {}, {}},
    {"IPSW03", 3, {}, {}},
    {"IPSW04", 4, {}, {}},
    {"IPSW05", 5, {}, {}},
    {"IPSW06", 6, {}, {}},
    {"IPSW07", 7, {}, {}},
    {"IPSW08", 8, {}, {}},
    {"IPSW09", 9, {}, {}},
    {"IPSWCD", -1, {}, {}},
    {"IPSWMD", -1, {}, {}},
    {"IPSWSA", -1, {}, {}},
    {"LENGT",
     500000,
     {"     Buffer area:       LENGT  =      500000"},
     {"     Buffer area:       LENGT  =      500000"}},
    {"NWR", 2048, {}, {"     Buffer size:       NWR    =  2048"}},
    {"NWS", 4, {}, {}},
    {"NIPRL", 2, {}, {}},
    {"NBYIN", 8, {}, {}},
    {"IZERO", -1, {}, {}},
    {"FSAVE", 1, {}, {}},
    {"MEMA", 2, {}, {}},
    {"MEMH", 3, {}, {}},
    {"MEMR", 4, {}, {}},
    {"MEMP", 5, {}, {}},
    {"MEMV", 6, {}, {}},
    {"LENEXT", 134217728, {}, {"     Extended buffer:   LENEXT =   134217728 Numbers    1.00 GB"}},
    {"LMASY", 1, {}, {}},
    {"LASY", 1, {}, {}},
    {"LZERO", 0, {"     Files Not cleared: LZERO  =       F"}, {"     Files Not cleared: LZERO  =       F"}},
    {"DIRTRA", 8000, {"     Direct transfer:   IDRTRA =  8000"}, {"     Direct transfer:   IDRTRA =  8000"}},
};

class Parameters : public DhsTest {
 protected:
  int32_t get(const char* name) {
    // IOP 2 reads and IOP 1 sets. A name that IDHS00 refuses leaves v alone, so get() then returns
    // -999, a value that no test sets.
    int32_t v = -999;
    IDHS00(name, v, 2);
    return v;
  }
};

TEST_F(Parameters, EveryNameSetsAndReadsBackWithItsConfirmation) {
  for (int ipswal : {0, 3}) {
    for (const ParamCase& c : PARAM_CASES) {
      SCOPED_TRACE(std::string(c.name) + " at IPSWAL " + std::to_string(ipswal));
      tw::reset_all_areas();
      DHSCOM.IPSWAL = ipswal;
      // Called to discard the lines printed so far, so that the next printed() returns just those
      // of the set.
      printed();
      int32_t v = c.value;
      IDHS00(c.name, v, 1);
      const std::string args =
          "CPAR=" + std::string(c.name) + tw::fmt::line("(A,I10,A,I4)", {" IPAR=", c.value, " IOP=", 1});
      Lines want = ipswal > 2 ? c.verbose : c.quiet;
      if (ipswal > 2) {
        // At level 3 the confirmation stands between the entry and exit traces, which share the
        // same tail. For NWS, which has no confirmation, the list becomes a blank line, the
        // Entering line and the Leaving line.
        want.insert(want.begin(), {"", "     Entering IDHS00: " + args});
        want.push_back("     Leaving IDHS00: " + args);
      }
      EXPECT_EQ(printed(), want);
      // Switched off before the read-back, because the last check expects get() to print nothing.
      DHSCOM.IPSWAL = -1;
      EXPECT_EQ(get(c.name), c.value);
      EXPECT_EQ(printed(), Lines{});
    }
  }
}

TEST_F(Parameters, DefaultsAsTheAreasStart) {
  EXPECT_EQ(get("IW"), 6);
  EXPECT_EQ(get("MAXSUB"), 36);
  EXPECT_EQ(get("NWORK"), 20000);
  EXPECT_EQ(get("NIWORK"), 7500);
  EXPECT_EQ(get("LENGT"), 1000000);
  EXPECT_EQ(get("NWR"), 1024);
  EXPECT_EQ(get("DIRTRA"), 16000);
  EXPECT_EQ(get("NBYIN"), 4);
  EXPECT_EQ(get("NIPRL"), 1);
  // Logicals read back as 1 for true and 0 for false.
  EXPECT_EQ(get("LZERO"), 1);
  EXPECT_EQ(get("LASY"), 0);
  EXPECT_EQ(get("LMASY"), 0);
  EXPECT_EQ(get("LENEXT"), 0);
  // Names compare blank-padded: trailing blanks do not matter, case does.
  EXPECT_EQ(get("NWR     "), 1024);
  EXPECT_EQ(get("nwr"), -999);
}

TEST_F(Parameters, LogicalsTakeOnlyZeroAndOne) {
  int32_t v = 2;
  IDHS00("LZERO", v, 1);
  // The value 2 is dropped without a report, and LZERO keeps its default of 1.
  EXPECT_EQ(printed(), Lines{});
  EXPECT_EQ(get("LZERO"), 1);
  v = 0;
  IDHS00("LZERO", v, 1);
  v = 1;
  IDHS00("LZERO", v, 1);
  // Checks the two sets above together: clearing and setting have different lines, and the one for
  // true shows IZERO instead of LZERO.
  EXPECT_EQ(printed(), (Lines{"     Files Not cleared: LZERO  =       F", "     Zeroing of files:  IZERO  =     0"}));
  EXPECT_TRUE(DHPCOM.LZERO);
  v = 7;
  IDHS00("LASY", v, 1);
  EXPECT_EQ(get("LASY"), 0);
}

TEST_F(Parameters, OpenedCountsAreReadOnly) {
  // The counts are put straight into the common area, so the test needs no opened files.
  DHSCOM.NCDA = 12;
  DHSCOM.NMDF = 2;
  DHSCOM.NSF = 1;
  DHSCOM.NCDF = 2;
  int32_t v = 50;
  IDHS00("NCDA", v, 1);
  EXPECT_EQ(printed(), REFUSED_NCDA);
  EXPECT_EQ(get("NCDA"), 12);
  EXPECT_EQ(get("NMDF"), 2);
  EXPECT_EQ(get("NSF"), 1);
  EXPECT_EQ(get("NCDF"), 2);
  EXPECT_EQ(DHSCOM.IERR, 0);
  // An unknown name cannot be changed either.
  IDHS00("XYZ", v, 1);
  EXPECT_EQ(printed(),
            (Lines{"", "     Not allowed to change parameter: XYZ", "", "", " *** ERROR return from IDHS00 ***"}));
}

TEST_F(Parameters, SwitchNamesOutsideTheThirteenAreIgnoredOnSetRefusedOnGet) {
  int32_t v = 5;
  // Unlike XYZ in the test above, this unknown name beginning with IPSW is passed over silently on
  // a set. Reading it is reported, even with IPSWAL at -1.
  IDHS00("IPSW10", v, 1);
  EXPECT_EQ(printed(), Lines{});
  v = -1;
  IDHS00("IPSWAL", v, 1);
  EXPECT_EQ(get("IPSWAL"), -1);
  EXPECT_EQ(get("IPSW10"), -999);
  EXPECT_EQ(printed(),
            (Lines{"", "     Parameter name not recognized :IPSW10", "", "", " *** ERROR return from IDHS00 ***"}));
  EXPECT_EQ(DHSCOM.IERR, 0);
}

TEST_F(Parameters, AnOptionOtherThanOneOrTwoPrintsItsLineOnly) {
  int32_t v = 1;
  // IOP 3 neither sets nor reads: v keeps its 1 and IERR stays 0, and the output lacks the ERROR
  // return line.
  IDHS00("IERR", v, 3);
  EXPECT_EQ(printed(), (Lines{"", "     Option value not recognized :         3"}));
  EXPECT_EQ(v, 1);
  EXPECT_EQ(DHSCOM.IERR, 0);
}

TEST_F(Parameters, SettingTheErrorFlagIsTheOnlyWayItChanges) {
  int32_t v = -7;
  IDHS00("IERR", v, 1);
  // The flag prints in three places, so -7 takes up one of the two blanks that stand before a 0.
  EXPECT_EQ(printed(), Lines{"     Error Flag:        IERR = -7"});
  EXPECT_EQ(DHSCOM.IERR, -7);
}

}  // namespace
}  // namespace dhstest
