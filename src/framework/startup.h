// Framework start-up, units and the end of the process.
//
// The main program stores the framework units (input 62, log 63) with
// FWUNIT, then calls FWSTRT once: program name, site configuration, the
// message log "<PROG>.MLG" (an earlier log kept as ".bak"), the optional
// framework input file named by the setting "INPNAME", the banner and the
// installation name.  A log or input file that cannot be opened ends the run
// with status 1.  The log writes every record through to its file at once,
// so that a run killed mid-way keeps every message written so far.
#pragma once

#include <string>
#include <string_view>

/// MODE 1 stores INUNIT and LOGUNIT, MODE 2 fetches them; other modes do
/// nothing.  Until stored the units are 5 and 6.
void FWUNIT(int mode, int& inunit, int& logunit);
/// OPTION beginning with "P" stores NAME (20 characters, unless blank); any
/// other returns the stored name in NAME.
void PRGNAM(std::string_view option, std::string& name);
void PRGNAM(std::string_view option, std::string_view name);
/// The framework start-up; ISTAT is always -1 on return.
void FWSTRT(std::string_view prog, std::string_view title, std::string_view versn, std::string_view id1,
            std::string_view id2, std::string_view rdate, std::string_view style, int& istat);
/// Opens the message log on LOGUNIT (setting "OUTNAME": blank PROG.MLG,
/// "NOOPEN" nothing, else that file unless it exists).
void OPNMLG(std::string_view prog, int logunit);
/// Opens the framework input file named by the setting "INPNAME" on INUNIT.
void OPNINM(std::string_view prog, int inunit);
/// True when the run was started with RUN-MODE=BATCH (any case); decided at
/// the first call.
bool ISBTCH();
/// Ends the process with exit status ISTAT (every unit closed first).
[[noreturn]] void EXITPG(int istat);
/// The walkback lines of a fatal exit, on the framework log unit.
void WALKBK();
/// The wind-up hook of a fatal exit: its line on the framework log unit.
void WINDUP();

namespace tw {

/// The fatal exit of the framework: wind-up line, walkback, status 1.
[[noreturn]] void fatal_exit();

}  // namespace tw
