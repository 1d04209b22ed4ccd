// Restarted runs of the built program: a LAUNCH job writes the restart file,
// later runs continue from it at level 1 (the model) and level 2 (the launch
// set-up), and files that are damaged, of another version or of another unit
// system are refused with their messages.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "decks/barge_track_model.h"
#include "flooding/flooding_cards.h"
#include "support/framed_records.h"
#include "support/run_dir.h"

namespace {

using tw::test::RunDir;

/// Deck 10: 300 steps of 0.02 s.
const std::string kTimeCard = "      TIME       300         0      0.02";

std::string text_of(const std::vector<std::string>& lines) {
  std::string t;
  for (const std::string& l : lines) t += l + "\n";
  return t;
}

/// The first job: JOB_CARD, its title, OPTIONS, the model and the launch decks.
std::string first_job(const std::string& job_card, const std::string& options) {
  std::vector<std::string> j = {job_card, "TITLE LAUNCH TRACKS", options};
  for (const std::string& c : tw::test::barge_track_model()) j.push_back(c);
  j.push_back(kTimeCard);
  return text_of(j);
}

using Framed = tw::test::FramedRecord;

std::vector<Framed> walk(const std::string& file) { return tw::test::framed_records(file); }

// Offsets of items in record 3 as the file format lays it out: the 8 SIZCOM
// words, 54 motion values, STRCOG (9), NSTRUC, NELSTR (4), STRINR (18),
// STRMAS (3), STRDIS (3), then RHOW.
constexpr int64_t kNgeom = 4;
constexpr int64_t kNelem = 24;
constexpr int64_t kStrcog = 8 * 4 + 54 * 8;
constexpr int64_t kStrinr = kStrcog + 9 * 8 + 4 + 4 * 4;
constexpr int64_t kRhow = kStrinr + 18 * 8 + 3 * 8 + 3 * 8;

const std::vector<std::string> kEndOk = {"  NO. OF WARNINGS =     0", "  NO. OF ERRORS =     0",
                                         "  NO. OF FATAL ERRORS =     0", " *** TIDEWRIGHT ENDED - OK ***"};

class Restart : public ::testing::Test {
 public:
  RunDir dir{"restart"};

  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }

  /// Runs INPUT (a file name without ".inp") at CLOCK; the exit status.
  int run(const std::string& input, const std::string& clock = "20141216091011") {
    tw::test::RunOptions opt;
    opt.env = {{"TIDEWRIGHT_CLOCK", clock}};
    opt.stdout_file = "stdout.txt";
    opt.stderr_file = "stderr.txt";
    return dir.run({"/INPUT=" + input}, opt).status;
  }
  std::vector<std::string> print(const std::string& input) { return dir.lines(input + ".LOG"); }
  std::vector<std::string> log() { return dir.lines("TIDEWRIGHT.MLG"); }
  std::string file() { return dir.text("tidewright.res"); }
  std::vector<Framed> records() { return walk(file()); }

  /// Writes and runs the first job; the restart file it leaves has RECORDS records.
  void first_run(const std::string& options, std::size_t nrecords, const std::string& job_card = "JOB LAUNCH METRIC") {
    dir.write("first.inp", first_job(job_card, options));
    ASSERT_EQ(run("first"), 0);
    ASSERT_EQ(tw::test::last_lines(print("first"), 4), kEndOk);
    ASSERT_EQ(records().size(), nrecords);
  }
  /// A restarted job at LEVEL with TITLE: the JOB, TITLE and RESTART cards and
  /// the TIME card (which the card summary needs up to level 2).
  void restart_job(const std::string& name, int level, bool comma, const std::string& title,
                   const std::string& job_card = "") {
    const std::vector<std::string> j = {
        job_card.empty() ? (comma ? "JOB,LAUNCH,METRIC" : "JOB LAUNCH METRIC") : job_card, "TITLE " + title,
        comma ? "RESTART," + std::to_string(level) : "RESTART   " + std::to_string(level),
        comma ? "TIME,300,0,0.02" : kTimeCard};
    dir.write(name + ".inp", text_of(j));
  }
  /// Changes the restart file: the 8 bytes of a double, or the 4 of an
  /// integer, at AT of record IREC.
  void patch(int irec, int64_t at, const void* v, std::size_t n) {
    std::string f = file();
    const std::vector<Framed> r = walk(f);
    std::memcpy(f.data() + r[static_cast<std::size_t>(irec - 1)].offset + at, v, n);
    dir.write("tidewright.res", f);
  }
};

/// The mass-summary pages of a print file: from each page heading to the next page.
std::vector<std::string> mass_pages(const std::vector<std::string>& print) {
  std::vector<std::string> out;
  bool in = false;
  for (const std::string& l : print) {
    if (l.find("* * * * M A S S   A N D   D I S P L A C E D") != std::string::npos) in = true;
    else if ((!l.empty() && l[0] == '\f') || l == "1") in = false;  // the next page, or deck 7's page eject
    if (in) out.push_back(l);
  }
  return out;
}

bool has(const std::vector<std::string>& lines, const std::string& text) {
  return tw::test::count_lines_with(lines, text) > 0;
}

TEST_F(Restart, LevelOneContinuesFromTheModelInBothCardForms) {
  first_run("OPTIONS DATA END", 6);
  const std::vector<std::string> first = print("first");
  EXPECT_FALSE(has(first, "DECK 7.1"));  // DATA ends before deck 7
  const std::string data_file = file();

  for (bool comma : {false, true}) {
    SCOPED_TRACE(comma ? "comma form" : "fixed columns");
    dir.write("tidewright.res", data_file);
    restart_job("second", 1, comma, "RESTARTED RUN");
    ASSERT_EQ(run("second", "20150102030405"), 0);
    const std::vector<std::string> second = print("second");
    EXPECT_EQ(tw::test::last_lines(second, 4), kEndOk);
    EXPECT_TRUE(tw::test::same_lines(mass_pages(second), mass_pages(first), "mass summary"));
    EXPECT_FALSE(mass_pages(first).empty());
    EXPECT_TRUE(has(second, "DECK 7.1"));

    // The options page names the file's run.
    for (const char* line : {"0RESTART CARD OPTION -     1", "          RESTART FILE USED CREATED    16-DEC-2014     09:10:11",
                             "          BY JOB                               ",
                             "          USING PROGRAM VERSION        8.2     ",
                             "          WITH TITLE CARD              LAUNCH TRACKS"})
      EXPECT_TRUE(has(second, line)) << line;

    // The second block rewrote the file: nine records with this run's title and date.
    const std::vector<Framed> r = records();
    ASSERT_EQ(r.size(), 9u);
    const std::string header = file().substr(static_cast<std::size_t>(r[1].offset), static_cast<std::size_t>(r[1].length));
    EXPECT_EQ(header.substr(16, 11), "02-JAN-2015");
    EXPECT_EQ(header.substr(27, 8), "03:04:05");
    EXPECT_EQ(header.substr(35, 13), "RESTARTED RUN");
  }
}

// A comma-form level is an integer field: "01", "1.0" and a level followed by
// further fields are read as the level the options page shows, and the run
// continues from the file (never replacing it with an empty one first).
TEST_F(Restart, CommaLevelIsReadAsAnIntegerField) {
  first_run("OPTIONS DATA END", 6);
  const std::string data_file = file();
  for (const char* card : {"RESTART,01", "RESTART,1.0", "RESTART,1,2"}) {
    SCOPED_TRACE(card);
    dir.write("tidewright.res", data_file);
    dir.write("second.inp", text_of({"JOB,LAUNCH,METRIC", "TITLE RESTARTED RUN", card, "TIME,300,0,0.02"}));
    ASSERT_EQ(run("second"), 0);
    const std::vector<std::string> second = print("second");
    EXPECT_TRUE(has(second, "0RESTART CARD OPTION -     1"));
    EXPECT_EQ(tw::test::last_lines(second, 4), kEndOk);
    EXPECT_EQ(records().size(), 9u);
  }
}

TEST_F(Restart, LevelTwoRunsDecksTenToFifteenWithDecksSevenToNineRestored) {
  // Both runs take no time step, so that the state either writes is the set-up.
  const std::string no_steps = "      TIME         0         0      0.02";
  std::string job = first_job("JOB LAUNCH METRIC", "OPTIONS END");
  job.replace(job.find("      TIME       300"), no_steps.size(), no_steps);
  dir.write("first.inp", job);
  ASSERT_EQ(run("first"), 0);
  ASSERT_EQ(tw::test::last_lines(print("first"), 4), kEndOk);
  EXPECT_TRUE(has(print("first"), "DECK 7.1"));
  const std::string before = file();
  dir.write("again.inp", "JOB LAUNCH METRIC\nTITLE LEVEL TWO\nRESTART   2\n" + no_steps + "\n");
  ASSERT_EQ(run("again", "20150102030405"), 0);
  const std::vector<std::string> again = print("again");
  EXPECT_EQ(tw::test::last_lines(again, 4), kEndOk);
  EXPECT_FALSE(has(again, "DECK 7.1"));
  EXPECT_FALSE(has(again, "DECK  9"));
  for (const char* deck : {"DECK 10", "DECK 11", "DECK 12", "DECK 14", "DECK 15"}) EXPECT_TRUE(has(again, deck)) << deck;

  // The launch set-up the run restored is the one it writes again: every
  // record but the header is the first run's.
  const std::string after = file();
  const std::vector<Framed> r0 = walk(before), r1 = walk(after);
  ASSERT_EQ(r1.size(), 9u);
  for (std::size_t i = 0; i < 9; ++i) {
    if (i == 1) continue;
    EXPECT_EQ(before.substr(static_cast<std::size_t>(r0[i].offset), static_cast<std::size_t>(r0[i].length)),
              after.substr(static_cast<std::size_t>(r1[i].offset), static_cast<std::size_t>(r1[i].length)))
        << "record " << i + 1;
  }
}

// A level-2 run that concatenates the graphics file (CNGF) finds no earlier
// launch records on its scratch backing unit: it writes its own headers and
// runs its steps to a normal end.
TEST_F(Restart, LevelTwoConcatenatingTheGraphicsFileRunsToItsEnd) {
  const std::string no_steps = "      TIME         0         0      0.02";
  std::string job = first_job("JOB LAUNCH METRIC", "OPTIONS END");
  job.replace(job.find("      TIME       300"), no_steps.size(), no_steps);
  dir.write("first.inp", job);
  ASSERT_EQ(run("first"), 0);
  dir.write("again.inp", "JOB LAUNCH METRIC\nTITLE LEVEL TWO\nRESTART   2\nOPTIONS CNGF END\n"
                         "      TIME         3         0      0.02\n");
  ASSERT_EQ(run("again", "20150102030405"), 0);
  const std::vector<std::string> again = print("again");
  EXPECT_EQ(tw::test::last_lines(again, 4), kEndOk);
  EXPECT_FALSE(has(again, "TO MANY DECK 10 S"));
  EXPECT_TRUE(has(again, "    3      1  POSITION    -COG"));
}

TEST_F(Restart, LevelTwoContinuingTheFloodingKeepsTheFloodingTables) {
  // Two flooding sequences (the FINI card passes one member row over), a
  // valved member and a valve event; the level-2 run with CONF reads no
  // deck 13 and writes back the flooding state it restored.
  std::vector<std::string> j = {"JOB LAUNCH METRIC", "TITLE FLOODED", "OPTIONS END",
                                "      NODE       101       0.0       0.0     -10.0",
                                "      NODE       102       0.0       0.0       2.0",
                                "      NODE       103      10.0       0.0       0.0",
                                "      NODE       104      22.0       0.0       0.0",
                                "      TIME       150         0      0.04",
                                tw::test::member("TUBE", {"1", "101", "102", "", "", "1"}, "30"),
                                tw::test::vtub({"1", "103", "104", "", "", "3"}, "10", "100", {}, "VLV01"),
                                tw::test::valve("OPVL", "FLD", "VLV01", "1.0"),
                                tw::test::member("FINI", {}),
                                tw::test::member("TUBE", {"1", "103", "104", "", "", "2"}, "20", "", "TIME", "0.0", "2.0")};
  const std::vector<std::string> tubes = tw::test::flooding_tube_cards();
  j.insert(j.begin() + 7, tubes.begin(), tubes.end());  // after the four nodes
  dir.write("first.inp", text_of(j));
  ASSERT_EQ(run("first"), 0);
  ASSERT_EQ(tw::test::last_lines(print("first"), 4), kEndOk);
  const std::string before = file();
  const std::vector<Framed> r0 = walk(before);
  ASSERT_EQ(r0.size(), 9u);
  int32_t n = 0, nvlvop = 0;
  std::memcpy(&n, before.data() + r0[7].offset, 4);
  std::memcpy(&nvlvop, before.data() + r0[7].offset + 4 + 32 + 4, 4);
  EXPECT_EQ(n, 4);  // three members and the row passed over
  EXPECT_EQ(nvlvop, 1);

  dir.write("again.inp", "JOB LAUNCH METRIC\nTITLE LEVEL TWO\nRESTART   2\nOPTIONS CONF END\n"
                         "      TIME       150         0      0.04\n");
  ASSERT_EQ(run("again", "20150102030405"), 0);
  EXPECT_EQ(tw::test::last_lines(print("again"), 4), kEndOk);
  const std::string after = file();
  const std::vector<Framed> r1 = walk(after);
  ASSERT_EQ(r1.size(), 9u);
  auto record = [](const std::string& f, const Framed& r, int64_t n) {
    return f.substr(static_cast<std::size_t>(r.offset), static_cast<std::size_t>(n));
  };
  EXPECT_EQ(record(before, r0[7], r0[7].length), record(after, r1[7], r1[7].length)) << "record 8";
  // Record 9's tables as deck 13 and the set-up left them (the launch state follows them):
  // S sequence values, S free-flooding tables, then per member RCFPAR, CFCOOR, CFPROP and the name.
  const int64_t tables = 2 * 8 + 2 * 80 * 4 + 4 * (10 + 18 + 15) * 8 + 4 * 5;
  ASSERT_EQ(r1[8].length, r0[8].length);
  EXPECT_EQ(record(before, r0[8], tables), record(after, r1[8], tables)) << "record 9";
  EXPECT_NE(record(before, r0[8], tables).find("VLV01"), std::string::npos);
}

TEST_F(Restart, FloatLevelOneOnACombinedJobsFileFindsNoBarge) {
  // A FLOAT job whose jacket starts on its barge combines the two into one
  // structure before its second block is written; a level-1 run of that
  // file reads deck 7 again (the jacket on the barge) and finds no barge.
  const std::vector<std::string> model = tw::test::barge_track_model();
  const std::vector<std::string> deck7(model.end() - 7, model.end());
  const std::vector<std::string> float_decks = tw::test::barge_float_decks();
  std::vector<std::string> first = {"JOB FLOAT  METRIC", "TITLE JACKET ON ITS BARGE"};
  first.insert(first.end(), model.begin(), model.end());
  first.insert(first.end(), float_decks.begin(), float_decks.end());
  dir.write("first.inp", text_of(first));
  ASSERT_EQ(run("first"), 0);
  // The input is clean and both restart blocks are written before the
  // analysis, whatever the analysis then finds for this barge of prisms.
  ASSERT_EQ(tw::test::last_lines(print("first"), 4).at(1), "  NO. OF ERRORS =     0");
  ASSERT_EQ(records().size(), 9u);

  std::vector<std::string> again = {"JOB FLOAT  METRIC", "TITLE AGAIN", "RESTART   1"};
  again.insert(again.end(), deck7.begin(), deck7.end());
  again.insert(again.end(), float_decks.begin(), float_decks.end());
  dir.write("again.inp", text_of(again));
  ASSERT_EQ(run("again"), 0);
  const std::vector<std::string> p = print("again");
  EXPECT_EQ(tw::test::count_lines_with(
                p, " **** ERROR - JACKET ON BARGE NEEDS A SEPARATE BARGE STRUCTURE - NOT COMBINED"),
            1);
  EXPECT_EQ(tw::test::last_lines(p, 4),
            (std::vector<std::string>{"  NO. OF WARNINGS =     0", "  NO. OF ERRORS =     1",
                                      "  NO. OF FATAL ERRORS =     0", " *** TIDEWRIGHT ENDED WITH ERRORS ***"}));
}

TEST_F(Restart, RestoredCentreAndInertiaArePrinted) {
  first_run("OPTIONS DATA END", 6);
  const double x = 1.5, ixx = 3.0e6;
  patch(3, kStrcog, &x, 8);   // STRCOG(1, 1)
  patch(3, kStrinr, &ixx, 8);  // STRINR(1, 1)
  restart_job("second", 1, false, "CHANGED");
  ASSERT_EQ(run("second"), 0);
  const std::vector<std::string> page = mass_pages(print("second"));
  EXPECT_TRUE(has(page, "      CENTRE OF GRAVITY        X =     1.500    Y =     0.000    Z =     2.000"));
  EXPECT_TRUE(has(page, "      INERTIA MATRIX             3.00000E+06"));
}

TEST_F(Restart, DensityFarFromTheUnitSystemsIsWarnedOfOnce) {
  first_run("OPTIONS DATA END", 6);
  const std::string data_file = file();
  const double rhow = double(1025.64f);
  const std::vector<double> tube = tw::test::numbers_after(mass_pages(print("first")), "      TUBE");
  ASSERT_EQ(tube.size(), 5u);  // count, mass, displaced mass, weight, buoyancy
  for (double factor : {1.04, 1.08}) {
    SCOPED_TRACE(factor);
    dir.write("tidewright.res", data_file);
    const double v = rhow * factor;
    patch(3, kRhow, &v, 8);
    restart_job("second", 1, false, "DENSITY");
    ASSERT_EQ(run("second"), 0);
    const std::vector<std::string> p = print("second");
    const int warnings = factor > 1.05 ? 1 : 0;
    EXPECT_EQ(tw::test::count_lines_with(p, "DENSITY OF WATER NOT CONSISTENT WITH UNITS CHOSEN (RESTART 1 FILE)"),
              warnings);
    EXPECT_TRUE(has(p, std::string("  NO. OF WARNINGS =     ") + (warnings ? "1" : "0")));
    // The displaced mass is the volume times the restored density.
    const std::vector<double> t = tw::test::numbers_after(mass_pages(p), "      TUBE");
    ASSERT_EQ(t.size(), 5u);
    EXPECT_NEAR(t[2] / tube[2], factor, 1e-6);
    EXPECT_EQ(t[1], tube[1]);
  }
}

TEST_F(Restart, FilesThatCannotBeUsedAreRefused) {
  const std::string fixed_data = first_job("JOB LAUNCH METRIC", "OPTIONS DATA END");
  // A jacket of one tube in comma form, with eccentricities.
  const std::string comma_ecc =
      "JOB,LAUNCH,METRIC,ECC\nTITLE ECC\nOPTIONS,DATA,END\nNODE,1,0.0,0.0,0.0\nNODE,2,0.0,0.0,-10.0\n"
      "STRE,TUBE,1,1,2,,1,1\nMATE,1,7.85\nGEOM,TUBE,1,1.0,0.05\nTIME,100,0,0.10\n";
  auto put_int = [](int irec, int64_t at, int32_t v) {
    return [=](Restart& t) { t.patch(irec, at, &v, 4); };
  };
  const std::string damaged = " **** FATAL ERROR **** THE RESTART FILE IS INCOMPLETE OR DAMAGED - RECORD";
  struct Case {
    const char* name;
    std::string first;                   // the job that writes the file
    std::function<void(Restart&)> spoil;  // what is done to the file after
    int level;
    std::string job_card;                // of the restarted run
    std::string line;                    // on the message log (or the print file), once
    bool in_print;
    std::vector<std::string> end;        // the print file's last lines; none: no summary
  };
  const Case cases[] = {
      {"english file in a metric job", first_job("JOB LAUNCH ENGLISH", "OPTIONS DATA END"), {}, 1, "",
       " **** FATAL ERROR **** UNITS OF MEASUREMENT USED TO CREATE THE RESTART FILE ARE NOT CONSISTANT WITH THE "
       "UNITS CHOSEN ON THIS JOB.",
       false,
       {"  NO. OF WARNINGS =     0", "  NO. OF ERRORS =     1", "  NO. OF FATAL ERRORS =     0",
        " *** TIDEWRIGHT ENDED WITH ERRORS ***"}},
      {"stamp of version 8.0", fixed_data, [](Restart& t) { t.patch(2, 0, "8.0     ", 8); }, 1, "",
       "  THE RESTART FILE WAS WRITTEN BY VERSION  8.0     ", false, {}},
      {"eccentricities in the first run only", comma_ecc, {}, 1, "JOB,LAUNCH,METRIC",
       "ECCENT option on JOB card for restart run is not the same as for initial run. Same option must be applied.",
       true, {}},
      {"level 2 on the first block", fixed_data, {}, 2, "", damaged + "  7", false, {}},
      {"cut in record 3", fixed_data,
       [](Restart& t) {
         const std::string f = t.file();
         t.dir.write("tidewright.res", f.substr(0, static_cast<std::size_t>(walk(f)[2].offset + 100)));
       },
       1, "", damaged + "  3", false, {}},
      {"NGEOM above MAXGEO", fixed_data, put_int(3, kNgeom, 20001), 1, "", damaged + "  3", false, {}},
      {"NELEM one above record 4's elements", fixed_data, put_int(3, kNelem, 8), 1, "", damaged + "  4", false, {}},
      {"empty file", fixed_data, [](Restart& t) { t.dir.write("tidewright.res", ""); }, 1, "", damaged + "  1", false,
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove(dir / "second.LOG");
    dir.write("first.inp", c.first);
    ASSERT_EQ(run("first"), 0);
    ASSERT_EQ(tw::test::last_lines(print("first"), 1)[0], kEndOk.back());
    if (c.spoil) c.spoil(*this);
    restart_job("second", c.level, c.job_card.find(',') != std::string::npos, "REFUSED", c.job_card);
    EXPECT_EQ(run("second"), 0);
    const std::vector<std::string> where = c.in_print ? print("second") : log();
    EXPECT_EQ(tw::test::count_lines_with(where, c.line), 1) << dir.text(c.in_print ? "second.LOG" : "TIDEWRIGHT.MLG");
    const std::vector<std::string> p = print("second");
    if (c.end.empty()) {
      EXPECT_FALSE(has(p, "  NO. OF WARNINGS ="));
    } else {
      EXPECT_EQ(tw::test::last_lines(p, 4), c.end);
      EXPECT_TRUE(mass_pages(p).empty());
    }
  }
}

}  // namespace
