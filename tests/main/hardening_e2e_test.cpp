// What a run does with the files and the input a user owns when things go
// wrong, run by the program as a whole: one table of cases, each with the
// exit status, the message text on standard error and in the files, and the
// files the run leaves.  Nothing the user owns is lost, no failure passes for
// a good run, and no input is read unbounded or misread.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "support/run_dir.h"

namespace fs = std::filesystem;

namespace {

const std::string kTimeout = "/usr/bin/timeout";

/// A small job that ends OK with no warning: one tube that floats.
std::string good_job(const std::string& options = "OPTIONS,END", const std::string& extra = "") {
  return "JOB,LAUNCH,METRIC\nTITLE HARDENING\n" + options +
         "\nNODE,1,0.0,0.0,-10.0\nNODE,2,0.0,0.0,0.0\n" + extra +
         "STRE,TUBE,1,1,2,,1,1\nMATE,1,1000.0\nGEOM,TUBE,1,1.0,0.01\nTIME,100,0,0.10\n";
}

/// A job whose mass summary logs an endcut warning for its first tube and
/// then prints a detail line for each of 1500 tubes (far more than a pipe
/// holds), so that a print file on a FIFO nobody reads stops the run there.
std::string endcut_job() {
  // NODL keeps the model reports (thousands of lines) out of the print file.
  std::string j = "JOB,LAUNCH,METRIC\nTITLE KILLED\nOPTIONS,PPEL,NODL,END\n";
  for (int n = 1; n <= 1501; ++n) j += "NODE," + std::to_string(n) + "," + std::to_string(10 * n) + ".0,0.0,-5.0\n";
  for (int e = 1; e <= 1500; ++e)
    j += "STRE,TUBE," + std::to_string(e) + "," + std::to_string(e) + "," + std::to_string(e + 1) + ",," + "1," +
         (e == 1 ? "2" : "1") + "\n";
  j += "MATE,1,1000.0\nGEOM,TUBE,1,1.0,0.01\nGEOM,TUBE,2,1.0,0.01,0.0,25.0,20.0\nTIME,100,0,0.10\n";
  return j;
}

/// A job one of whose comment cards is a line of 100 MB without a break: a
/// hole of the file (it reads as NUL characters, text beyond column 132).
void write_long_line_job(const fs::path& p) {
  const std::string head = "JOB,LAUNCH,METRIC\nTITLE LONG LINE\n**** A COMMENT WITHOUT END" + std::string(200, ' ');
  const std::string tail = "X\n" + good_job().substr(good_job().find("OPTIONS"));
  std::ofstream out(p, std::ios::binary);
  out << head;
  out.seekp(static_cast<std::streamoff>(head.size()) + 100'000'000);
  out << tail;
}

bool is_char_device(const fs::path& p) {
  struct stat sb {};
  return ::stat(p.c_str(), &sb) == 0 && S_ISCHR(sb.st_mode);
}

struct Case {
  const char* name;
  std::function<void(const tw::test::RunDir&)> prepare;  ///< the files before the run
  std::vector<std::string> args;                          ///< besides /RUN-MODE=BATCH
  int runs;                                               ///< the same run made this many times
  int status;                                             ///< exit status; -1 killed
  std::vector<std::string> err;                           ///< lines of standard error, in order
  std::string file;                                       ///< a file of the run ...
  std::vector<std::string> lines;                         ///< ... and lines it holds, in order
  std::function<void(const tw::test::RunDir&)> left;      ///< checks of the files left
  std::string kill_after = "";  ///< kill the run once the message log holds this line
  long max_rss_mb = 0;          ///< the run's memory grows less than this over the plain job's (0: not checked)
};

/// The lines of WANT appear in GOT in their order (each as a whole line,
/// trailing blanks not counted).
::testing::AssertionResult has_in_order(const std::vector<std::string>& got, const std::vector<std::string>& want,
                                        const std::string& what) {
  std::size_t at = 0;
  auto same = [](std::string g, const std::string& w) {
    while (!g.empty() && g.back() == ' ') g.pop_back();
    return g == w;
  };
  for (const std::string& w : want) {
    while (at < got.size() && !same(got[at], w)) ++at;
    if (at == got.size()) return ::testing::AssertionFailure() << what << " lacks the line [" << w << "]";
    ++at;
  }
  return ::testing::AssertionSuccess();
}

std::vector<std::string> split_lines(const std::string& text) {
  std::vector<std::string> out;
  std::size_t b = 0;
  for (std::size_t e; (e = text.find('\n', b)) != std::string::npos; b = e + 1) out.push_back(text.substr(b, e - b));
  if (b < text.size()) out.push_back(text.substr(b));
  return out;
}

class Hardening : public ::testing::Test {
 protected:
  tw::test::RunDir dir{"harden"};
  void SetUp() override {
    if (tw::test::program_path().empty()) GTEST_SKIP() << "tidewright not built";
  }

  tw::test::RunOptions options() const {
    tw::test::RunOptions opt;
    opt.env = {{"TIDEWRIGHT_CLOCK", "20141216091011"}};
    opt.close_stdin = true;
    opt.stdout_file = "stdout.txt";
    opt.stderr_file = "stderr.txt";
    return opt;
  }

  tw::test::RunResult run(const Case& c) {
    std::vector<std::string> args = {"60", tw::test::program_path()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.push_back("/RUN-MODE=BATCH");
    if (c.kill_after.empty()) return tw::test::run_program(dir, args, options(), kTimeout);
    const tw::test::Started s = tw::test::start_program(dir, args, options(), kTimeout);
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (std::chrono::steady_clock::now() < until) {
      const auto log = dir.lines("TIDEWRIGHT.MLG");
      if (std::find(log.begin(), log.end(), c.kill_after) != log.end()) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The run is held by its full print file: it is still there to be killed.
    ::kill(s.pid, SIGKILL);
    return tw::test::wait_program(s);
  }
};

TEST_F(Hardening, FilesAndInputOfARunThatGoesWrong) {
  const std::string job = good_job();
  const bool have_full = fs::exists("/dev/full");
  const std::string long_name = std::string(52, 'd') + "/job.inp";  // 60 characters
  const std::string refused = "**** ERROR: job.inp is the input file; it is not opened for output. ****";
  const std::string full = "**** ERROR: Write failed on file /dev/full (608:NO SPACE LEFT ON DEVICE)";
  const std::string endcut_row = "       1    10.0000    25.0000    20.0000    -35.0000";
  auto write_job = [&](const std::string& name) {
    return [&, name](const tw::test::RunDir& d) { d.write(name, job); };
  };
  const std::vector<Case> cases = {
      // The print file named like the input is refused; the input stays as it
      // was, byte for byte, however often the run is made.
      {"output is the input", write_job("job.inp"), {"/INPUT=job.inp", "/OUTPUT=job.inp"}, 2, 0,
       {refused, "**** ERROR: Cannot open output file job.inp"}, "TIDEWRIGHT.MLG",
       {refused, "**** ERROR: Cannot open output file job.inp"},
       [&](const tw::test::RunDir& d) {
         EXPECT_EQ(d.text("job.inp"), job);
         EXPECT_FALSE(d.exists("job.inp.bak"));
       }},
      // A device is written in place: /dev/null stays the device.
      {"print file /dev/null", write_job("job.inp"), {"/INPUT=job", "/OUTPUT=/dev/null"}, 1, 0, {}, "TIDEWRIGHT.MLG",
       {}, [](const tw::test::RunDir& d) {
         EXPECT_TRUE(is_char_device("/dev/null"));
         EXPECT_FALSE(fs::exists("/dev/null.bak"));
         EXPECT_EQ(d.text("stderr.txt"), "");
       }},
      // The sorted-card file would be written over an input of its name.
      {"input named inp_echo.txt", write_job("inp_echo.txt"), {"/INPUT=inp_echo.txt"}, 1, 0,
       {"**** ERROR: inp_echo.txt is the input file; it is not opened for output. ****"}, "inp_echo.LOG",
       {"  ***** COULD NOT OPEN SCRATCH FILE NSD8. ISTAT=      21", " *** TIDEWRIGHT ENDED WITH ERRORS ***"},
       [&](const tw::test::RunDir& d) {
         EXPECT_EQ(d.text("inp_echo.txt"), job);
         EXPECT_FALSE(d.exists("inp_echo.txt.bak"));
       }},
      // A full disk under the print file: said on standard error and in the log.
      {"print file on a full disk", write_job("job.inp"), {"/INPUT=job", "/OUTPUT=/dev/full"}, 1, 0, {full},
       "TIDEWRIGHT.MLG", {full}, [](const tw::test::RunDir&) { EXPECT_TRUE(is_char_device("/dev/full")); }},
      // A full disk under the message log: said on standard error, counted,
      // and the print file ends with errors.
      {"message log on a full disk",
       [&](const tw::test::RunDir& d) {
         d.write("job.inp", job);
         fs::create_symlink("/dev/full", d / "TIDEWRIGHT.MLG");
       },
       {"/INPUT=job"}, 1, 0,
       {"**** ERROR: Write failed on file TIDEWRIGHT.MLG (608:NO SPACE LEFT ON DEVICE)"}, "job.LOG",
       {"  NO. OF ERRORS =     1", " *** TIDEWRIGHT ENDED WITH ERRORS ***"},
       [](const tw::test::RunDir& d) {
         EXPECT_TRUE(fs::is_symlink(d / "TIDEWRIGHT.MLG"));
         EXPECT_FALSE(d.exists("TIDEWRIGHT.MLG.bak"));
       }},
      // Only the animation is lost: the writer's message and one warning.
      {"missing VTF folder", [&](const tw::test::RunDir& d) { d.write("job.inp", good_job("OPTIONS,VTFF,END")); },
       {"/INPUT=job", "/VTFILE=nodir/anim"}, 1, 0, {"Error creating VTF file:", "nodir/anim.vtf"}, "job.LOG",
       {"  NO. OF WARNINGS =     1", "  NO. OF ERRORS =     0", " *** TIDEWRIGHT ENDED - OK ***"},
       [](const tw::test::RunDir& d) {
         EXPECT_TRUE(has_in_order(d.lines("TIDEWRIGHT.MLG"),
                                  {"**** WARNING: VTF file nodir/anim.vtf could not be created (29:FILE NOT FOUND)"},
                                  "TIDEWRIGHT.MLG"));
       }},
      // A line of 100 MB is read in bounded pieces: the long-card warning, and
      // the memory of the run stays far below the line's length.
      {"a line of 100 MB", [](const tw::test::RunDir& d) { write_long_line_job(d / "job.inp"); }, {"/INPUT=job"}, 1,
       0, {}, "job.LOG",
       {" **** WARNING - CARD     3 IS LONGER THAN 132 COLUMNS - THE REST OF IT IS IGNORED",
        "  NO. OF WARNINGS =     1", " *** TIDEWRIGHT ENDED - OK ***"},
       nullptr, "", 32},
      // A comma field of 17 characters would be read as its first 16 (2.0).
      {"a 17-character comma field",
       [](const tw::test::RunDir& d) { d.write("job.inp", good_job("OPTIONS,END", "NODE,3,2.00000000000E+01,0.0,0.0\n")); },
       {"/INPUT=job"}, 1, 0, {}, "job.LOG",
       {" **** ERROR - FAILURE IN DECODING BRACKET NUMBER  2 ON THE CARD BELOW - THIS CARD IGNORED",
        "      END  NODE,3,2.00000000000E+01,0.0,0.0", "  NO. OF FATAL ERRORS =     1", " *** TIDEWRIGHT ENDED WITH ERRORS ***"},
       nullptr},
      // So would one of an analysis deck: the time step 1.0E-01 read as 1.0.
      {"a 17-character comma field of the time deck",
       [](const tw::test::RunDir& d) {
         std::string j = good_job();
         j.replace(j.find("TIME,100,0,0.10"), 15, "TIME,100,0,1.00000000000E-01");
         d.write("job.inp", j);
       },
       {"/INPUT=job"}, 1, 0, {}, "job.LOG",
       {" **** ERROR - FAILURE IN DECODING BRACKET NUMBER  3 ON THE CARD BELOW - THIS CARD IGNORED",
        "      END  TIME,100,0,1.00000000000E-01", "  NO. OF FATAL ERRORS =     1",
        " *** TIDEWRIGHT ENDED WITH ERRORS ***"},
       nullptr},
      // A name longer than the 50 characters of INPUT is named as such.
      {"a 60-character INPUT path",
       [&](const tw::test::RunDir& d) { d.write(long_name, job); }, {"/INPUT=" + long_name}, 1, 0,
       {"**** ERROR: The input file name is longer than 50 characters. ****"}, "TIDEWRIGHT.MLG",
       {"**** ERROR: The input file name is longer than 50 characters. ****"},
       [](const tw::test::RunDir& d) {
         for (const auto& e : fs::directory_iterator(d.path()))
           EXPECT_NE(e.path().extension(), ".LOG") << e.path();
       }},
      // The other stops before the print file is open say why on the terminal too.
      {"no INPUT", [](const tw::test::RunDir&) {}, {}, 1, 0,
       {"**** ERROR: An input file must be specified. ****"}, "TIDEWRIGHT.MLG",
       {"**** ERROR: An input file must be specified. ****"}, nullptr},
      {"a missing input", [](const tw::test::RunDir&) {}, {"/INPUT=nosuch"}, 1, 0,
       {"**** ERROR: Cannot open/find input file nosuch.inp"}, "TIDEWRIGHT.MLG",
       {"**** ERROR: Cannot open/find input file nosuch.inp"}, nullptr},
      // Killed in its mass summary (its print file a FIFO nobody reads), the
      // run leaves in its log every message it wrote.
      {"a run killed after its model decks",
       [](const tw::test::RunDir& d) {
         d.write("job.inp", endcut_job());
         ASSERT_EQ(::mkfifo((d / "print.fifo").c_str(), 0600), 0);
       },
       {"/INPUT=job", "/OUTPUT=print.fifo"}, 1, -1, {}, "TIDEWRIGHT.MLG",
       {" **** WARNINGS - ENDCUT:", "      Endcut lengths exceed element length. Endcut neglected",
        " Element    Element    Endcut1    Endcut2   CutLength", endcut_row},
       nullptr, endcut_row},
  };
  // Memory is measured against a run of the plain job, so that what the
  // sanitizers add to every run does not count.
  long baseline_kb = 0;
  {
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    dir.write("job.inp", job);
    const Case plain{"plain job", nullptr, {"/INPUT=job"}, 1, 0, {}, "", {}, nullptr};
    baseline_kb = run(plain).max_rss_kb;
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (!have_full && std::string(c.name).find("full disk") != std::string::npos) continue;
    for (const auto& e : fs::directory_iterator(dir.path())) fs::remove_all(e.path());
    c.prepare(dir);
    tw::test::RunResult r;
    for (int k = 0; k < c.runs; ++k) r = run(c);
    EXPECT_EQ(r.status, c.status);
    if (!c.kill_after.empty()) {
      EXPECT_EQ(r.signal, SIGKILL);
    }
    EXPECT_TRUE(has_in_order(split_lines(dir.text("stderr.txt")), c.err, "standard error"));
    EXPECT_TRUE(has_in_order(dir.lines(c.file), c.lines, c.file)) << dir.text(c.file).substr(0, 4000);
    if (c.max_rss_mb > 0) {
      EXPECT_LT(r.max_rss_kb - baseline_kb, c.max_rss_mb * 1024);
    }
    if (c.left) c.left(dir);
  }
}

}  // namespace
