// The numbered analysis messages of the float analysis, the member-flooding
// routines and the crane and hard-point routines.
//
// Each message prints its fixed text with its values on the print unit and
// raises the warning count, the fatal-error count or neither; the sea-bed
// messages 14, 23 and 24 also enter the launch event table that PRLSUM lists.
// The callers add 2 (the hard-point comments 23 and 24: 3) to the page line
// count of the iteration print after a message.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "main/messages.h"

/// Analysis message ICODE (1..25) with its values; 0 or above 25 (or below 1)
/// prints all 25 in turn, each with its own count and event.  IDUM is not
/// used.  IVAL3 is the caller's trace level for messages 3, 6, 7, 11 and 12
/// (a positive level copies the message to the trace file), the valve kind of
/// message 18 (1 flood valve, 2 vent valve, else nothing printed) and the
/// structure number of message 22.  Names arrive packed in IVAL1 and IVAL2:
/// the five-character member name of messages 18-20 as four characters and
/// one, the eight-character freedom name of message 22 as two words of four.
void ANLMSG(int IDUM, int ICODE, int IVAL1, int IVAL2, int IVAL3, double RVAL);

/// The same with the member name (18-20, five characters) or the freedom name
/// (22, eight characters) given as a text in place of IVAL1 and IVAL2.
void ANLMSG(int IDUM, int ICODE, std::string_view NAME, int IVAL3, double RVAL);

namespace tw::anl {

/// The values of one call, a name either packed or as text.
struct Values {
  int ival1 = 0, ival2 = 0, ival3 = 0;
  double rval = 0.0;
  bool name_given = false;  ///< NAME holds the name; else IVAL1 and IVAL2 do
  std::string name;
};

/// What a call prints and counts, and the event lines (132 characters each)
/// it enters in the launch event table, without writing anything.
struct Rendered {
  tw::msg::Output out;
  std::vector<std::string> events;
};

Rendered render_anlmsg(int icode, const Values& v);

}  // namespace tw::anl
