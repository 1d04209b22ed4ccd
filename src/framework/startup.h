// Framework start-up, units and the end of the process.
#pragma once

#include <string>
#include <string_view>

/// MODE 1 stores INUNIT and LOGUNIT, MODE 2 fetches them; other modes do nothing.
void FWUNIT(int mode, int& inunit, int& logunit);
/// OPTION beginning with "P" stores NAME (unless blank); any other returns the stored name in NAME.
void PRGNAM(std::string_view option, std::string& name);
void FWSTRT(std::string_view prog, std::string_view title, std::string_view versn, std::string_view id1,
            std::string_view id2, std::string_view rdate, std::string_view style, int& istat);
bool ISBTCH();
/// Ends the process with exit status ISTAT (every unit closed first).
[[noreturn]] void EXITPG(int istat);
void WALKBK();
