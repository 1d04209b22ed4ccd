// SRES73: a new direct-access file and its header chain (empty, results,
// all zeros, looping, damaged), the pointer-table state, the sequential
// kinds, the table of ten files, release, CURRENT, DEFAULT and deselection,
// and the lines that report it.
#include "dhs/cdscom.h"
#include "fedb/rescom.h"
#include "fedb/rfacom.h"
#include "fedb/rfccom.h"
#include "fedb_fixture.h"

namespace fedbtest {
namespace {

class Selection : public FedbTest {
 protected:
  void SetUp() override {
    FedbTest::SetUp();
    start_messages(false);
    ASSERT_EQ(start_toolkit(), 0);
  }
  /// SRES73 with the two sides; the units may be changed (CURRENT).
  int32_t select(int32_t in, const char* formin, int32_t out, const char* formout, int32_t iopt = 1) {
    int32_t ierr = -1;
    SRES73(in, formin, out, formout, iopt, ierr);
    unit_in_ = in;
    unit_out_ = out;
    return ierr;
  }
  /// The input side only.
  int32_t select_input(int32_t in, const char* form, int32_t iopt = 1) { return select(in, form, 0, "DEFAULT", iopt); }
  static std::string kind(int32_t slot) { return std::string(tw::trimmed(RFCCOM.CRESKD(slot))); }
  /// MD-file 2's chain replaced by WORDS.
  static void chain_of_file_2(const V& words) { put_words(2, 1, words); }

  int32_t unit_in_ = 0, unit_out_ = 0;
};

const std::string EMPTY_1 = "     MD-file:    1 is empty.";
const std::string EMPTY_2 = "     MD-file:    2 is empty.";

TEST_F(Selection, AFreshScratchFileIsEmptyAndSelected) {
  EXPECT_EQ(select_input(1, "TAVREK"), 7341);
  EXPECT_EQ(printed(), (Lines{EMPTY_1, "     Input  result file is TAVREK MD-file   1"}));
  EXPECT_EQ(RESCOM.IRESIN, 1);
  EXPECT_EQ(RESCOM.IUNRES(1), 1);
  EXPECT_EQ(kind(1), "TAVREK");
  EXPECT_EQ(RESCOM.IPRSW, 1);
  EXPECT_EQ(DHSCOM.IERR, 0);
  // The pointer-table state for 50 CD-arrays.
  EXPECT_EQ(RESCOM.ITYP1A, 45);
  EXPECT_EQ(RESCOM.ITRORD, 1);
  EXPECT_EQ(RESCOM.NPTAB, 0);
  EXPECT_EQ(RFACOM.NSCRA, 5);
  EXPECT_EQ((V{RFACOM.ISCRA(1), RFACOM.ISCRA(2), RFACOM.ISCRA(3), RFACOM.ISCRA(4), RFACOM.ISCRA(5)}),
            (V{46, 47, 48, 49, 50}));
  // The same selection again changes nothing and says nothing.
  EXPECT_EQ(select_input(1, "TAVREK"), 0);
  EXPECT_TRUE(printed().empty());
  // Without the print switch nothing is said.
  EXPECT_EQ(select_input(2, "TAVREK", 0), 7341);
  EXPECT_TRUE(printed().empty());
  EXPECT_EQ(RESCOM.IRESIN, 2);
}

TEST_F(Selection, FewerArraysGiveTheSmallPool) {
  tw::reset_all_areas();
  start_messages(false);
  int32_t nunit = 10, ierr = 0;
  KDXTOL(KDX_PRINT, -1, nunit, V{11, 12}, 2, V{13, 14}, ierr);
  ASSERT_EQ(ierr, 0);
  EXPECT_EQ(select_input(1, "TAVREK", 0), 7341);
  EXPECT_EQ(RESCOM.ITYP1A, 7);
  EXPECT_EQ(RFACOM.NSCRA, 2);
  EXPECT_EQ((V{RFACOM.ISCRA(1), RFACOM.ISCRA(2), RFACOM.ISCRA(3)}), (V{8, 9, 0}));
}

TEST_F(Selection, TheChainOfAnInputFile) {
  const V scratch = [] {
    V w = packed("SCRATCH");
    w.insert(w.end(), {6, 17, 1001, 1, 0, 0});
    return w;
  }();
  auto record = [](const std::string& name, V data) {
    V w = packed(name);
    w.push_back(static_cast<int32_t>(data.size()) + 1);
    w.insert(w.end(), data.begin(), data.end());
    return w;
  };
  auto join = [](std::initializer_list<V> parts) {
    V w;
    for (const V& p : parts) w.insert(w.end(), p.begin(), p.end());
    return w;
  };
  // Zeros up to word 99, so that the next record starts at word 100.
  auto up_to_100 = [](std::initializer_list<V> parts) {
    std::size_t n = 0;
    for (const V& p : parts) n += p.size();
    return V(99 - n, 0);
  };
  struct Case {
    const char* what;
    V chain;
    int32_t ierr;
    Lines lines;
  };
  const std::string results = "     MD-file:    2 is direct access Results file.";
  const Case cases[] = {
      {"a results file", join({scratch, record("RESULTS", {1, 900, 0, 0})}), 0, {results}},
      {"passed over", join({scratch, record("FILENAME", {0, 0}), record("EXTEND", {0}), record("RESULTS", {1, 9, 0, 0})}),
       0, {results}},
      // The chain continues in an extension area at word 100.
      {"an extension",
       join({scratch, record("IEXT", {0, 100, 512, 0}), up_to_100({scratch, record("IEXT", {0, 100, 512, 0})}),
             record("RESULTS", {1, 9, 0, 0})}),
       0, {results}},
      // Version 2, from the first "TAVREK" record: the pointer is data word 1.
      {"an extension of version 2",
       join({record("TAVREK", {0, 0, 2}), record("IEXT", {100, 0, 512, 0}),
             up_to_100({record("TAVREK", {0, 0, 2}), record("IEXT", {100, 0, 512, 0})}), record("RESULTS", {1, 9, 0, 0})}),
       0, {results}},
      {"ends at IEND", join({scratch, record("IEND", {0, 0, 0, 0}), record("RESULTS", {1, 9, 0, 0})}), 7341, {EMPTY_2}},
      {"ends at another name", join({scratch, record("GNODE", {0, 0, 0, 0})}), 7341, {EMPTY_2}},
      {"all zeros: the count and the name", V(40, 0), 7341, {EMPTY_2, EMPTY_2}},
      {"a count above 100 goes on with the name", join({packed("RESULTS"), V{101, 1, 9, 0, 0}}), 7341, {EMPTY_2, results}},
      // A count below 1 cannot move the walk on: it ends there.
      {"a count of 0", join({packed("SCRATCH"), V{0, 0, 0, 0, 0}}), 7341, {EMPTY_2}},
      // An extension that points back at the start: the walk stops after 1000 records.
      {"a chain that loops", join({scratch, record("IEXT", {0, 1, 512, 0})}), 7341, {EMPTY_2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tw::reset_all_areas();
    start_messages(false);
    ASSERT_EQ(start_toolkit(), 0);
    chain_of_file_2(c.chain);
    printed();
    EXPECT_EQ(select_input(2, "TAVREK"), c.ierr);
    Lines want = c.lines;
    want.push_back("     Input  result file is TAVREK MD-file   2");
    EXPECT_EQ(printed(), want);
    EXPECT_EQ(RESCOM.IRESIN, 1);
    EXPECT_EQ(DHSCOM.IERR, 0);
  }
}

TEST_F(Selection, ALibraryErrorOnTheChainIsCleared) {
  // MD-file 3 is not open: the read fails and is reported by the library.
  EXPECT_EQ(select_input(3, "TAVREK"), 7341);
  EXPECT_EQ(DHSCOM.IERR, 0);
  const Lines got = printed();
  EXPECT_GE(tw::test::count_lines_with(got, "*** ERROR RETURN FROM MARS02 ***"), 1);
  EXPECT_EQ(tw::test::count_lines_with(got, "     MD-file:    3 is empty."), 1);
  EXPECT_EQ(RESCOM.IUNRES(1), 3);
}

TEST_F(Selection, TheConversionsSelections) {
  // The interface file as input, MD-file 1 as output; then MD-file 1 as both.
  EXPECT_EQ(select(20, "FORMATTED", 1, "TAVREK"), 0);
  EXPECT_EQ(printed(), (Lines{"     Input  result file is FORMATTED Unit  20",
                              "     Output result file is TAVREK MD-file   1"}));
  EXPECT_EQ((V{RESCOM.IRESIN, RESCOM.IRESOU}), (V{1, 2}));
  EXPECT_EQ(RESCOM.ITYP1A, 45);
  // The output's chain is read while the pointer tables are not set up: a results file says so.
  EXPECT_EQ(select(1, "TAVREK", 1, "TAVREK"), 0);
  EXPECT_TRUE(printed().empty());
  EXPECT_EQ((V{RESCOM.IRESIN, RESCOM.IRESOU}), (V{2, 2}));
  EXPECT_EQ(tw::fedb::input_unit(), 1);
  EXPECT_EQ(tw::fedb::output_unit(), 1);
}

TEST_F(Selection, AnOutputResultsFileIsReportedWhenTheTablesAreNew) {
  V chain = packed("SCRATCH");
  chain.insert(chain.end(), {6, 0, 1001, 1, 0, 0});
  V results = packed("RESULTS");
  results.insert(results.end(), {5, 1, 9, 0, 0});
  chain.insert(chain.end(), results.begin(), results.end());
  chain_of_file_2(chain);
  EXPECT_EQ(select(20, "UNFORMATTED", 2, "TAVREK"), 0);
  EXPECT_EQ(printed(), (Lines{"     Input  result file is UNFORMATTED Unit  20", "     MD-file:    2 is direct access Results file.",
                              "     Output result file is TAVREK MD-file   2"}));
  // Once they are, a new output file's chain is not read.
  EXPECT_EQ(select(0, "DEFAULT", 1, "TAVREK"), 0);
  EXPECT_EQ(printed(), (Lines{"     Output result file is TAVREK MD-file   1"}));
  // An UNFORMATTED output file writes records of 1024 words; an input file has none.
  EXPECT_EQ(select(0, "DEFAULT", 21, "UNFORMATTED", 0), 0);
  EXPECT_EQ(RESCOM.IRECSIZE(RESCOM.IRESOU), 1024);
  EXPECT_EQ(RESCOM.IRECSIZE(RESCOM.IRESIN), 0);
}

TEST_F(Selection, TenFilesReleasingAndTheKeptForms) {
  for (int32_t u = 21; u <= 30; ++u) ASSERT_EQ(select_input(u, "FORMATTED", 0), 0);
  EXPECT_EQ(RESCOM.IRESIN, 10);
  // The eleventh file: the table is full, nothing changes.
  EXPECT_EQ(select(31, "FORMATTED", 0, "DEFAULT"), 7399);
  EXPECT_EQ(printed(), (Lines{"     MD-file:   31 is empty."}));
  EXPECT_EQ(RESCOM.IRESIN, 10);
  EXPECT_EQ(select(0, "DEFAULT", 32, "UNFORMATTED"), 7399);
  EXPECT_EQ(printed(), (Lines{"     MD-file:   32 is empty."}));
  EXPECT_EQ(RESCOM.IRESOU, 0);
  // A file already in the table is found again.
  EXPECT_EQ(select_input(23, "FORMATTED"), 0);
  EXPECT_EQ(RESCOM.IRESIN, 3);
  EXPECT_TRUE(printed().empty());
  // The same unit in another kind is another file.
  EXPECT_EQ(select_input(23, "UNFORMATTED"), 7399);
  printed();

  // A negative unit releases its file's slot, which the next file takes.
  EXPECT_EQ(select_input(-25, "FORMATTED"), 0);
  EXPECT_EQ(RESCOM.IRESIN, 0);
  EXPECT_EQ(RESCOM.IUNRES(5), 0);
  EXPECT_EQ(kind(5), "");
  EXPECT_EQ(RFACOM.ISUPEL(5), -1);
  EXPECT_EQ(select_input(-25, "FORMATTED"), 0);  // nothing left to release
  EXPECT_EQ(select_input(31, "UNFORMATTED"), 0);
  EXPECT_EQ(RESCOM.IRESIN, 5);
  printed();

  // CURRENT gives the unit; DEFAULT keeps the selection; any other form deselects.
  EXPECT_EQ(select(0, "CURRENT", 0, "DEFAULT"), 0);
  EXPECT_EQ(unit_in_, 31);
  EXPECT_EQ(select(0, "DEFAULT", 0, "DEFAULT"), 0);
  EXPECT_EQ(RESCOM.IRESIN, 5);
  EXPECT_EQ(select_input(0, "NONE"), 0);
  EXPECT_EQ(RESCOM.IRESIN, 0);
  EXPECT_EQ(RESCOM.IUNRES(5), 0);
  EXPECT_EQ(select(7, "CURRENT", 0, "DEFAULT"), 0);
  EXPECT_EQ(unit_in_, 0);
  EXPECT_TRUE(printed().empty());
}

TEST_F(Selection, TheArgumentsAboveTwo) {
  EXPECT_EQ(select(20, "FORMATTED", 0, "DEFAULT", 3), 0);
  EXPECT_EQ(printed(), (Lines{"     Print unit  69 Printswitch   3", "     Input  result file is FORMATTED Unit  20",
                              "     Output result file is DEFAULT Unit   0", "     Input  result file is FORMATTED Unit  20"}));
}

}  // namespace
}  // namespace fedbtest
