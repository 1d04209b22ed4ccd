#include "main/fem_conversion.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "common/femluk.h"
#include "common/runcom.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "framework/file_open.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "framework/units.h"
#include "model/fem_access.h"
#include "model/fem_cards.h"
#include "model/lookup_file.h"
#include "model/xyz_names.h"

namespace {

constexpr std::size_t kCard = 132;     // columns of a card image
constexpr int kMaxInputLines = 10000;  // lines of the user's input taken into the final input

// Units of the conversion cards (UNITCOM.NCONV): JINP, EINP/BINP, OINP, NINP, MINP.
int jacket_unit() { return UNITCOM.NCONV[2]; }
int endcut_unit() { return UNITCOM.NCONV[3]; }
int options_unit() { return UNITCOM.NCONV[5]; }
int node_names_unit() { return UNITCOM.NCONV[6]; }
int element_names_unit() { return UNITCOM.NCONV[7]; }

std::string stripped(std::string_view t) {
  const std::size_t a = t.find_first_not_of(' '), b = t.find_last_not_of(' ');
  return a == std::string_view::npos ? std::string() : std::string(t.substr(a, b - a + 1));
}

void print_line(const std::string& text) { tw::fmt::print(UNITCOM.NPRT, "(A)", {text}); }
void log_line(const std::string& text) { tw::fmt::print(UNITCOM.NLOG, "(1X,A)", {text}); }

// The JOB card of the final input: the conversion word between the fourth
// and the fifth comma taken out, both commas kept.
std::string final_job_card(const std::string& card) {
  std::string c(tw::trimmed(card));
  std::size_t pos = std::string::npos;
  int commas = 0;
  for (std::size_t i = 0; i < c.size(); ++i)
    if (c[i] == ',' && ++commas == 4) {
      pos = i;
      break;
    }
  if (pos == std::string::npos) return c;
  const std::size_t next = c.find(',', pos + 1);
  return c.substr(0, pos + 1) + (next == std::string::npos ? std::string() : c.substr(next));
}

// A file name whose last four characters are its extension.
struct Split {
  std::string base, ext;
};
Split last_four(const std::string& name) {
  if (name.size() <= 4) return {name, ""};
  return {name.substr(0, name.size() - 4), name.substr(name.size() - 4)};
}
// A file name split at its first ".".
Split at_dot(const std::string& name) {
  const std::size_t dot = name.find('.');
  if (dot == std::string::npos) return {name, ""};
  return {name.substr(0, dot), name.substr(dot)};
}

// The superelement number written after the last "T" of the jacket file's
// name, before its extension; none keeps the number as it was.
void superelement_number(const Split& jinp) {
  const std::size_t t = jinp.base.rfind('T');
  if (t == std::string::npos) return;
  int ierr = 0;
  const int n = tw::TXTINT(jinp.base.substr(t + 1), ierr);
  if (ierr == 0) RUNCOM.NSUPEL = n;
}

// The lines of a command file whose first six characters are KEY.
void command_lines(int unit, std::string_view key) {
  for (;;) {
    std::string line;
    if (tw::units::read_line(unit, line, kCard) != 0) break;
    std::string head = line.substr(0, 6);
    for (char& ch : head) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    if (head == key) TRXLIN(UNITCOM.NCARD, UNITCOM.NLOG, line, static_cast<int>(kCard));
  }
}

struct Conversion {
  Split final_input;
  bool have_final = false;
  std::string job;

  // One conversion card; false ends the conversion.
  bool act(const std::string& key, const std::string& name) {
    if (key != "AINP" && !have_final) {
      print_line(" ***** NO FINAL INPUT FILE (AINP) BEFORE THE " + key + " CARD");
      ++UNITCOM.NFATAL;
      return false;
    }
    int ios = 0;
    if (key == "AINP") {
      final_input = at_dot(name);
      OPNSTS(UNITCOM.NCARD, " ", final_input.base, final_input.ext, "UNKNOWN", "FORMATTED", ios);
      if (ios != 0) {
        tw::fmt::print(UNITCOM.NPRT, "(1X,A,I8)", {" ***** COULD NOT OPEN FINAL INPUT FILE. ERROR CODE:", ios});
        ++UNITCOM.NFATAL;
        return false;
      }
      have_final = true;
      tw::fmt::print(UNITCOM.NCARD, "(A)", {job});
    } else if (key == "JINP") {
      RUNCOM.FEMNAM = tw::padded(last_four(name).base.substr(0, 32), 32);
      const Split f = last_four(name);
      RDTFEM(jacket_unit(), f.base, f.ext, ios);
      if (ios != 0) return false;
      superelement_number(f);
      RUNCOM.ICNVEC = -1;
      const int out = UNITCOM.NCARD;
      WRTNODE(out);
      WRTELEM(out);
      WRTMAT(out);
      WRTPMAS(out);
      if ((RUNCOM.ECCENT & 1) != 0) WRTSECT(out, endcut_unit(), " ", " ");
    } else if (key == "BINP") {
      const Split f = last_four(name);
      OPNSTS(endcut_unit(), " ", f.base, f.ext, "OLD", "FORMATTED", ios);
      if (ios != 0) print_line(std::string(" ***** NO DUMMY BARGE FILE SPECIFIED - THE ANALYSIS") + " CONTINUES");
    } else if (key == "EINP") {
      if ((RUNCOM.ECCENT & 1) == 0) {
        const Split f = name.empty() ? Split{" ", " "} : last_four(name);
        WRTSECT(UNITCOM.NCARD, endcut_unit(), f.base, f.ext);
        tw::fmt::print(UNITCOM.NCARD, "(A)", {"**** END OF FEM-FILE TRANSLATION ****"});
      } else {
        print_line("");
        print_line("*** WARNING - The endcut input file given by the EINP Fem file conversion card is not used");
        print_line("              when the ECCENT option is given on the JOB card");
        print_line("");
        ++WRNCOM.NWARN;
      }
    } else if (key == "NINP" || key == "MINP") {
      const bool nodes = key == "NINP";
      const Split f = last_four(name);
      OPNSTS(nodes ? node_names_unit() : element_names_unit(), " ", f.base, f.ext, "OLD", "FORMATTED", ios);
      int32_t& active = nodes ? RUNCOM.IXYZFA : RUNCOM.IXYZEA;
      if (ios != 0) {
        log_line("");
        log_line(std::string("ERROR opening ") + key + " command file " + name + ": " +
                 (nodes ? "No XYZFEM card read from the file" : "No XYZELE card read from the file"));
        active = 0;
        return true;
      }
      active = -1;
      (nodes ? RUNCOM.IXYZFF : RUNCOM.IXYZEF) = -1;
      (nodes ? FEMLUK.NNAMND : FEMLUK.NNAMEL) = 0;
      command_lines(nodes ? node_names_unit() : element_names_unit(), nodes ? "XYZFEM" : "XYZELE");
    } else if (key == "OINP") {
      CLSFIL(UNITCOM.NCARD, ios);
      OPNSTS(UNITCOM.NCARD, " ", final_input.base, final_input.ext, "APPEND", "FORMATTED", ios);
      if (ios != 0) {
        tw::fmt::print(UNITCOM.NPRT, "(1X,A,I8)", {" ***** COULD NOT REOPEN FINAL INPUT FILE: ERROR CODE:", ios});
        ++UNITCOM.NFATAL;
        return false;
      }
      const Split f = last_four(name);
      OPNSTS(options_unit(), " ", f.base, f.ext, "OLD", "FORMATTED", ios);
      if (ios != 0) {
        tw::fmt::print(UNITCOM.NPRT, "(1X,A,I8)",
                       {" ***** COULD NOT OPEN INPUT FILE WITH  OTHER OPTIONS. ERROR CODE:", ios});
        ++UNITCOM.NFATAL;
        return false;
      }
      CPYINP(UNITCOM.NCARD, options_unit());
    }
    return true;
  }
};

bool is_conversion_key(const std::string& key) {
  static const char* const kKeys[] = {"AINP", "JINP", "BINP", "EINP", "OINP", "NINP", "MINP"};
  return std::find(std::begin(kKeys), std::end(kKeys), key) != std::end(kKeys);
}

}  // namespace

void CNVFEM(int iunit) {
  RUNCOM.IXYZFA = 0;
  RUNCOM.IXYZEA = 0;
  RUNCOM.ILUKSV = 0;
  Conversion conv;
  std::string card;
  if (tw::units::read_line(iunit, card, kCard) == 0) {
    conv.job = final_job_card(card);
    for (;;) {
      std::string line;
      if (tw::units::read_line(iunit, line, kCard) != 0) break;
      if (line.compare(0, 4, "****") == 0) continue;
      const std::string key = line.substr(0, 4);
      if (!is_conversion_key(key)) {
        // A card that is no conversion card would otherwise vanish unseen
        // (a misspelt OINP leaves the user's input out of the final input).
        if (!stripped(line).empty()) {
          print_line(" **** WARNING - UNKNOWN CONVERSION CARD IGNORED: " + std::string(tw::trimmed(line)));
          ++WRNCOM.NWARN;
        }
        continue;
      }
      const std::string name = stripped(line.substr(5, 32));
      if (!conv.act(key, name)) break;
    }
  }
  int ios = 0;
  CLSFIL(iunit, ios);
}

void CPYINP(int IOUT, int IIN) {
  tw::units::rewind(IIN);
  // With name commands or member-end eccentricities every line goes through
  // the name translation, and the look-up tables are saved for restart runs.
  // XYZFEM and XYZELE cards of the input itself stay in it as comments.
  const bool translate = RUNCOM.IXYZEA != 0 || RUNCOM.IXYZFA != 0 || (RUNCOM.ECCENT & 1) != 0;
  if (translate) {
    RUNCOM.IXYZFF = 0;
    RUNCOM.IXYZEF = 0;
  }
  std::string line;
  int n = 0;
  for (;;) {
    bool longer = false;
    const int st = tw::units::read_line(IIN, line, kCard, longer);
    if (st == tw::units::IOS_EOF) break;
    if (st != 0) {
      tw::fmt::print(UNITCOM.NPRT, "(A,I5)", {"ERROR READING INPUT FILE (INCONCAT). ERROR CODE:", st});
      ++UNITCOM.NFATAL;
      return;
    }
    if (++n > kMaxInputLines) {
      // Lines past the limit are not copied; one that holds a card is reported.
      const std::string t = stripped(line);
      if (!t.empty() && t.compare(0, 4, "****") != 0) {
        print_line(" **** ERROR - INPUT FILE LONGER THAN 10000 LINES - LINES FROM 10001 ON ARE NOT COPIED");
        ++UNITCOM.NERR;
        break;
      }
      continue;
    }
    // The final input holds card images of 132 columns: text beyond them is
    // named, not lost unseen.
    if (longer) {
      tw::fmt::print(UNITCOM.NPRT, "(' **** WARNING - LINE',I6,' OF THE INPUT FILE IS LONGER THAN',I4,A)",
                     {n, static_cast<int>(kCard), " COLUMNS - THE REST OF IT IS NOT COPIED"});
      ++WRNCOM.NWARN;
    }
    if (translate) {
      TRXLIN(IOUT, UNITCOM.NLOG, line, static_cast<int>(kCard));
      continue;
    }
    if (const int ws = tw::units::write_line(IOUT, line); ws != 0) {
      tw::fmt::print(UNITCOM.NPRT, "(A,I5)", {"ERROR WRITING TO FILE(INCONCAT). ERROR CODE:", ws});
      ++UNITCOM.NFATAL;
      return;
    }
  }
  if (translate) LOOKUPSAVE(UNITCOM.NLOG, 0);
}
