// The numbered message printers of decks 12, 14 and 15 and of the FLOAT
// decks 8 and 10, and the header message printer that deck 14 shares with
// the FLOAT decks.
//
// Each prints its numbered text on the print unit and raises the count that
// belongs to the number; nothing stops the reading.  The render functions give
// the lines and counts without writing them.
#pragma once

#include <string_view>

#include "main/messages.h"

/// Deck 12's warnings: 1 the 70 print nodes exceeded, 2 parameter IPAR
/// invalid.  NUM 0 or outside 1-2 prints both; IS is not read.
void MSGC12(int is, int num, int ipar);
/// Deck 14's messages 1-13 under the banner "C14." ISUB "/" NUM; IVAL also
/// selects the marker column of messages 1 and 3; RVAL fills message 13.
/// NUM 0 or above 13 prints all thirteen.
void MSGC14(int isub, int num, int ival, int ival2, int idum, double rval);
/// Deck 15's messages 1-14 with the structure number ISTR where the text has
/// one.  NUM 0, below 0 or above 14 prints all fourteen.
void MSGC15(int istr, int num, int i3, int i4, int i5, double r);
/// Header messages (all fatal): 1 an invalid deck header WORD where EXPECT or
/// "NONE" was expected, 2 an unrecognised card keyword WORD.  NUM 0 or above
/// 2 prints both.
void MSGHDR(int icls, int num, std::string_view word, std::string_view expect, int idum1 = 0, int idum2 = 0);
/// FLOAT deck 8's errors under the banner "C8F " ISUB "/" NUM: 1 a structure
/// that does not exist (with the marker under the structure field), 2 a zero
/// or negative movement error.  NUM 0 or above 2 prints both; I3-I5 and R are
/// not read.
void CHITLM(int isub, int num, int i3 = 0, int i4 = 0, int i5 = 0, double r = 0.0);
/// FLOAT deck 10's messages: 1-4 a terminal number below the initial one
/// (crane-hook sequences, flooding sequences, increments of STRX/STRY, of
/// OBTZ/OBRX/OBRY; errors), 5 too many increments with the maximum IVAL and
/// 6 analyses given for a linear stiffness check (fatal).  NUM 0 or above 6
/// prints all six; IDUM, I4, I5 and R are not read.
void CHADEF(int idum, int num, int ival = 0, int i4 = 0, int i5 = 0, double r = 0.0);

namespace tw::msg {
Output render_msgc12(int num, int ipar);
Output render_msgc14(int isub, int num, int ival, int ival2, double rval);
Output render_msgc15(int istr, int num);
Output render_msghdr(int icls, int num, std::string_view word, std::string_view expect);
Output render_chitlm(int isub, int num);
Output render_chadef(int num, int ival);
}  // namespace tw::msg
