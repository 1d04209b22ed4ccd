// The program entry of tidewright.
//
// The process is given its arguments split and unquoted; they are joined back
// into the command line the user typed, the argument line is formed from it,
// the shell starts up and the main program runs once.  The process ends
// through EXITPG, status 0 after every run that returns from the main program
// (also one that ended with errors); fatal ends inside the run stop it with
// status 1 themselves.  The stop arrives at run_guarded as RunStop; anything
// else that comes out of the run is an internal error with a status of its
// own (shell_start.h).
#include <optional>
#include <string>

#include "framework/startup.h"
#include "main/mainpg.h"
#include "shell/shell_start.h"

namespace {

int g_argc = 0;
char** g_argv = nullptr;

/// The entry proper: instance, previous instance and the command line.
[[noreturn]] void run_program(tw::shell::Handle hinst, tw::shell::Handle hprev, std::optional<std::string> cmdline) {
  const std::string prog(tw::shell::PROGRAM_NAME);
  // A second instance of the program does not run.
  if (hprev) EXITPG(1);
  const std::string argline = tw::shell::form_argument_line(prog, cmdline);
  if (StartShell(hinst, prog, argline) != 0) EXITPG(1);
  MAINPG();
  EXITPG(0);
}

void program() {
  std::optional<std::string> cmdline;
  if (g_argc > 1) cmdline = tw::shell::join_command_line(g_argc, g_argv);
  run_program(tw::shell::instance_handle(), 0, cmdline);
}

}  // namespace

int main(int argc, char** argv) {
  g_argc = argc;
  g_argv = argv;
  return tw::shell::run_guarded(program);
}
