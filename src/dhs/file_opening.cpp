// ICAT00: opens a file of the data handling system and writes its entry in
// the file table.
//
// Sequential files are bound to their unit by OPNFIL, the only routine that
// binds units; direct files are word files of the word-file layer, whose unit
// number is a name only.  A direct file whose name ends in ".KXR" and that is
// opened for reading is tested for reversed byte order.
#include <cerrno>
#include <cstring>
#include <string>

#include "common/unitcom.h"
#include "dhs/bufcom.h"
#include "dhs/dhpcom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "framework/element_types.h"
#include "framework/file_open.h"
#include "framework/startup.h"
#include "framework/text.h"
#include "framework/units.h"
#include "shell/word_files.h"

namespace {

using tw::dhs::MessageBuffer;
using tw::dhs::put;
using tw::dhs::put_line;

/// Longest name a file of the system may have.
constexpr std::size_t MAX_NAME = 260;
/// Longest name the sequential open hands on.
constexpr std::size_t MAX_SEQUENTIAL_NAME = 255;
/// "FILE NAME SPECIFICATION ERROR" of the run-time numbering.
constexpr int IOS_BAD_NAME = 43;

/// The status texts of the open statuses 1-6 (4 is not accepted).
std::string_view status_text(int istat) {
  switch (istat) {
    case 1:
      return "NEW     ";
    case 2:
      return "OLD     ";
    case 3:
      return "UNKNOWN ";
    case 5:
      return "SCRATCH ";
    case 6:
      return "READ    ";
    default:
      return "";
  }
}

/// True when UNIT is bound to a file, or is one of the units the run, the
/// framework or the library's own print and log use: a sequential file of
/// the system never takes a unit that another file owns.
bool unit_taken(int unit) {
  if (tw::units::is_open(unit)) return true;
  const UnitCom& u = UNITCOM;
  int fw_input = 0;
  int fw_log = 0;
  FWUNIT(2, fw_input, fw_log);
  const int32_t own[] = {u.NCARD, u.NPRT,  u.NTRC,  u.NRST,  u.NSD2,   u.NSD3,   u.NSD4,    u.NSD8,
                         u.NSD9,  u.NSD10, u.NSP11, u.NSD12, u.NSD13,  u.NKORLD, u.NSP23,   u.NVTF1,
                         u.NVTF2, u.NSP66, u.NLOG,  u.NSRC,  fw_input, fw_log,   DHSCOM.IW, DHPCOM.LOGUNI};
  for (int32_t v : own)
    if (v == unit) return true;
  for (int32_t v : u.NSP14)
    if (v == unit) return true;
  for (int32_t v : u.NCONV)
    if (v == unit) return true;
  return false;
}

/// ICAT00's argument failure: the error line, then the message logged and printed.
int argument_error(int code, std::string_view format, std::string_view text, int32_t value) {
  MessageBuffer msg;
  msg.set(tw::fmt::line(format, {text, value}));
  put_line("  ** ERROR **, ICAT00 has detected an error ");
  msg.log_and_print();
  return code;
}

/// TEXT without its leading and trailing blanks.
std::string stripped(std::string_view text) {
  text = tw::trimmed(text);
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : std::string(text.substr(first));
}

/// The file name: CNAME, or "SCR"/"DHS" and the unit in four digits when it
/// is blank.  A scratch name without a folder goes into the temporary folder
/// (the TMPNAM prefix); with a forced re-initialisation of the toolkit it also
/// carries the count of initialisations, so that the files of two
/// initialisations do not collide.
std::string file_name(std::string_view cname, int32_t iu, bool scratch) {
  std::string name(tw::trimmed(cname));
  if (name.empty()) name = tw::fmt::line("(A,I4.4)", {scratch ? "SCR" : "DHS", iu});
  if (scratch && cname.find('/') == std::string_view::npos) {
    std::string prefix(80, ' ');
    TMPNAM(prefix);
    std::string suffix;
    if (GETFRC() & 1) suffix = stripped(tw::fmt::line("(I10)", {static_cast<unsigned long long>(GETINI())}));
    name = stripped(prefix) + name + suffix;
  }
  return name;
}

/// Opens NAME as a sequential unformatted file on unit IU by the status
/// ISTAT; the open status, 0 on success.
int open_sequential(int32_t iu, const std::string& name, int32_t istat) {
  if (unit_taken(iu)) return tw::units::IOS_UNIT_OPEN;
  int ios = 0;
  if (istat == 5) {
    OPNFIL(iu, "", "", "", "SCRATCH", "UNFORMATTED", ios);
    return ios;
  }
  // A longer name would be cut and another file opened.
  if (name.size() > MAX_SEQUENTIAL_NAME) return IOS_BAD_NAME;
  // NEW keeps an existing file as NAME.bak (OPNFIL opens nothing when that fails).
  const char* status = istat == 1 ? "NEW" : istat == 2 ? "OLD" : istat == 3 ? "UNKNOWN" : "READ";
  OPNFIL(iu, "", name, "", status, "UNFORMATTED", ios);
  return ios;
}

int sequential_open_failed(int ios) {
  MessageBuffer msg;
  msg.set(tw::fmt::line("(A,I10)", {"     Sequential OPEN failed, IOSTAT = ", ios}));
  put_line(" *** ERROR ***, ICAT00 has detected sequential I/O error:");
  msg.log_and_print();
  std::string text(72, ' ');
  IOSTXT(ios, text);
  msg.set(text, 6);
  msg.log_and_print();
  return ios > 0 ? -ios : ios;
}

int direct_open_failed(int ifd, int ierrno) {
  MessageBuffer msg;
  msg.set(tw::fmt::line("(A,I10)", {"     Direct access CIO OPEN failed, IOSTAT = ", ifd}));
  put_line(" *** ERROR ***, ICAT00 has detected CIO I/O  error:");
  msg.log_and_print();
  tw::dhs::set_errno_text(msg, ierrno);
  msg.log_and_print();
  return -1;
}

/// True when NAME, upper-cased, is longer than 4 characters and ends in ".KXR".
bool kxr_name(std::string_view name) {
  if (name.size() <= 4) return false;
  std::string tail(name.substr(name.size() - 4));
  tw::UPCASE(tail);
  return tail == ".KXR";
}

/// The byte-order test of a results file: its first two words, read as they
/// lie, are the packed name "TAVREK" of the library's files: the header word
/// (a small number, at most 65535) and the characters "TAVR".  A header word
/// above 65535 shows reversed bytes.
bool swapped_results_file(int ifd) {
  int32_t words[2] = {0, 0};
  int ierrno = 0;
  int ndone = 0;
  tw::TransferWords(ifd, 0, 0, 2, words, ierrno, ndone);
  if (ndone != 2) return false;
  int32_t tavr = 0;
  std::memcpy(&tavr, "TAVR", 4);
  return words[1] == tavr && words[0] > 65535;
}

}  // namespace

int ICAT00(int32_t indu, int32_t nws, int32_t& mxphys, int32_t iu, std::string_view cname, int32_t& istat,
           int32_t iorg) {
  // 1. Arguments; the entry must also lie inside the buffer area.
  if (indu < 1) return argument_error(-1, "(A,I10)", "     INDU less equal 0 ", indu);
  if (static_cast<int64_t>(indu) + 18 > tw::dhs::buffer_size())
    return argument_error(-1, "(A,I10)", "     INDU beyond the buffer area ", indu);
  if (nws < 1) return argument_error(-2, "(A,I10)", "     NWS less equal 0 ", nws);
  if (status_text(istat).empty()) return argument_error(-3, "(A,I10)", "     Illegal ISTAT :", istat);
  if (iorg != 1 && iorg != 2) return argument_error(-4, "(A,I10)", "     Illegal IORG : ", iorg);
  if (iu < 0) return argument_error(-5, "(A,I10)", "     Negative unit number :", iu);

  // 2-3. The name.
  const int32_t status = istat;
  const bool scratch = status == 5;
  std::string text(status_text(status));
  const std::string name = file_name(cname, iu, scratch);

  int32_t length = 0;
  int32_t handle = iu;
  if (iorg == 1) {
    // 4. Sequential unformatted file on unit IU.
    const int ios = name.size() > MAX_NAME ? IOS_BAD_NAME : open_sequential(iu, name, status);
    if (ios != 0) return sequential_open_failed(ios);
    if (status == 6) text = "OLD     ";
    length = status == 2 || status == 6 ? -1 : 0;
    mxphys = tw::dhs::MXPHYS_SEQUENTIAL;
    istat = scratch ? 5 : 0;
    if (DHSCOM.IPSWSA >= 0)
      put("(A,A,1X,I6,I10,3X,A)", {" Sequential file opened (CNAME,IU,NWS,STATUS) : ", name, iu, nws, text});
  } else {
    // 5. Direct word file, opened with the status as its mode.
    int ierrno = 0;
    int ifd = 0;
    int nwords = 0;
    if (name.size() > MAX_NAME) {
      ifd = -1;
      ierrno = ENAMETOOLONG;
    } else {
      tw::OpenWordFile(status, ierrno, ifd, nwords, name);
    }
    if (ifd <= 0) return direct_open_failed(ifd, ierrno);
    handle = ifd;
    length = nwords;
    if (!scratch) istat = nwords >= 1 ? 3 : 4;
    if ((status == 2 || status == 6) && nwords == 0) {
      // An existing file found empty: its length is not known yet.
      length = -1;
      istat = 0;
    }
    mxphys = tw::dhs::MXPHYS_DIRECT;
    if (DHSCOM.IPSWMD >= 0) {
      put_line(" Direct file opened: " + name);
      put("(A,1X,2I10,I6,I20,3X,A)", {" (IUINP,NWS,IUIDNT,MXPHYS,STATUS) : ", iu, nws, ifd, length, text});
    }

    // 6-7. Byte order, by file number; only the 100 numbers of the flag table are tested.
    const int32_t ifile = (indu + 18) / 19;
    if (ifile <= BUFCOM.ISWFL.size()) {
      int32_t& flag = BUFCOM.ISWFL(ifile);
      if (flag == 2) flag = -2;  // left from an earlier file at this position
      if ((status == 2 || status == 6) && kxr_name(name) && flag == -2 && swapped_results_file(ifd)) {
        flag = 2;
        tw::SetWordSwap(ifd, 1);
        if (status == 2) {
          istat = 6;
          put_line(" File is swapped, only read access is allowed.");
        }
      }
      // A forced flag (1) is reported; only a detected swap reverses the words.
      if (DHSCOM.IPSWMD >= 0) {
        if (flag == 1)
          put_line(" File is swapped (forced)");
        else if (flag == 2)
          put_line(" File is swapped (autodetect)");
        else if (flag < 0)
          put_line(" File is native");
      }
    }
  }

  // 8. The entry.
  using namespace tw::dhs;
  entry_word(indu, E_LENGTH) = length;
  entry_word(indu, E_RECPTR) = 1;
  entry_word(indu, E_UNIT) = iu;
  entry_word(indu, E_NWS) = nws;
  entry_word(indu, E_IORG) = iorg;
  entry_word(indu, E_XSTAT) = -1;
  entry_word(indu, E_FD) = handle;
  return 0;
}

int OPNX00(int32_t indu, int32_t nws, int32_t& mxphys, int32_t iu, std::string_view cname, int32_t& istat,
           int32_t iorg) {
  return ICAT00(indu, nws, mxphys, iu, cname, istat, iorg);
}
