// Start-up banner, dates and times, host texts and the tagged line store.
//
// Every date and time of a run (banner, DATE records, page headers) comes
// from tw::clock_now(), which tests and golden runs can fix.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tw {

/// A calendar date and time of day.
struct ClockTime {
  int year = 2000;   ///< four digits
  int month = 1;     ///< 1-12
  int day = 1;       ///< 1-31
  int hour = 0;      ///< 0-23
  int minute = 0;
  int second = 0;
};

/// The current local date and time; the fixed time when one is set.  A run
/// started with the environment variable TIDEWRIGHT_CLOCK=YYYYMMDDhhmmss uses
/// that time throughout (golden runs compare their logs exactly).
ClockTime clock_now();
/// Fixes the clock at T for every later date and time text.
void set_clock(const ClockTime& t);
/// Back to the system clock (or the environment's fixed time).
void clear_clock();

}  // namespace tw

/// Writes the banner on IUNIT (through WRLOGL when IUNIT is the framework log
/// unit).  STYLE "NONE" writes nothing; "SHORT", "SHORT/SMALL", "NARROW",
/// "NARROW/SMALL", "LONG", "WIDE" choose page break and geometry; any other
/// style is "LONG" in batch mode and "SHORT" otherwise.
void BANNER(int iunit, std::string_view prog, std::string_view title, std::string_view versn, std::string_view impupd,
            std::string_view notes, std::string_view rdate, std::string_view style);
/// TEXT in 7-row block letters drawn with CH; ROWS must hold 7 texts (each
/// keeps its size); NCOL is the width used.
void BLKLET(std::string_view text, char ch, std::vector<std::string>& rows, int& ncol);

/// The current date as YYYYMMDD.
void DATTIM(std::string& text);
/// The current date as DD-MON-YYYY.
void DATTXT(std::string& text);
/// The current time as hh:mm:ss.
void TIMTXT(std::string& text);
/// YYMMDD -> DD-MON-YY, YYYYMMDD -> DD-MON-YYYY and back, decided by the
/// length of DIGITS' first word; TEXT too short (or a date that does not
/// convert) leaves TEXT unchanged.
void MONDAT(std::string_view digits, std::string& text);

/// The tagged line store (120 lines of 132 characters under 8-character
/// tags).  OPTION "APPEND" adds TEXTS(1..NT) under TAG; "GET" copies the
/// texts of TAG (all for a blank TAG) into TEXTS, NGOT holding the capacity
/// on entry and the count on return; "PRINT" writes them to the framework log
/// unit; "CLEAR" removes them.  ISTAT -1 when lines were dropped or did not
/// fit, else 0.
void TAGLIN(std::string_view option, std::string_view tag, std::vector<std::string>& texts, int nt, int& ngot,
            int& istat);
/// Writes TEXT as one record on the framework log unit when IFLAG is 0.
void WRLOGL(int iflag, std::string_view text);

/// User name, account and batch flag (1 in batch mode).
void GTUSID(std::string& user, std::string& account, int& ibatch);
/// Installation text (first "INSTALLATION" value and the computer name),
/// processor and operating-system texts, host id and the letter-case flag.
void HOSTID(std::string& instal, std::string& cputxt, std::string& ostxt, int& ihost, int& iupper);
void GTCOMP(std::string& text);
void GTCPUT(std::string& text);
void GTOSVR(std::string& text);
void GTADPT(int& ihost);
/// True when the configuration's "LETTER-CASE" value is "UPPER".
bool GTLCAS();
void GTENVV(std::string_view name, std::string& value);
void GTUSER(std::string& text);
void GTACCT(std::string& text);
