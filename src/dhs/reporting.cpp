// Library print, error report, walkback and message log.
//
// Every line of the library goes to the print unit IW of DHSCOM.  In a run
// that unit (69) is opened by nobody, and the unit layer refuses writes to a
// closed unit, so a line goes to the run's print file NPRT whenever IW is not
// open: a warning or error of the library is never lost.
#include <algorithm>
#include <cstring>

#include "common/unitcom.h"
#include "dhs/dhpcom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "framework/banner.h"
#include "framework/file_open.h"
#include "framework/startup.h"
#include "framework/text.h"
#include "framework/units.h"
#include "shell/host.h"

namespace tw::dhs {

int print_unit() { return units::is_open(DHSCOM.IW) ? DHSCOM.IW : UNITCOM.NPRT; }

void put_line(std::string_view line) { units::write_line(print_unit(), line); }

void put(std::string_view format, std::initializer_list<tw::fmt::Arg> args) {
  tw::fmt::print(print_unit(), format, args);
}

void error_header(std::string_view routine) {
  put("(//)");
  put_line(" *** ERROR RETURN FROM " + std::string(routine) + " ***");
  put_line("");
}

void flag_line(std::string_view label, int code, int width, std::string_view tail) {
  put_line(tw::fmt::line("(5X,A,I" + std::to_string(width) + ")", {label, code}) + std::string(tail));
}

void error_return(std::string_view routine, int code, int width) {
  error_header(routine);
  flag_line("ERROR FLAG =", code, width);
}

void warning_header(std::string_view routine) { put_line(" *** WARNING FROM " + std::string(routine) + " ***"); }

void trace_line(std::string_view word, std::string_view routine, std::string_view args) {
  std::string line = "     " + std::string(word) + " " + std::string(routine);
  if (!args.empty()) line += " : " + std::string(args);
  put_line("");
  put_line(line);
}

void MessageBuffer::set(std::string_view text, int col) {
  text_.assign(MSG_LEN, ' ');
  const std::size_t at = static_cast<std::size_t>(std::clamp(col, 1, MSG_LEN) - 1);
  text_.replace(at, std::min(text.size(), text_.size() - at), text.substr(0, text_.size() - at));
}

void MessageBuffer::mark() { text_.replace(0, 5, " *** "); }

void MessageBuffer::log(int n) const {
  CMSG00(n > 0 ? std::string_view(text_).substr(0, static_cast<std::size_t>(n)) : std::string_view(text_));
}

void MessageBuffer::print(int n) { PRNT00(text_, n > 0 ? n : MSG_LEN); }

void set_errno_text(MessageBuffer& buf, int ierrno) {
  std::string text(MSG_LEN - 5, ' ');
  GetErrnoText(ierrno, text);
  buf.set(std::string_view(text).substr(0, text.find('\0')), 6);
}

}  // namespace tw::dhs

namespace {

using tw::dhs::put;
using tw::dhs::put_line;

constexpr const char* LOG_NAME = "TAVREK.MLG";

/// Two empty lines and the warning of a message log that could not be opened
/// or closed, then the walkback.
void log_warning(std::string_view what) {
  put("(/)");
  put_line(std::string(" *** WARNING ***  \"CMSG00\" WAS NOT ABLE TO ") + std::string(what) + " THE MESSAGE FILE \"" +
           LOG_NAME + "\".");
  WALK00();
}

/// Appends LINE to "TAVREK.MLG" on the message-log unit: the file is opened
/// at its end (created when it does not exist), written and closed again, so
/// that it is complete after every message.  False when it could not be done.
bool append_to_log(std::string_view line) {
  const int unit = DHPCOM.LOGUNI;
  int ios = 0;
  // A unit already bound to another file is not taken over.
  if (tw::units::is_open(unit)) {
    ios = tw::units::IOS_UNIT_OPEN;
  } else {
    OPNFIL(unit, "", LOG_NAME, "", "APPEND", "FORMATTED", ios);
    if (ios == tw::units::IOS_FILE_NOT_FOUND) OPNFIL(unit, "", LOG_NAME, "", "NEW", "FORMATTED", ios);
  }
  if (ios != 0) {
    log_warning("OPEN");
    return false;
  }
  int wst = tw::units::write_line(unit, line);
  int cst = 0;
  CLSFIL(unit, cst);
  if (wst != 0 || cst != 0) {
    log_warning("CLOSE");
    return false;
  }
  return true;
}

}  // namespace

void PRNT00(std::string& line, int l) {
  if (l > 132) {
    put("(//)");
    put_line(" ** WARNING ** From print routine. ");
    put("(A,I4,A,I4)", {" Next line has ", l, " characters - truncated to", 132});
  }
  const std::size_t n = l > 0 ? std::min<std::size_t>(static_cast<std::size_t>(std::min(l, 131)), line.size()) : 0;
  put_line(std::string_view(line).substr(0, n));
  line.assign(line.size(), ' ');
}

void WALK00() { WALKBK(); }

void CMSG00(std::string_view text) {
  if (DHPCOM.LOGUNI == 0) {
    put_line(" ROUTINE CMSG00 CALLED:");
    put_line(" " + std::string(text));
    return;
  }
  const tw::ClockTime t = tw::clock_now();
  const std::string line = tw::fmt::line("(1X,A,' DATE',I3,'/',I2.2,'-',I4,' TIME',I3,':',I2.2,':',I2.2)",
                                         {text, t.day, t.month, t.year, t.hour, t.minute, t.second});
  if (append_to_log(line)) put_line(line);
}

void CMSG00(int n, const int32_t* words) {
  // The words are text four characters each, copied as they lie in memory.
  std::string line(120, ' ');
  const int nw = std::clamp((n + 3) / 4, 0, 15);
  if (nw > 0) std::memcpy(line.data(), words, static_cast<std::size_t>(nw) * 4);
  CMSG00(line);
}

void MSGA00(std::string_view line) {
  const std::string text = tw::padded(line, 120);
  const std::string printed = " " + text;
  put_line(printed);
  if (DHPCOM.LOGUNI == 0) {
    put_line(" ROUTINE MSGA00 CALLED:");
    return;
  }
  append_to_log(printed);
}

int MSGW00() {
  put_line(" DUMMY ROUTINE MSGW00 CALLED:");
  return 0;
}
