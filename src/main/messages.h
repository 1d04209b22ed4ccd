// Run message routines by class.
//
// Each routine prints one numbered text with its class banner on the print
// unit (a few on the log unit) and raises the run count that belongs to the
// number: NWARN (WRNCOM), NERR or NFATAL (UNITCOM).  The count is fixed by the
// number, never by the caller.  The input-format messages 1-5 and 25 and the
// restart messages 1 and 4 stop the run at once (status 0, no end summary).
//
// All values arrive as 32-bit integers; a four-character card keyword arrives
// as the integer holding its four characters (see tw::word_of in
// main/utilities.h); an eight-character name arrives in two such words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Input data format messages 1-25 (log unit for 1-5 and 25, which stop; else print unit).
/// A number outside 1-25 is taken as 1.
void MSGIDF(int num, int i1, int i2, int i3);
/// Input data messages 1-42 on the print unit.  A number outside 1-42 is taken as 1.
void MSGIND(int num, int i1, int i2);
/// Analysis and logic messages 1-16 on the print unit; 2-5 also on the trace unit when I3 > 0.
/// NUM 0 (or below) or above 16 lists every message with the values given.
void MSGSYA(int num, int i1, int i2, int i3, double r1);
/// Restart-file messages on the log unit.  1 (and any number but 2-5): the file is of
/// another version, the run stops; 2: units differ (NERR); 3: no text (NERR); 4: record
/// IDUM1 is missing or damaged, the run stops; 5: record IDUM1 could not be written, IDUM2
/// the I/O status (NERR).  IDUM3 and IDUM4 are not used.  FILVER, THSVER, JOBNAM: 8
/// characters; DATE 11; TIME 8; TITLE 80.
void MSGRST(int imod, int num, int idum1, int idum2, int idum3, int idum4, std::string_view filver,
            std::string_view thsver, std::string_view jobnam, std::string_view date, std::string_view time,
            std::string_view title);
/// Modelling messages 1-17 on the print unit; IMOD 0 blank, 1 "L", 2 "F", 3 "P" in the banner.
/// NUM 0 (or below) or above 17 lists every message.
void MSGMOD(int imod, int num, int i1, int i2, int i3, double r1);
/// Autosegmentation and member-load messages 1-3 (all NERR); ISUB is the sub-deck number.
/// NUM outside 1-3 lists every message.
void MSGASG(int isub, int num, int i1);
/// Deck-5 and load-projection messages 1-17; ISUB is the sub-deck or structure number.
/// CARD is the offending card that message 2 prints above its banner (80 columns).
/// NUM outside 1-17 lists every message.
void MSGEL5(int isub, int num, int i1, int i2, int i3, double r1, std::string_view card = {});

namespace tw::msg {

/// Where a message line goes.
enum class Dest { Print, Log, Trace };

/// Which run count a message raises.
enum class Count { None, Warn, Err, Fatal };

/// The lines one message call writes, the counts it raises and whether it stops the run.
struct Output {
  struct Block {
    Dest dest;
    std::vector<std::string> lines;
  };
  std::vector<Block> blocks;
  int nwarn = 0;
  int nerr = 0;
  int nfatal = 0;
  bool stop = false;
};

// The routines above are render + emit; tests and callers that need the text
// without writing it use the render functions.
Output render_msgidf(int num, int i1, int i2, int i3);
Output render_msgind(int num, int i1, int i2);
Output render_msgsya(int num, int i1, int i2, int i3, double r1);
Output render_msgrst(int num, std::string_view filver, std::string_view thsver, std::string_view jobnam,
                     std::string_view date, std::string_view time, std::string_view title, int irec = 0,
                     int ios = 0);
Output render_msgmod(int imod, int num, int i1, int i2, int i3, double r1);
Output render_msgasg(int isub, int num, int i1);
Output render_msgel5(int isub, int num, int i1, int i2, int i3, double r1, std::string_view card);

/// Writes OUT to its units, raises the counts and stops the run when OUT says so.
void emit(const Output& out);

}  // namespace tw::msg
