/*
 * Gives file-based tests their files, child programs and temporary folders. A child run has two
 * halves: spawn forks and executes, handing back a pid and perhaps the read end of a pipe, and
 * finish drains that pipe and reaps the child. run_program joins both halves in one call, while
 * start_program and wait_program split them around whatever the test does meanwhile. RunDir owns
 * the folder such runs can work in, and its destructor restores the working folder before
 * deleting.
 */
#include "support/run_dir.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

extern char** environ;

namespace tw::test {

std::vector<std::string> read_lines(const fs::path& p) {
  std::vector<std::string> out;
  std::ifstream in(p, std::ios::binary);
  // A last line without '\n' still counts and a final '\n' adds no empty line: "a\nb" and "a\nb\n"
  // both give two lines.
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

std::string read_text(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void write_file(const fs::path& p, std::string_view text) {
  if (p.has_parent_path()) fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary);
  out << text;
}

void write_lines(const fs::path& p, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& l : lines) text += l + '\n';
  write_file(p, text);
}

int count_lines_with(const std::vector<std::string>& lines, std::string_view text) {
  int n = 0;
  for (const std::string& l : lines)
    if (l.find(text) != std::string::npos) ++n;
  return n;
}

std::size_t find_line(const std::vector<std::string>& lines, std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < lines.size(); ++i)
    if (lines[i].find(text) != std::string::npos) return i;
  return std::string::npos;
}

std::vector<double> numbers_after(const std::vector<std::string>& lines, std::string_view label) {
  for (const std::string& l : lines) {
    const auto p = l.find(label);
    if (p == std::string::npos) continue;
    // With label "CG", the line "CG = X 1.5 Y 2 m 7" gives {1.5, 2}: reading stops at the first
    // word that is no number.
    std::string rest = l.substr(p + label.size());
    for (char& c : rest)
      if (c == '=' || c == 'X' || c == 'Y' || c == 'Z') c = ' ';
    std::istringstream is(rest);
    std::vector<double> v;
    for (double x; is >> x;) v.push_back(x);
    return v;
  }
  return {};
}

std::vector<std::string> last_lines(const std::vector<std::string>& lines, std::size_t n) {
  if (lines.size() <= n) return lines;
  return {lines.end() - static_cast<std::ptrdiff_t>(n), lines.end()};
}

::testing::AssertionResult same_lines(const std::vector<std::string>& got, const std::vector<std::string>& want,
                                      std::string_view what) {
  const std::size_t n = std::max(got.size(), want.size());
  for (std::size_t i = 0; i < n; ++i) {
    const std::string g = i < got.size() ? got[i] : "<missing>";
    const std::string w = i < want.size() ? want[i] : "<missing>";
    if (g != w)
      return ::testing::AssertionFailure() << what << " differs first at line " << i + 1 << " (" << got.size()
                                           << " lines got, " << want.size() << " wanted)\n  got:  [" << g
                                           << "]\n  want: [" << w << "]";
  }
  return ::testing::AssertionSuccess();
}

const std::string& program_path() {
  static const std::string exe = TW_EXE;
  return exe;
}

std::vector<std::string> split_args(std::string_view args) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < args.size()) {
    while (i < args.size() && (args[i] == ' ' || args[i] == '\t')) ++i;
    std::size_t j = i;
    while (j < args.size() && args[j] != ' ' && args[j] != '\t') ++j;
    // Trailing blanks leave j equal to i, so they add no empty argument.
    if (j > i) out.emplace_back(args.substr(i, j - i));
    i = j;
  }
  return out;
}

namespace {

// In the child: makes FD refer to PATH opened with FLAGS; false on failure.
bool redirect(int fd, const char* path, int flags) {
  const int f = ::open(path, flags, 0644);
  if (f < 0) return false;
  const bool ok = ::dup2(f, fd) >= 0;
  ::close(f);
  return ok;
}

}  // namespace

namespace {

/// A child started with everything it needs made before the fork (after it
/// only async-signal-safe calls are made); its standard output on a pipe
/// (OUT_FD) when the options keep it.
struct Spawned {
  pid_t pid = -1;
  int out_fd = -1;
};

Spawned spawn(const fs::path& dir, const std::vector<std::string>& args, const RunOptions& opt,
              const std::string& program) {
  Spawned sp;
  const fs::path cwd = opt.cwd.empty() ? dir : dir / opt.cwd;
  const bool capture = opt.stdout_file.empty();
  std::vector<std::string> env_text;
  for (char** e = environ; *e; ++e) {
    const std::string_view entry(*e);
    // The '=' test compares whole names: setting PATH drops "PATH=/bin" but keeps "PATHS=1". An
    // entry left in would give the child two values for one name.
    const bool replaced = std::any_of(opt.env.begin(), opt.env.end(), [&](const auto& v) {
      return entry.size() > v.first.size() && entry.substr(0, v.first.size()) == v.first &&
             entry[v.first.size()] == '=';
    });
    if (!replaced) env_text.emplace_back(entry);
  }
  for (const auto& [name, value] : opt.env) env_text.push_back(name + "=" + value);
  std::vector<char*> envp;
  // These pointers lead into the strings of env_text, which must not grow from here on, as growth
  // can move them.
  for (std::string& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const std::string out_path = (dir / opt.stdout_file).string();
  const std::string err_path = opt.stderr_file.empty() ? std::string("/dev/null") : (dir / opt.stderr_file).string();
  const std::string cwd_text = cwd.string();

  int pipe_fd[2] = {-1, -1};
  if (capture && ::pipe(pipe_fd) != 0) return sp;
  std::fflush(nullptr);
  const pid_t pid = ::fork();
  if (pid < 0) {
    if (capture) {
      ::close(pipe_fd[0]);
      ::close(pipe_fd[1]);
    }
    return sp;
  }
  if (pid == 0) {
    const int wr = O_WRONLY | O_CREAT | O_TRUNC;
    // Each step runs only if those before it worked; a failed step, or execve returning at all,
    // ends in exit status 127. _exit skips the exit handlers and stdio buffers copied from the
    // test process.
    bool ok = ::chdir(cwd_text.c_str()) == 0;
    if (opt.close_stdin) ok = ok && redirect(0, "/dev/null", O_RDONLY);
    if (capture) {
      ::close(pipe_fd[0]);
      ok = ok && ::dup2(pipe_fd[1], 1) >= 0;
      ::close(pipe_fd[1]);
    } else {
      ok = ok && redirect(1, out_path.c_str(), wr);
    }
    ok = ok && redirect(2, err_path.c_str(), wr);
    // execve does no PATH search, and a relative program path counts from the folder entered
    // above.
    if (ok) ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  sp.pid = pid;
  // The parent drops its write end; while it stayed open, the read in finish would never see the
  // end of the output.
  if (capture) {
    ::close(pipe_fd[1]);
    sp.out_fd = pipe_fd[0];
  }
  return sp;
}

/// Reads the child's standard output to its end (when kept) and waits for it.
RunResult finish(const Spawned& sp) {
  RunResult r;
  if (sp.pid < 0) return r;
  if (sp.out_fd >= 0) {
    char buf[4096];
    // Reading comes before waiting: a child that fills the pipe blocks until it is read, so
    // waiting first could hang both.
    for (;;) {
      const ssize_t n = ::read(sp.out_fd, buf, sizeof buf);
      if (n > 0) {
        r.out.append(buf, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        break;
      }
    }
    ::close(sp.out_fd);
  }
  int w = 0;
  struct rusage ru {};
  while (::wait4(sp.pid, &w, 0, &ru) < 0)
    if (errno != EINTR) return r;
  // A child killed by signal 9 gives status -1 and signal 9; one that calls exit(3) gives status 3
  // and signal 0.
  r.status = WIFEXITED(w) ? WEXITSTATUS(w) : -1;
  r.signal = WIFSIGNALED(w) ? WTERMSIG(w) : 0;
  r.max_rss_kb = ru.ru_maxrss;
  return r;
}

}  // namespace

RunResult run_program(const fs::path& dir, const std::vector<std::string>& args, const RunOptions& opt,
                      const std::string& program) {
  return finish(spawn(dir, args, opt, program));
}

Started start_program(const fs::path& dir, const std::vector<std::string>& args, RunOptions opt,
                      const std::string& program) {
  // Started carries only a pid, so a pipe's read end would be lost here; naming a file makes spawn
  // skip the pipe.
  if (opt.stdout_file.empty()) opt.stdout_file = "stdout.txt";
  return Started{static_cast<int>(spawn(dir, args, opt, program).pid)};
}

// The -1 stands for no pipe, so finish goes straight to waiting and out stays empty.
RunResult wait_program(const Started& started) { return finish(Spawned{started.pid, -1}); }

namespace {

std::string folder_name(std::string_view prefix, std::string_view tag) {
  // Prefix "io", pid 812, test "Reads/0" and tag "b c" give "tw_io_812_Reads_0_b_c".
  std::string name = "tw_" + std::string(prefix) + "_" + std::to_string(::getpid());
  if (const ::testing::TestInfo* t = ::testing::UnitTest::GetInstance()->current_test_info())
    name += std::string("_") + t->name();
  if (!tag.empty()) name += "_" + std::string(tag);
  // Parameterised tests have '/' in their names.
  for (char& c : name)
    if (c == '/' || c == ' ') c = '_';
  return name;
}

}  // namespace

RunDir::RunDir(std::string_view prefix, std::string_view tag, bool enter)
    : path_(fs::temp_directory_path() / folder_name(prefix, tag)) {
  // A folder of this name can be left from an earlier process with the same id, for instance one
  // kept by TW_KEEP.
  fs::remove_all(path_);
  fs::create_directories(path_);
  if (enter) {
    // A non-empty back_ also tells the destructor that there is a folder to return to.
    back_ = fs::current_path();
    fs::current_path(path_);
  }
}

RunDir::RunDir(RunDir&& other) noexcept : path_(std::move(other.path_)), back_(std::move(other.back_)) {
  // A moved-from path has an unspecified value; emptying both keeps the other object's destructor
  // from deleting the folder or changing the working folder.
  other.path_.clear();
  other.back_.clear();
}

RunDir::~RunDir() {
  // The error_code overloads report failure without throwing, since an exception leaving this
  // destructor would end the process.
  std::error_code ec;
  if (!back_.empty()) fs::current_path(back_, ec);
  if (!path_.empty() && !std::getenv("TW_KEEP")) fs::remove_all(path_, ec);
}

}  // namespace tw::test
