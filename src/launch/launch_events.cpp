// The printers of the launch events: the contact events of CTNDOF (LEVMSG)
// and the winch events of FRKSHN (WNCMSG).  Each event is one row: the
// Fortran format of its printed line with the values that fill it, the count
// it raises, and its event-table text, a fixed head with at most one
// five-character field and a tail.
#include <string>
#include <vector>

#include "common/stncom.h"
#include "common/timcom.h"
#include "decks/options.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "launch/contact.h"
#include "main/headers.h"

namespace tw::launch {
namespace {

using tw::msg::Count;
using tw::msg::Dest;

/// A value that fills a field of a printed line.
enum class Field { TEXT1, TEXT2, IARG1, IARG3, TIME };

/// The five-character field of an event-table text.
enum class Tail { None, Arg1, Time };

/// The 5-character texts of the values, as INTTXT ("Left", width 4) and
/// DBLTXT ("Left", "(F5.2)") write them; the event texts of 6, 7 and 8 use them.
struct ValueTexts {
  std::string arg1 = std::string(5, ' ');
  std::string time = std::string(5, ' ');
};

struct Values {
  int iarg1 = 0, iarg3 = 0;
  std::string text1, text2;  ///< 4 and 3 characters
  double time = 0.0;
  ValueTexts texts;
};

struct Row {
  int event;
  Count count;
  std::string_view fmt;
  std::vector<Field> fields;
  std::string_view head;  ///< the event-table text, or its part before the field
  Tail tail = Tail::None;
  std::string_view after = {};  ///< the event-table text after the field
  bool blanks_after = false;    ///< two empty lines follow the printed line
};

// Event 5 has two forms: TRCE 0 (the first) and TRCE 1 (the second).
const std::vector<Row>& contact_events() {
  static const std::vector<Row> t = {
      {1, Count::Fatal,
       "(' **** JACKET HAS STOPPED / JACKET IS MOVING BACKWARDS',' / WINCH FORCE IS TOO SMALL TO OVERCOME "
       "FRICTION',' - PROGRAM HALTED ****')",
       {},
       "JACKET EITHER STOPPED/MOVED BACKWARDS/    WINCH FORCE TOO SMALL TO OVERCOME FRICTION. PROGRAM HALTED"},
      {2, Count::None, "(' **** JACKET HAS SEPARATED FROM THE BARGE BY ',A4,A3,' OFF ROCKER PIN ',I2,' ****')",
       {Field::TEXT1, Field::TEXT2, Field::IARG3}, "SEPARATION: JACKET SLIDES/LIFTS OFF ROCKER ", Tail::None, {},
       true},
      {3, Count::Fatal, "(' **** JACKET HAS ',A4,A3,' BACK ONTO THE BARGE DECK -',' PROGRAM HALTED ****')",
       {Field::TEXT1, Field::TEXT2}, "JACKET ... BACK ON TO BARGE DECK. PROGRAM HALTED"},
      {4, Count::None, "(' **** JACKET IS PITCHING RELATIVE TO THE BARGE ****')", {},
       "JACKET PITCHES RELATIVE TO BARGE"},
      {5, Count::Fatal,
       "(' **** JACKET IS LIFTING FROM THE ROCKER PIN WHILST STILL MAINTAINING CONTACT WITH THE BARGE',' - "
       "PROGRAM HALTED ****')",
       {},
       "JACKET LIFTS FROM THE ROCKER PIN WHILST STILL MAINTAINING CONTACT WITH THE BARGE - PROGRAM HALTED"},
      {5, Count::None,
       "(' **** JACKET IS LIFTING FROM THE ROCKER TRACKS AND ONLY HAS LINE CONTACT WITH THE BARGE AT ',F8.2,"
       "' SECS ****')",
       {Field::TIME}, "JACKET LIFTS FROM THE ROCKER TRACKS AND ONLY HAS LINE CONTACT WITH THE BARGE"},
      {6, Count::None, "(' **** ROCKER PIN ',I2,' HAS COME INTO OPERATION ****')", {Field::IARG1}, "ROCKER PIN ",
       Tail::Arg1, "CAME INTO OPERATION"},
      {7, Count::Warn, "(' **** WARNING **** JACKET IS ROLLING FROM BARGE TRACK',I3)", {Field::IARG1},
       " **** WARNING **** JACKET STARTS ROLLING FROM BARGE TRACK ", Tail::Arg1},
      {8, Count::Warn,
       "(' **** WARNING **** JACKET IS ABOUT TO PITCH ON THE ROCKER ARM AND ONLY HAVE LINE CONTACT WITH THE "
       "ROCKER AT ',F8.2,' SECS ****')",
       {Field::TIME}, "**** WARNING **** JACKET IS ABOUT TO PITCH ON THE ROCKER AND ONLY HAVE LINE CONTACT AT",
       Tail::Time, "SECS ****"},
  };
  return t;
}

const std::vector<Row>& winch_events() {
  static const std::vector<Row> t = {
      {1, Count::None, "(' **** JACKET HAS OVERCOME STATIC FRICTION AND IS MOVING MOVING FORWARD ****')", {},
       "JACKET OVERCAME STATIC FRICTION AND STARTED MOVING FORWARD"},
      {2, Count::None, "(' **** JACKET HAS REACHED MAXIMUM WINCH VELOCITY ****')", {},
       "JACKET REACHED MAXIMUM WINCH VELOCITY"},
      {3, Count::None, "(' **** JACKET IS SLIDING UNDER ITS OWN WEIGHT,',' WINCH FORCE RELEASED ****')", {},
       "JACKET SLIDES UNDER ITS OWN WEIGHT WINCH FORCE RELEASED"},
      {4, Count::None, "(' **** JACKET HAS ROLLED/PITCHED RELATIVE TO BARGE DECK',/,', WINCH FORCE RELEASED ****')",
       {}, "JACKET ROLLED/PITCHED RELATIVE TO BARGE DECK , WINCH FORCE RELEASED"},
      {5, Count::None, "(' **** FULL WINCH FORCE HAS BEEN REAPPLIED ****')", {}, "FULL WINCH FORCE REAPPLIED"},
  };
  return t;
}

std::vector<std::string> printed_lines(const Row& r, const Values& v) {
  std::vector<tw::fmt::Arg> args;
  for (Field f : r.fields) {
    switch (f) {
      case Field::TEXT1: args.emplace_back(v.text1); break;
      case Field::TEXT2: args.emplace_back(v.text2); break;
      case Field::IARG1: args.emplace_back(v.iarg1); break;
      case Field::IARG3: args.emplace_back(v.iarg3); break;
      case Field::TIME: args.emplace_back(v.time); break;
    }
  }
  return tw::fmt::write(r.fmt, args);
}

std::string event_text(const Row& r, const Values& v) {
  std::string s(r.head);
  if (r.tail == Tail::Arg1) s += v.texts.arg1;
  if (r.tail == Tail::Time) s += v.texts.time;
  s += r.after;
  s.resize(132, ' ');
  return s;
}

void count(tw::msg::Output& out, Count c) {
  switch (c) {
    case Count::None: break;
    case Count::Warn: ++out.nwarn; break;
    case Count::Err: ++out.nerr; break;
    case Count::Fatal: ++out.nfatal; break;
  }
}

// One event: the counts, the event text, the lines (two empty lines before
// the contact events, two before and after the winch events).
void render_row(EventOutput& rd, const Row& r, const Values& v, bool winch) {
  count(rd.out, r.count);
  rd.events.push_back(event_text(r, v));
  std::vector<std::string> lines = {"", ""};
  for (std::string& l : printed_lines(r, v)) lines.push_back(std::move(l));
  if (winch || r.blanks_after) lines.insert(lines.end(), {"", ""});
  rd.out.blocks.push_back({Dest::Print, std::move(lines)});
}

// Event 5 by the trace switch: its two forms, or nothing at all.
const Row* contact_row(int ievent) {
  const std::vector<Row>& t = contact_events();
  if (ievent != 5) {
    for (const Row& r : t)
      if (r.event == ievent) return &r;
    return nullptr;
  }
  const int trce = optflg(OPT_TRCE);
  if (trce == 0) return &t[4];
  if (trce == 1) return &t[5];
  return nullptr;
}

void emit(const EventOutput& rd) {
  tw::msg::emit(rd.out);
  for (const std::string& e : rd.events) tw::add_event(STNCOM.ISTEP, e);
}

}  // namespace

EventOutput render_levmsg(int ievent, int iarg1, std::string_view text1, std::string_view text2, int iarg3,
                          double time) {
  Values v;
  v.iarg1 = iarg1;
  v.iarg3 = iarg3;
  v.text1 = tw::padded(text1, 4);
  v.text2 = tw::padded(text2, 3);
  v.time = time;
  int nchar = 0;
  tw::INTTXT(iarg1, "Left", v.texts.arg1, 4, nchar);
  tw::DBLTXT(time, "Left", "(F5.2)", 0, v.texts.time, 4, nchar);

  EventOutput rd;
  constexpr int kEvents = 8;
  const bool all = ievent == 0 || ievent > kEvents;
  for (int e = all ? 1 : ievent; e <= (all ? kEvents : ievent); ++e) {
    const Row* r = contact_row(e);
    if (r != nullptr) render_row(rd, *r, v, false);
  }
  return rd;
}

EventOutput render_wncmsg(int ievent) {
  const Values v;
  EventOutput rd;
  constexpr int kEvents = 5;
  const bool all = ievent == 0 || ievent > kEvents;
  for (int e = all ? 1 : ievent; e <= (all ? kEvents : ievent); ++e)
    if (e >= 1) render_row(rd, winch_events()[static_cast<std::size_t>(e - 1)], v, true);
  return rd;
}

}  // namespace tw::launch

void LEVMSG(int IEVENT, int IARG1, std::string_view TEXT1, std::string_view TEXT2, int IARG3, double TIME) {
  tw::launch::emit(tw::launch::render_levmsg(IEVENT, IARG1, TEXT1, TEXT2, IARG3, TIME));
  TIMCOM.NPGLIN = 0;
}

void WNCMSG(int IEVENT) { tw::launch::emit(tw::launch::render_wncmsg(IEVENT)); }
