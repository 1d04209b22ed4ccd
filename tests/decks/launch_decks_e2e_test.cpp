// Decks 7-10 of a LAUNCH job run through the program: the deck echoes, the
// track, pin, hinge, time-card and deck-9 messages with the counts they
// raise, and the load cases of a run with load output.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "decks/barge_track_model.h"
#include "support/job_run.h"
#include "support/run_dir.h"

namespace {

using tw::test::JobRun;
using tw::test::RunDir;
using tw::test::run_job;

/// The jacket on its barge with a time card, the tracks written to the VTF file.
std::vector<std::string> base_job() {
  // Other code relies on this layout: add_load_cases overwrites the OPTIONS line at index 2, and
  // the trace variant inserts its line at index 3, directly before the model. Cards added by the
  // tests mostly go to the end, behind TIME.
  std::vector<std::string> job = {"JOB LAUNCH METRIC", "TITLE LAUNCH TRACKS", "OPTIONS VTFF FORM END"};
  const std::vector<std::string> model = tw::test::barge_track_model();
  job.insert(job.end(), model.begin(), model.end());
  job.push_back("      TIME       300         0      0.02");
  return job;
}

/// Replaces the line that starts with PREFIX (after the six blank columns) by LINE; "" removes it.
void replace(std::vector<std::string>& job, const std::string& prefix, const std::string& line) {
  // Only the first match is changed. The immediate return is also needed because erase invalidates
  // the iterator. A prefix may include the number field, as in "NODE       203", to pick one card
  // among several with the same keyword.
  for (auto it = job.begin(); it != job.end(); ++it)
    if (it->rfind("      " + prefix, 0) == 0) {
      if (line.empty())
        job.erase(it);
      else
        *it = line;
      return;
    }
  // A prefix that matches nothing fails the test; otherwise the unchanged job would run and the
  // variant would check nothing.
  ADD_FAILURE() << "no card " << prefix;
}

std::string track_error(const char* code) {
  return std::string(" **** ERROR - IN LAUNCH TRACK SPECIFICATION ") + code + " - SEE USERS MANUAL - PROGRAM HALTED";
}
const std::string kNote = "     ** NOTE! ROCKER MASS IS NOT DEFINED. NO INERTIA FORCES ACT ON ROCKERS: ==>";
std::string c9(int code, int num) {
  char b[64];
  // Both numbers are padded to two places, so c9(2, 9) gives "C9.  2/ 9". The blank is part of the
  // text searched for.
  std::snprintf(b, sizeof b, " **** INPUT DATA ERROR C9. %2d/%2d ****", code, num);
  return b;
}

class LaunchDecks : public ::testing::Test {
 protected:
  RunDir dir{"launch_decks"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }
};

// The deck titles and echoes in their layouts, the rocker note, and an OK end.
TEST_F(LaunchDecks, EchoesOfDecksSevenToTen) {
  const JobRun r = run_job(dir, base_job());
  // Decks 7.3, 8 and 9 have no cards but still print their titles. The rocker note appears under
  // deck 9 because the base job defines no rocker mass. END marks the last card of a deck that has
  // cards.
  const std::vector<std::string> want = {
      "     DECK 7.1",
      "     --------",
      "",
      "           BLT1  201  202",
      "           BLT2  203  204",
      "           JLT1  101  102",
      "      END  JLT2  103  104",
      "",
      "     DECK 7.2",
      "     --------",
      "",
      "           RPN1      0.200E+01      0.200E+01      0.100E+02      0.000E+00      0.000E+00",
      "           WNCH      0.100E+04      0.500E+00      0.000E+00      0.000E+00      0.000E+00",
      "      END  FRIC      0.100E+00      0.150E+00      0.000E+00      0.000E+00      0.000E+00",
      "",
      "     DECK 7.3",
      "     --------",
      "",
      "",
      "     DECK  8",
      "     -------",
      "",
      "",
      "     DECK  9",
      "     -------",
      "",
      "",
      kNote,
      "              1) VEOLCITY AND ACCELERATION OF ROCKERS WRT BARGE ARE ZERO",
      "              2) ROCKERS WILL NOT CLOSE AFTER JACKET HAS SEPARATED FROM BARGE",
      "",
      "",
      "     DECK 10",
      "     -------",
      "",
      "      END  TIME       300         0   0.02000   0.00000",
  };
  const std::size_t at = tw::test::find_line(r.log, "     DECK 7.1");
  // This check and the next one must stop the test: the lines below index the log relative to the
  // title and cut want.size() lines from it.
  ASSERT_NE(at, std::string::npos);
  ASSERT_GE(r.log.size(), at + want.size());
  // Deck 7 starts a page with its eject line.
  EXPECT_EQ(r.log[at - 2], "1");
  const std::vector<std::string> got(r.log.begin() + static_cast<std::ptrdiff_t>(at),
                                     r.log.begin() + static_cast<std::ptrdiff_t>(at + want.size()));
  EXPECT_TRUE(tw::test::same_lines(got, want, "decks 7-10"));
  EXPECT_EQ(r.nwarn + r.nerr + r.nfatal, 0);
  EXPECT_EQ(r.log.back(), " *** TIDEWRIGHT ENDED - OK ***");
}

// Faulty decks: each variant of the job gives its message lines (each the
// number of times given) and the three counts.
TEST_F(LaunchDecks, VariantsGiveTheirMessagesAndCounts) {
  using Edit = std::function<void(std::vector<std::string>&)>;
  // One variant: edit changes a fresh copy of the base job, and lines pairs a text with the exact
  // number of log lines that contain it. A count of 0 means that the text must not appear, and a
  // general text such as "TRACK SPECIFICATION" catches extra messages of the same kind.
  struct Case {
    const char* name;
    Edit edit;
    std::vector<std::pair<std::string, int>> lines;
    int nwarn, nerr, nfatal;
  };
  // The keyword always has two digits: 3 gives RP03 and 10 gives RP10.
  auto rp = [](int k) { return "      RP" + std::string(k < 10 ? "0" : "") + std::to_string(k) + "       1.0       1.0"; };
  // Static, so that the lambdas with an empty capture list can call it. Those that use rams, raxs
  // or rp have to capture by reference.
  static const auto add = [](std::vector<std::string>& j, const std::vector<std::string>& cards) {
    j.insert(j.end(), cards.begin(), cards.end());
  };
  const std::string rams = "      RAMS    1000.0";
  // The argument must be a full 10 columns wide, leading blanks included, or the values after it
  // shift out of their fields.
  auto raxs = [](const char* x) { return std::string("      RAXS") + x + "       1.0       1.0       1.0       1.0"; };
  // Several entries work in pairs around a limit: node 204 at x = -40.15 is refused and at -40.08
  // accepted, and a limit angle of 0 passes where -2 is an error. With BLT2 on the nodes of BLT1
  // two checks fail, and each raises the fatal count.
  const Case cases[] = {
      {"BLT2 missing", [](auto& j) { replace(j, "BLT2", ""); },
       {{" **** ERROR - LAUNCH CARD BLT2 IS MISSING - PROGRAM HALTED", 1}, {"TRACK SPECIFICATION", 0}}, 0, 0, 1},
      {"barge track 2 moved 0.3 sideways",
       [](auto& j) {
         // Both end nodes get the same new y, so the track is shifted without being turned or
         // stretched, and 4/1 is the only track error.
         replace(j, "NODE       203", "      NODE       203      40.0       5.3       2.0");
         replace(j, "NODE       204", "      NODE       204     -40.0       5.3       2.0");
       },
       {{track_error("4/1"), 1}, {"TRACK SPECIFICATION", 1}}, 0, 0, 1},
      {"barge tracks differing by 0.15",
       [](auto& j) { replace(j, "NODE       204", "      NODE       204    -40.15       5.0       2.0"); },
       {{track_error("2/1"), 1}, {"TRACK SPECIFICATION", 1}}, 0, 0, 1},
      {"barge tracks differing by 0.08",
       [](auto& j) { replace(j, "NODE       204", "      NODE       204    -40.08       5.0       2.0"); },
       {{"TRACK SPECIFICATION", 0}}, 0, 0, 0},
      {"a zero-length jacket track", [](auto& j) { replace(j, "JLT2", "      JLT2  103  103"); },
       {{track_error("3/4"), 1}, {"TRACK SPECIFICATION", 1}}, 0, 0, 1},
      {"coincident first nodes of the barge pair", [](auto& j) { replace(j, "BLT2", "      BLT2  201  202"); },
       {{track_error("4/1"), 1}, {track_error("5/1"), 1}, {"TRACK SPECIFICATION", 2}}, 0, 0, 2},
      {"pins out of the order of width",
       [](auto& j) {
         // The second values, 1.5 and then 2.5, are in the wrong order. Both cards are named in
         // the log, yet together they raise the error count by one.
         replace(j, "RPN1", "      RPN1       2.0       1.5      10.0");
         add(j, {"      RPN2       2.0       2.5      10.0"});
       },
       {{"RPN1 CARD IS MISSING OR HAS INCORRECT DATA", 1}, {"RPN2 CARD IS MISSING OR HAS INCORRECT DATA", 1},
        {" ERRONEOUS ROCKER ARM INPUT (RPNx CARDS)", 1}},
       0, 1, 0},
      {"limit angle 0", [](auto& j) { replace(j, "RPN1", "      RPN1       2.0       2.0       0.0"); },
       {{"ERRONEOUS ROCKER ARM INPUT", 0}}, 0, 0, 0},
      {"limit angle -2", [](auto& j) { replace(j, "RPN1", "      RPN1       2.0       2.0      -2.0"); },
       {{"RPN1 CARD IS MISSING OR HAS INCORRECT DATA", 1}}, 0, 1, 0},
      {"a CONT card in deck 7.1",
       [](auto& j) {
         // A continuation card belongs to the deck of the card before it.
         for (auto it = j.begin(); it != j.end(); ++it)
           if (it->rfind("      JLT2", 0) == 0) {
             // The loop must end right after the insertion, because insert may invalidate the
             // iterator. The new card takes over the END mark in the echo, while JLT2 is still
             // read, so no card is reported as missing.
             j.insert(it + 1, "      CONT  201  202");
             break;
           }
       },
       {{" **** ERROR - UNRECOGNISED CARD HEADER CONT ON THE CARD BELOW", 1},
        {" **** END  CONT  201  202", 1},
        {"IS MISSING", 0}},
       0, 0, 1},
      {"an eleventh rocker-arm section card",
       [&](auto& j) {
         // The ten RPnn cards fill the table without an error. The MRPA card after them is the
         // eleventh, which shows that both keywords count towards the same maximum.
         for (int k = 1; k <= 10; ++k) add(j, {rp(k)});
         add(j, {"      MRPA       1.0       1.0"});
       },
       {{" **** ERROR - MAXIMUM NUMBER OF MRPA CARDS EXCEEDED - MAXIMUM =  10 - CARD IGNORED", 1}}, 0, 1, 0},
      {"an eleventh hinge axis",
       [](auto& j) {
         for (int k = 0; k < 11; ++k) j.push_back("      AXIS      30.0  201  202  203  204");
       },
       {{" **** ERROR - MAXIMUM NUMBER OF AXIS CARDS EXCEEDED - MAXIMUM =  10 - CARD IGNORED", 1}}, 0, 1, 0},
      {"an eleventh TIME card",
       [](auto& j) {
         // The base job already has one TIME card, so the tenth card added here is the eleventh.
         // Each starts where the one before ended: 300 0, then 310 300, up to 400 390. No card has
         // a negative number of steps, and the maximum is the only rule broken.
         for (int k = 1; k <= 10; ++k)
           j.push_back("      TIME" + std::string(10 - std::to_string(300 + 10 * k).size(), ' ') +
                       std::to_string(300 + 10 * k) + std::string(10 - std::to_string(290 + 10 * k).size(), ' ') +
                       std::to_string(290 + 10 * k) + "      0.02");
       },
       {{" **** ERROR - MAXIMUM NUMBER OF TIME CARDS EXCEEDED - MAXIMUM =  10 - CARD IGNORED", 1}}, 0, 1, 0},
      {"TIME 50/120", [](auto& j) { replace(j, "TIME", "      TIME        50       120      0.02"); },
       {{" **** ERROR - NEGATIVE NUMBER OF TIME STEPS ON TIME CARD - CARD IGNORED", 1}}, 0, 1, 0},
      {"NXLC without LDOP", [](auto& j) { j.push_back("      NXLC"); },
       {{" **** INPUT DATA WARNING C9.  1/10 ****", 1},
        {"                 NXLC CARD CAN ONLY BE USED WITH THE *LDOP* OPTION - CARD IGNORED", 1},
        {" *** TIDEWRIGHT ENDED - OK ***", 1}},
       1, 0, 0},
      {"one rocker, sections at -4, 1, 5, 3",
       [&](auto& j) { add(j, {rams, raxs("      -4.0"), raxs("       1.0"), raxs("       5.0"), raxs("       3.0")}); },
       {{c9(2, 9), 1},
        {"                 DISTANCE ON SECTION CARDS MUST BE INCREASING", 1},
        {c9(2, 7), 1},
        {"                 TWO ROCKER MASS CARDS MUST BE INPUT TO DEFINE BOTH ROCKERS", 1},
        {kNote, 0}},
       0, 2, 0},
      {"a section before any rocker mass", [&](auto& j) { add(j, {raxs("      -4.0")}); },
       {{c9(2, 3), 1}, {kNote, 1}}, 0, 1, 0},
      {"a third rocker mass", [&](auto& j) { add(j, {rams, rams, rams}); },
       {{c9(2, 4), 1}, {"                 NUMBER OF ROCKER MASS CARDS EXCEEDED. MAXIMUM =   2", 1}, {c9(2, 6), 2}}, 0, 3,
       0},
      {"one rocker with one section under the trace switch",
       [&](auto& j) {
         // Goes in after the JOB, TITLE and OPTIONS lines and before the first model card.
         j.insert(j.begin() + 3, "TRACE CALCRP  0");
         // One section is fewer than the two required, which gives 2/6. Message 2/7 about the
         // second rocker, expected in the one-rocker variant with four sections, must be absent
         // here.
         add(j, {rams, raxs("      -4.0")});
       },
       {{c9(2, 6), 1},
        {"                  1 SECTION CARDS HAVE BEEN INPUT FOR ROCKER  1.AT LEAST 2 AND NOT MORE THAN 10 MUST BE INPUT",
         1},
        {c9(2, 7), 0}},
       0, 1, 0},
      {"a rocker angle without deck 7",
       [](auto& j) {
         // These are all the deck 7 cards of the base job. Without them the jacket counts as
         // separated from the barge, and the rocker angle added next is refused with 2/1.
         for (const char* k : {"BLT1", "BLT2", "JLT1", "JLT2", "RPN1", "WNCH", "FRIC"}) replace(j, k, "");
         j.push_back("      RARP       1.0");
       },
       {{c9(2, 1), 1}, {"                ROCKER POSN/VEL/ACC NOT ALLOWED WHEN JACKET IS SEPARATED", 1}}, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, so that edits do not pile up from one variant to the next.
    std::vector<std::string> job = base_job();
    c.edit(job);
    const JobRun r = run_job(dir, job);
    // Non-fatal checks, so one run shows every wrong line and count of a variant; the trace above
    // adds its name.
    for (const auto& [line, n] : c.lines) EXPECT_EQ(tw::test::count_lines_with(r.log, line), n) << line;
    EXPECT_EQ(r.nwarn, c.nwarn);
    EXPECT_EQ(r.nerr, c.nerr);
    EXPECT_EQ(r.nfatal, c.nfatal);
  }
}

/// Deck 9 of N load cases under LDOP: POS1 with x = the block number and the
/// other cards every load case must have; block SKIP_VEL1 lacks its VEL1.
void add_load_cases(std::vector<std::string>& job, int n, int skip_vel1 = 0) {
  // Replaces the whole OPTIONS line, so the options of base_job are repeated with LDOP added. The
  // job must still have its original first three lines.
  job[2] = "OPTIONS VTFF FORM LDOP END";
  for (int b = 1; b <= n; ++b) {
    // NXLC separates blocks and does not open the first one: four load cases need three of these
    // cards.
    if (b > 1) job.push_back("      NXLC");
    // The number must have one digit to keep the value within its 10 columns, so n may be at most
    // 9.
    job.push_back("      POS1       " + std::to_string(b) + ".0");
    // Blocks are numbered from 1, so the default of 0 leaves no block without its card.
    if (b != skip_vel1) job.push_back("      VEL1       0.0");
    for (const char* k : {"POS2", "VEL2", "POS3", "VEL3"}) job.push_back(std::string("      ") + k);
  }
}

// Four load cases under LDOP: the first pass counts them and checks every
// block; a later pass echoes only its own block's per-case cards and no NXLC.
TEST_F(LaunchDecks, LoadCasesAreReadOnePassEach) {
  std::vector<std::string> job = base_job();
  add_load_cases(job, 4);
  const JobRun r = run_job(dir, job);
  // The deck title is printed once in each pass, so four titles mean four passes.
  EXPECT_EQ(tw::test::count_lines_with(r.log, "     DECK  9"), 4);
  // Pass 1 echoes all four blocks with their separators, passes 2-4 their own POS1.
  EXPECT_EQ(tw::test::count_lines_with(r.log, "           NXLC"), 3);
  // Pass 1 is also the pass of load case 1, so its POS1 appears once. The others appear twice: in
  // the first pass and in their own.
  EXPECT_EQ(tw::test::count_lines_with(r.log, "           POS1      1.0000"), 1);
  for (const char* pos : {"           POS1      2.0000", "           POS1      3.0000", "           POS1      4.0000"})
    EXPECT_EQ(tw::test::count_lines_with(r.log, pos), 2) << pos;
  EXPECT_EQ(r.nwarn + r.nerr + r.nfatal, 0);
}

// A block without its VEL1: message 11 with the keyword's slot, in the first pass only.
TEST_F(LaunchDecks, ALoadCaseWithoutItsVelocityIsReported) {
  std::vector<std::string> job = base_job();
  // Block 3 of the four gets no VEL1 card, while the blocks before and after it are complete.
  add_load_cases(job, 4, 3);
  const JobRun r = run_job(dir, job);
  EXPECT_EQ(tw::test::count_lines_with(r.log, " **** INPUT DATA ERROR C9.  4/11 ****"), 1);
  EXPECT_EQ(tw::test::count_lines_with(r.log, "                *VEL1* CARD FOR LOAD CASE  3 IS MISSING"), 1);
  // With the error found in the first pass no later pass follows: one deck title instead of four.
  // The message is therefore not repeated, and the error count stays at 1.
  EXPECT_EQ(tw::test::count_lines_with(r.log, "     DECK  9"), 1);
  EXPECT_EQ(r.nerr, 1);
}

}  // namespace
