// Program identification, page and program headers, the launch summary.
#include "main/headers.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/runcom.h"
#include "common/stncom.h"
#include "common/timcom.h"
#include "common/version.h"
#include "common/unitcom.h"
#include "framework/banner.h"
#include "framework/fortran_format.h"
#include "framework/settings.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/job_card.h"

namespace tw {

std::string release_date() { return padded(version::RELEASE_DATE, 11); }

}  // namespace tw

void PRGIDT(std::string& prog, std::string& title, std::string& versn, std::string& x1, std::string& x2,
            std::string& rdate) {
  prog = tw::padded("TIDEWRIGHT", prog.size());
  title = tw::padded("Launching, Upending and Hydrostatic Analysis of Jackets", title.size());
  versn = tw::padded(tw::version::PROGRAM_VERSION, versn.size());
  x1 = std::string(x1.size(), ' ');
  x2 = std::string(x2.size(), ' ');
  rdate = tw::padded(tw::release_date(), rdate.size());
}

void NEWPAG() {
  // The job name stays blank: the restart file records it as such.
  RUNCOM.JOBNAM = std::string(8, ' ');
  if (TIMCOM.IPGFST == 0) {
    TIMCOM.IPGFST = 1;
    TIMCOM.JOBTTL = std::string(80, ' ');
    TIMCOM.LINCNT = 21;
    return;
  }
  tw::units::write_line(UNITCOM.NPRT, "\f" + TIMCOM.PAGHDR);
  tw::units::write_line(UNITCOM.NPRT, "");
}

namespace {

/// One heading line after N blanks.
std::string after(int n, std::string_view text) { return std::string(static_cast<std::size_t>(n), ' ') + std::string(text); }

/// TEXT with a blank after every character but the last ("D A T A").
std::string spaced_dashes(std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += (i % 2 == 0) ? '-' : ' ';
  return s;
}

/// A heading line with each text starting in its column (one-based).
std::string at(std::initializer_list<std::pair<int, std::string_view>> items) {
  std::string line;
  for (const auto& [col, text] : items) {
    const std::size_t from = static_cast<std::size_t>(col - 1);
    if (line.size() < from) line.resize(from, ' ');
    line.replace(from, text.size(), text);
  }
  return line;
}

/// The framed, underlined title of a model table and its column titles.
void table_heading(int iunit, int indent, std::string_view title, std::initializer_list<std::string_view> columns,
                   int rule_indent, int rule_len) {
  const std::string framed = "* * * * " + std::string(title) + " * * * *";
  std::vector<std::string> lines;
  lines.emplace_back(" ");
  lines.emplace_back("");
  lines.push_back(after(indent, framed));
  lines.push_back(after(indent, spaced_dashes(framed.size())));
  lines.emplace_back("");
  for (std::string_view c : columns) lines.emplace_back(c);
  lines.push_back(after(rule_indent, std::string(static_cast<std::size_t>(rule_len), '-')));
  for (const std::string& l : lines) tw::fmt::print(iunit, "(A)", {l});
}

void page_header_line() {
  std::string date(11, ' ');
  std::string time(8, ' ');
  DATTXT(date);
  TIMTXT(time);
  TIMCOM.PAGHDR = tw::fmt::line("(' DATE:',A11,'/',A9,' PROGRAM:KORAL TIDEWRIGHT -',2X,A8,' VERSION: ',A7)",
                                {date, tw::padded(time, 9), tw::job::module_word(RUNCOM.IPROG),
                                 tw::padded(tw::trimmed(RUNCOM.PRGVER), 7)});
  TIMCOM.PAGHDR = tw::padded(TIMCOM.PAGHDR, 81);
  RUNCOM.JOBDAT = tw::padded(date, 11);
  RUNCOM.JOBTIM = tw::padded(time, 8);
}

}  // namespace

void PRGHDR(int iunit, int isel) {
  switch (isel) {
    case 2:
      table_heading(iunit, 37, "C O O R D I N A T E    D A T A",
                    // Over the rows: index I8 ending in column 43, user number I8 ending in 51,
                    // X, Y and Z F10.3 ending in 62, 72 and 82.
                    {at({{45, "INPUT   NODE"}}),
                     at({{36, "SEQUENCE"}, {49, "NO."}, {62, "X"}, {72, "Y"}, {82, "Z"}})},
                    38, 45);
      return;
    case 3:
      table_heading(iunit, 34, "E L E M E N T    T O P O L O G Y",
                    {"                    E L E M E N T                      FIRST    SECOND  MATERIAL  GEOMETRY",
                     "                       NO.      USER NO.      TYPE      NODE      NODE       NO.       NO."},
                    24, 69);
      return;
    case 4:
      table_heading(iunit, 33, "M A T E R I A L    P R O P E R T I E S",
                    {"                                              MATERIAL",
                     "                                                 GROUP",
                     "                                                   NO.         DENSITY/VALUE"},
                    49, 35);
      return;
    case 5: {
      // Column titles over the geometry rows: index I6, user number I7, type keyword in
      // 19-22, parameters ending in columns 30, 45, 54, 66, 78, 90, 107 and 119, the
      // added-mass and drag coefficients ending in 125 and 131.
      const std::string l1 = at({{3, "GEOMETRY"}, {121, "ADDED  DRAG"}});
      const std::string l2 = at({{122, "MASS"}});
      const std::string l3 = at({{3, "INPUT"},
                                 {9, "GROUP"},
                                 {17, "ELEMENT"},
                                 {47, "G E O M E T R I C"
                                      "   P A R A M E T E R   N U M B E R          "
                                      "             COEFF COEFF"}});
      const std::string l4 = at({{1, " SEQUENCE  NO."}, {19, "TYPE"}, {30, "1"}, {45, "2"}, {54, "3"}, {66, "4"},
                                 {78, "5"}, {90, "6"}, {107, "7"}, {119, "8"}, {125, "C"}, {131, "C"}});
      const std::string l5 = at({{125, "M"}, {131, "D"}});
      table_heading(iunit, 32, "G E O M E T R I C    P R O P E R T I E S", {l1, l2, l3, l4, l5}, 1, 130);
      return;
    }
    default:
      break;
  }
  // The program header of the run: banner and page header line.
  SETTNG("PUT", "OUTNAME", std::string_view("NOOPEN"));
  std::string prog(20, ' '), title(100, ' '), versn(10, ' '), x1(10, ' '), x2(100, ' '), rdate(11, ' ');
  PRGIDT(prog, title, versn, x1, x2, rdate);
  BANNER(iunit, prog, title, versn, x1, x2, rdate, "LONG");
  page_header_line();
}

void PRLSUM() {
  const int u = UNITCOM.NPRT;
  const std::string rule = " " + std::string(125, '-');
  std::string dashes;
  for (int i = 0; i < 30; ++i) dashes += "- ";
  tw::units::write_line(u, "");
  tw::fmt::print(u, "(45X,A)", {"* * * * S U M M A R Y * * * *"});
  tw::fmt::print(u, "(28X,A)", {dashes});
  tw::units::write_line(u, "");
  tw::fmt::print(u, "(5X,'RECORD',10X,'TIME',35X,'EVENT')", {});
  tw::fmt::print(u, "(5X,'NUMBER',9X,'(SECS)')", {});
  tw::fmt::print(u, "(A)", {rule});
  // Only the first events are kept; the time of an event is reckoned from the
  // start time with the first step size of the TIME card.
  const int n = std::min(TIMCOM.NEVENT, TimCom::MAXEVT);
  for (int k = 1; k <= n; ++k) {
    const int step = TIMCOM.EVTSTP(k);
    const int record = static_cast<int>(STNCOM.STRSTP + step);
    const double time = STNCOM.STRTIM + (step - 1) * TIMCOM.TSTSIZ(1);
    tw::units::write_line(u, "");
    tw::fmt::print(u, "(3X,I5,7X,F10.2,10X,A132)", {record, time, TIMCOM.EVTTXT(k)});
  }
  tw::units::write_line(u, "");
  tw::fmt::print(u, "(A)", {rule});
  tw::units::write_line(u, "");
}

namespace tw {

void add_event(int step, std::string_view text) {
  TIMCOM.NEVENT = TIMCOM.NEVENT + 1;
  if (TIMCOM.NEVENT > TimCom::MAXEVT) return;
  std::string line(text.substr(0, 132));
  line.resize(132, ' ');
  TIMCOM.EVTSTP(TIMCOM.NEVENT) = step;
  TIMCOM.EVTTXT(TIMCOM.NEVENT) = line;
}

}  // namespace tw
