// The jacket on its barge, pass by pass: the contact check that decides how
// the barge holds the jacket, the winch pull and the skid friction, and the
// two printers of the launch events they report.
//
// Every event goes to the print file and into the launch event table of
// TIMCOM (listed by PRLSUM at the end of the run): its step (STNCOM) and a
// 132-character text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "main/messages.h"

/// The contact check of a predictor pass (nothing in the corrector, after
/// separation or under EQON): the stall, the operational rocker pin, the
/// slide-off and pitch tests, line contact, pin changes, pitching and
/// rolling on the barge, separation, and the support flags NR of the pass.
void CTNDOF();
/// The winch and the skid friction: in the predictor the winch state NWINCH
/// (stick, winch on, at the winch velocity, released) with its events, then
/// in both passes the winch force at the height of pin 1 and the friction as
/// row operations on the jacket's and the first barge's equations.  The
/// caller's two arguments of the original interface carry nothing.
void FRKSHN();

/// Launch event IEVENT (1-8; 0 or above 8 all eight in turn), printed with
/// two empty lines before it and recorded.  IARG1 is the pin (event 6) or the
/// track side (event 7); TEXT1 (4 characters) and TEXT2 (3) make the word
/// events 2 and 3 print ("SLID" "ING", "PITC" "HED"); IARG3 the pin of event
/// 2; TIME the current time (events 5 and 8).  Events 1, 3 and 5 (TRCE off)
/// are fatal, 7 and 8 warnings.  The shared page line count starts again.
void LEVMSG(int IEVENT, int IARG1, std::string_view TEXT1, std::string_view TEXT2, int IARG3, double TIME);
/// Winch event IEVENT (1-5; 0 or above 5 all five in turn), framed by two
/// empty lines and recorded; no count.
void WNCMSG(int IEVENT);

namespace tw::launch {

/// What an event printer writes and counts, and the event-table texts (132
/// characters each) it records, without writing anything.
struct EventOutput {
  tw::msg::Output out;
  std::vector<std::string> events;
};

EventOutput render_levmsg(int ievent, int iarg1, std::string_view text1, std::string_view text2, int iarg3,
                          double time);
EventOutput render_wncmsg(int ievent);

}  // namespace tw::launch
