// CD-arrays: the library's numbered, growable integer arrays, addressed by
// word positions from 1 and kept in blocks of NWR words that pass through
// the buffer pool.
//
// Storage:
//  - data block k of array IA holds NWR - 3 data words; its first three words
//    hold IA, k and 0, so the block is known in the array's buffer chain
//    without the directory;
//  - the Master-file holds one directory record of NWR words per array (the
//    record of IA at word (IA - 1) NWR + 1): words 1 .. NWR - 1 are the
//    CD-file block numbers of the array's data blocks 1, 2, ... (0 for a
//    block not made yet), word NWR links a continuation record further down
//    the Master-file (0 for none);
//  - blocks are made zero-filled when first reached and written to the
//    CD-file when their buffer is reused, so unwritten words read as 0.
// A buffered CD block has the 0-based CD-file address of its block as its
// LAD, and the array's control entry as its chain head.
#include <algorithm>
#include <array>
#include <vector>

#include "dhs/bufcom.h"
#include "dhs/cdscom.h"
#include "dhs/dhpcom.h"
#include "dhs/dhs.h"
#include "dhs/dhscom.h"
#include "dhs/pool.h"

namespace {

using namespace tw::dhs;

constexpr int64_t ENTRY = 19;
/// Words of a control entry.
constexpr int64_t CONTROL = 4;
/// Storage words in front of the data words of a block.
constexpr int64_t SPARE = 3;
/// Words of one piece of CDAC01.
constexpr int32_t PIECE = 300;
/// Direction words of the CD-array transfers.
constexpr int32_t DIR_WRITE = 1;
constexpr int32_t DIR_READ = 2;

int64_t cd_head(int64_t ia) { return CDSCOM.ICDX + CONTROL * ia; }
/// The high-water mark of array IA: the highest position written.
int32_t& cd_mark(int64_t ia) { return buffer_word(cd_head(ia)); }
/// Block size of the CD storage: the pool's once it is laid out.
int64_t cd_nwr() { return pool_ready() ? pool_nwr() : DHSCOM.NWR; }
bool valid_array(int64_t ia) { return ia >= 1 && ia <= CDSCOM.MAXCD; }
int32_t cd_file() { return CDSCOM.IMAST + static_cast<int32_t>(ENTRY); }

// ---- directories on the Master-file -----------------------------------------------

/// Reads directory record REC (1-based) into DIR; a record never written
/// reads as zeros.  The transfer result when it failed, else 0.
int read_directory(int64_t rec, std::vector<int32_t>& dir) {
  const int64_t nwr = cd_nwr();
  dir.assign(static_cast<std::size_t>(nwr), 0);
  const int32_t m = CDSCOM.IMAST;
  const int r = IINP00(m, word32(nwr), dir.data(), word32((rec - 1) * nwr), m);
  return r == nwr || r == -3 || (r >= 0 && r < nwr) ? 0 : (r < 0 ? r : -1);
}

int write_directory(int64_t rec, std::vector<int32_t>& dir) {
  const int64_t nwr = cd_nwr();
  const int32_t m = CDSCOM.IMAST;
  const int r = IOUT00(m, word32(nwr), dir.data(), word32((rec - 1) * nwr), m);
  return r == nwr ? 0 : (r < 0 ? r : -1);
}

/// Where a directory step failed.
enum class Fault { None, NoRoom, MasterRead, MasterWrite };

/// The CD-file block of data block K of array IA, made (with its directory
/// entry, and a continuation record when needed) when it does not exist
/// yet; MADE tells.  STATUS receives a failed transfer's result.
Fault locate(int64_t ia, int64_t k, int64_t& block, bool& made, int& status) {
  CdsCom& d = CDSCOM;
  const int64_t nwr = cd_nwr();
  const int64_t per = nwr - 1;
  const int64_t kmax_master = buffer_word(d.IMAST + tw::dhs::E_MXPHYS);
  const int64_t kmax_cd = buffer_word(cd_file() + tw::dhs::E_MXPHYS);
  made = false;
  std::vector<int32_t> dir;
  int64_t rec = ia;
  if ((status = read_directory(rec, dir)) != 0) return Fault::MasterRead;
  for (int64_t hop = (k - 1) / per; hop > 0; --hop) {
    int64_t next = dir[static_cast<std::size_t>(nwr - 1)];
    if (next == 0) {
      // A continuation record further down the Master-file, linked from this one.
      next = static_cast<int64_t>(d.NMSBLK) + 1;
      if (next * nwr > kmax_master) return Fault::NoRoom;
      dir[static_cast<std::size_t>(nwr - 1)] = word32(next);
      if ((status = write_directory(rec, dir)) != 0) return Fault::MasterWrite;
      d.NMSBLK = word32(next);
      rec = next;
      dir.assign(static_cast<std::size_t>(nwr), 0);
      continue;
    }
    rec = next;
    if ((status = read_directory(rec, dir)) != 0) return Fault::MasterRead;
  }
  int32_t& slot = dir[static_cast<std::size_t>((k - 1) % per)];
  block = slot;
  if (block != 0) return Fault::None;
  block = static_cast<int64_t>(d.NCDBLK) + 1;
  if (block * nwr > kmax_cd) return Fault::NoRoom;
  slot = word32(block);
  if ((status = write_directory(rec, dir)) != 0) return Fault::MasterWrite;
  d.NCDBLK = word32(block);
  made = true;
  return Fault::None;
}

/// IWRB01's report: a warning or an error return, then its input arguments.
void iwrb01_report(bool warning, int code, int32_t ia, int32_t jj, int32_t indi) {
  if (warning) {
    put("(//)");
    put_line(" *** WARNING FROM IWRB01 ***");
    put_line("");
    put("(5X,A,I3)", {"ERROR FLAG =", code});
  } else {
    error_return("IWRB01", code);
  }
  put("(5X,A,I4,A,I8,A,I5)", {"INPUT ARGUMENTS : IA=", ia, " JJ=", jj, " INDI=", indi});
  if (!warning) WALK00();
}

// ---- the transfers ------------------------------------------------------------------

/// The failure of a CD-array transfer: EMPTY empty lines, the error-return
/// header and flag, the entry trace line and the walkback.
void transfer_failed(std::string_view routine, int code, int empty, const std::string& args) {
  DHSCOM.IERR = code;
  for (int i = 0; i < empty; ++i) put_line("");
  put_line(" *** ERROR RETURN FROM " + std::string(routine) + " ***");
  put_line("");
  put("(5X,A,I3)", {"ERROR FLAG =", code});
  put_line("     ENTERING " + std::string(routine) + " : " + args);
  WALK00();
}

/// NCDR01 and NCDW01: NW words between ARRAY and array IA from position IP.
void cd_transfer(bool write, int32_t ia, int32_t& ip, int32_t nw, int32_t* array) {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return;
  const char* name = write ? "NCDW01" : "NCDR01";
  const std::string args = write ? tw::fmt::line("(A,I4,A,I7,A,I6)", {"IA=", ia, " IP=", ip, " NW=", nw})
                                 : tw::fmt::line("(A,I4,A,I8,A,I20)", {"IA=", ia, " IP=", ip, " NW=", nw});
  const int empty = write ? 3 : 1;
  if (c.IPSWCD > 1) trace_line("ENTERING", name, args);
  if (!valid_array(ia) || ip <= 0 || nw < 0 || static_cast<int64_t>(ip) + nw - 1 > INT32_MAX) {
    put_line("");
    put_line(" *** Input argument in error.");
    return transfer_failed(name, -2, empty, args);
  }
  const int64_t last = static_cast<int64_t>(ip) + nw - 1;
  // A read right after a write is not held to the high-water mark.
  if (!write && nw > 0 && CDSCOM.IRWCD != DIR_WRITE && DHSCOM.NCDF == 2 && last > cd_mark(ia)) {
    put_line("");
    put_line(" *** Attempt to read outside written data.");
    return transfer_failed(name, -3, empty, args);
  }
  CDSCOM.IRWCD = write ? DIR_WRITE : DIR_READ;
  const int64_t nd = cd_nwr() - SPARE;
  const int64_t x = cd_head(ia);
  int64_t p = ip;
  int64_t moved = 0;
  while (moved < nw) {
    int32_t indi = 0;
    const int b = IWRB01(ia, word32(p), indi);
    if (b < 0) {
      ip = word32(p);
      if (b == -4) {
        put_line("");
        put_line(" *** Attempt to write outside file limit.");
      }
      return transfer_failed(name, b == -4 ? -4 : -1, empty, args);
    }
    const int64_t off = (p - 1) % nd;
    const int64_t n = std::min(nd - off, nw - moved);
    int32_t* data = block_data(b) + SPARE + off;
    if (write) {
      WCPY00(array + moved, data, word32(n));
      set_owner(b, word32(x));
    } else {
      WCPY00(data, array + moved, word32(n));
    }
    stamp(b);
    move_last(x, b);
    p += n;
    moved += n;
  }
  if (write && last > cd_mark(ia)) cd_mark(ia) = word32(last);
  ip = word32(p);
  if (c.IPSWCD > 1) trace_line("LEAVING", name, tw::fmt::line("(A,I8)", {"IP=", ip}));
  if (c.IPSWCD > 2) {
    // The first words moved, at most ten lines of ten.
    const int32_t shown = std::min(nw, 100);
    for (int32_t i = 0; i < shown; i += 10) {
      std::string line(25, ' ');
      for (int32_t j = i; j < std::min(i + 10, shown); ++j) line += tw::fmt::line("(I8)", {array[j]});
      put_line(line);
    }
  }
}

/// Position of the first-free word of array IARR in CD-array 10: its table
/// starts at the position held in word 10 of CD-array 10.
int32_t first_free_position(int32_t iarr) {
  const int32_t table = ICDR00(10, 10);
  return word32(static_cast<int64_t>(table) + iarr - 1);
}

}  // namespace

void CDOP00(int32_t& ncda, int32_t nwr, std::span<const int32_t> mcdfu) {
  DhsCom& c = DHSCOM;
  CdsCom& d = CDSCOM;
  if (c.IERR < 0) return;
  const bool reopen = ncda < 0;
  if (reopen) ncda = -ncda;
  d.NCDA = ncda;
  d.LCDE = static_cast<int32_t>(CONTROL);
  d.MAXCD = ncda;
  const int32_t md_nwr = c.NWR;  // the block size the MD-files were opened with
  c.NWR = nwr;
  c.NEXT = word32(ENTRY * (static_cast<int64_t>(c.NMDF) + c.NSF) + 1);
  const int32_t u1 = mcdfu.size() > 0 ? mcdfu[0] : 0;
  const int32_t u2 = mcdfu.size() > 1 ? mcdfu[1] : 0;

  if (u1 == 0 || u2 == 0) {
    // No CD storage: the room of the two entries and the control entries stays reserved.
    c.NCDF = 0;
    d.ICDX = 0;
    c.NEXT = word32(c.NEXT + 2 * ENTRY + CONTROL * static_cast<int64_t>(ncda));
    return;
  }

  auto opened_line = [&]() {
    put("(5X,A,I4,A,I4,A,I5,A,A,I6)", {"MASTER-FILE AND CD-FILE OPENED ON UNITS", u1, " AND", u2, " FOR", ncda,
                                       " CD-ARRAYS", " WITH BLOCKSIZE ", nwr});
  };
  auto failed = [&](int code) {
    c.IERR = code;
    error_return("CDOP00", code);
    opened_line();
  };
  // A block must hold data words besides its three storage words.
  if (nwr <= static_cast<int32_t>(SPARE)) {
    put("(5X,A,I6)", {"BLOCKSIZE TOO SMALL FOR CD-ARRAYS:", nwr});
    return failed(-5);
  }
  int32_t mxphys[2] = {0, 0};
  int32_t index[2] = {0, 0};
  const int32_t units[2] = {u1, u2};
  for (int f = 0; f < 2; ++f) {
    index[f] = units[f];
    if (OPNS00(index[f], nwr, mxphys[f]) < 0) return failed(-1);
    // The entry as a file of the pool: its own chain, empty, and the block size as sector.
    const int64_t indu = index[f];
    const int64_t head = indu + ENTRY - 1;
    entry_word(indu, E_SECCOD) = 1;
    entry_word(indu, E_MXPHYS) = mxphys[f];
    entry_word(indu, E_BACK) = word32(indu);
    entry_word(indu, E_FWD) = word32(head);
    entry_word(indu, E_BWD) = word32(head);
    entry_word(indu, E_HEAD) = 0;
    c.NEXT = word32(c.NEXT + ENTRY);
    if (f == 0 && nwr != md_nwr && c.IPSWCD >= 0)
      put("(5X,A,I6,A,I6)", {"BLOCKSIZE CHANGED FROM ", md_nwr, " TO", nwr});
  }
  d.IMAST = index[0];
  d.ICDX = word32(static_cast<int64_t>(index[1]) + ENTRY - 1);
  if (c.NMDF > 0 && md_nwr != nwr) {
    put_line("     **** ERROR **** BLOCKSIZE ON MD-FILES DO NOT CORRESPOND TO MASTER FILE AND CD-FILE BLOCKSIZE");
    put_line("      OR MASTER FILE AND CD-FILE BLOCKSIZE DO NOT CORRESPOND");
    return failed(-5);
  }
  if (mxphys[0] == MXPHYS_SEQUENTIAL || mxphys[1] == MXPHYS_SEQUENTIAL) return failed(-4);

  // The control entries behind the CD-file's entry: the CD-file's index (so
  // that a block written back goes there), an empty chain, the mark 0.
  const int64_t room = static_cast<int64_t>(buffer_size()) - c.NEXT + 1;
  if (CONTROL * ncda > room) return failed(-2);
  for (int64_t ia = 1; ia <= ncda; ++ia) {
    const int64_t head = cd_head(ia);
    buffer_word(head - 3) = index[1];
    buffer_word(head - 2) = word32(head);
    buffer_word(head - 1) = word32(head);
    buffer_word(head) = 0;
    if (c.IPSWCD > 0) put("(5X,A,A,I8)", {"CD-ARRAY", " INDX=", static_cast<long long>(head)});
  }
  c.NEXT = word32(c.NEXT + CONTROL * static_cast<int64_t>(ncda));

  // Empty directories, unless the ones on the files are taken up again.
  const int32_t len_master = entry_word(d.IMAST, E_LENGTH);
  const int32_t len_cd = entry_word(cd_file(), E_LENGTH);
  if (!reopen) {
    std::vector<int32_t> zeros(static_cast<std::size_t>(nwr), 0);
    for (int64_t ia = 1; ia <= ncda; ++ia)
      if (static_cast<int64_t>(ia) * nwr > mxphys[0] || write_directory(ia, zeros) != 0) return failed(-7);
    d.NMSBLK = ncda;
    d.NCDBLK = 0;
  } else {
    d.NMSBLK = word32(std::max<int64_t>(ncda, std::max(len_master, 0) / nwr));
    d.NCDBLK = word32(std::max(len_cd, 0) / nwr);
  }
  if ((static_cast<int64_t>(c.LENGT) - c.NEXT + 1) / (static_cast<int64_t>(nwr) + 5) <= 2) return failed(-2);
  c.NCDF = 2;
  d.NCDA1 = ncda + 1;
  d.NLAID = ncda;
  if (c.IPSWCD >= 0) {
    opened_line();
    put_line("");
  }
}

int IWRB01(int32_t ia, int32_t jj, int32_t& indi) {
  if (DHSCOM.NCDF != 2 || !pool_ready()) {
    // No CD storage: no block can be placed.
    iwrb01_report(true, -4, ia, jj, indi);
    return -4;
  }
  if (!valid_array(ia) || jj < 1) {
    iwrb01_report(false, -1, ia, jj, indi);
    return -1;
  }
  const int64_t nwr = pool_nwr();
  const int64_t k = (static_cast<int64_t>(jj) - 1) / (nwr - SPARE) + 1;
  const int64_t x = cd_head(ia);
  // The array's chain knows its blocks by their storage words.
  int64_t steps = 0;
  for (int64_t m = bwd_link(x); m != x; m = bwd_link(m)) {
    if (++steps > chain_limit() || !is_buffer(m)) {
      put("(A,2I10)", {"     A buffer pointer has an impossible value.", static_cast<long long>(m),
                       static_cast<long long>(x)});
      iwrb01_report(false, -1, ia, jj, indi);
      return -1;
    }
    const int32_t* head = block_data(m);
    if (head[0] == ia && head[1] == k) {
      indi = word32(m);
      return indi;
    }
  }

  int64_t block = 0;
  bool made = false;
  int status = 0;
  const Fault fault = locate(ia, k, block, made, status);
  if (fault == Fault::NoRoom) {
    iwrb01_report(true, -4, ia, jj, indi);
    return -4;
  }
  if (fault != Fault::None) {
    put("(A,I6)", {fault == Fault::MasterRead ? "     Error reading from Master-file. ISTUS="
                                               : "     Error writing to Master-file. ISTUS=",
                   status});
    iwrb01_report(false, -1, ia, jj, indi);
    return -1;
  }
  const int64_t lad = (block - 1) * nwr;
  const int32_t b = IBGT02(word32(x), word32(lad), 0, 0);
  if (b < 0) {
    iwrb01_report(false, -1, ia, jj, indi);
    return -1;
  }
  int32_t* data = block_data(b);
  if (made) {
    // A new block, zero-filled; modified, so that it reaches the CD-file.
    std::fill(data, data + nwr, 0);
    data[0] = ia;
    data[1] = word32(k);
    set_owner(b, word32(x));
  } else {
    const int32_t cd = cd_file();
    const int r = IINP00(cd, word32(nwr), data, word32(lad), cd);
    if (r != nwr) {
      release_buffer(b);
      put("(A,I6)", {"     Error reading from CD-file. ISTUS=", r});
      iwrb01_report(false, -1, ia, jj, indi);
      return -1;
    }
    set_owner(b, word32(-x));
  }
  lad_word(b) = word32(lad);
  hash_insert(x, lad, b);
  indi = b;
  return b;
}

void NCDR01(int32_t ia, int32_t& ip, int32_t nw, int32_t* array) { cd_transfer(false, ia, ip, nw, array); }

void NCDW01(int32_t ia, int32_t& ip, int32_t nw, int32_t* array) { cd_transfer(true, ia, ip, nw, array); }

int32_t ICDR00(int32_t ia, int32_t ip) {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return 0;
  if (c.IPSWCD > 0) trace_line("ENTERING", "ICDR00", tw::fmt::line("(A,I4,A,I15)", {"IA=", ia, " IP=", ip}));
  int code = 0;
  int32_t value = 0;
  if (!valid_array(ia) || ip <= 0) {
    code = -2;
  } else {
    int32_t indi = 0;
    const int b = IWRB01(ia, ip, indi);
    if (b < 0) {
      code = b == -4 ? -4 : -1;
    } else {
      value = block_data(b)[SPARE + (ip - 1) % (pool_nwr() - SPARE)];
      stamp(b);
      move_last(cd_head(ia), b);
    }
  }
  if (code != 0) {
    c.IERR = code;
    error_return("ICDR00", code);
    put("(5X,A,I4,A,I15)", {"INPUT ARGUMENTS : IA=", ia, " IP=", ip});
    WALK00();
    return 0;
  }
  if (c.IPSWCD > 0) trace_line("LEAVING", "ICDR00", tw::fmt::line("(A,I8)", {"ICDR00=", value}));
  return value;
}

void CDAC01(int32_t iarr, int32_t& ip, int32_t nw, int32_t icd) {
  std::array<int32_t, PIECE> piece;
  piece.fill(icd);
  // A negative count is NCDW01's to refuse.
  if (nw < 0) return NCDW01(iarr, ip, nw, piece.data());
  for (int32_t left = nw; left > 0 && DHSCOM.IERR >= 0; left -= PIECE)
    NCDW01(iarr, ip, std::min(left, PIECE), piece.data());
}

int32_t CDSP01(int32_t ia, int32_t ip) {
  if (!valid_array(ia) || DHSCOM.NCDF != 2) return 0;
  const int64_t nwr = cd_nwr();
  const int64_t nd = nwr - SPARE;
  // The array holds the blocks up to its high-water mark; the CD-file has
  // room for its largest length in whole blocks.
  const int64_t mark = std::max<int32_t>(cd_mark(ia), 0);
  const int64_t held = (mark + nd - 1) / nd * nd;
  const int64_t left = std::max<int64_t>(held - ip + 1, 0);
  const int64_t free_blocks =
      std::max<int64_t>(buffer_word(cd_file() + E_MXPHYS) / nwr - CDSCOM.NCDBLK, 0);
  return word32(left + free_blocks * nd);
}

int32_t IACD03(int32_t iarr, int32_t nw) {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return 0;
  const std::string args = tw::fmt::line("(A,I6,A,I6)", {"IARR=", iarr, " NW=", nw});
  if (c.IPSWAL > 2) trace_line("ENTERING", "IACD03", args);
  auto failed = [&](int code) {
    c.IERR = code;
    error_return("IACD03", code);
    put_line("     ENTERING IACD03 : " + args);
    WALK00();
    return 0;
  };
  if (!valid_array(iarr) || nw < 0) return failed(-2);
  int32_t at = first_free_position(iarr);
  const int32_t p = c.IERR < 0 ? 0 : ICDR00(10, at);
  if (c.IERR < 0) return 0;
  if (p <= 0) {
    c.IERR = 2;
    put_line("     ENTERING IACD03 : " + args);
    put("(//)");
    put_line(" *** WARNING FROM IACD03 ***");
    put("(A,I3)", {" FLAG =", 2});
    put("(A,A,I6)", {" ALLOCATION POINTER IS NEGATIVE.", " IP=", p});
    return 0;
  }
  if (CDSP01(iarr, p) < nw) return failed(-3);
  if (nw > 0) {
    int32_t next = word32(static_cast<int64_t>(p) + nw);
    NCDW01(10, at, 1, &next);
  }
  if (c.IPSWAL > 2) trace_line("LEAVING", "IACD03", tw::fmt::line("(A,I6)", {"IP=", p}));
  return c.IERR < 0 ? 0 : p;
}

void RECD03(int32_t iarr, int32_t ip, int32_t nw) {
  DhsCom& c = DHSCOM;
  if (c.IERR < 0) return;
  const std::string args = tw::fmt::line("(A,I6,A,I6,A,I6)", {"IARR=", iarr, " IP=", ip, " NW=", nw});
  if (c.IPSWAL > 2) trace_line("ENTERING", "RECD03", args);
  auto failed = [&](int code) {
    c.IERR = code;
    error_return("RECD03", code);
    put_line("     ENTERING RECD03 : " + args);
  };
  if (!valid_array(iarr) || ip <= 0 || nw <= 0) {
    failed(-2);
    return WALK00();
  }
  int32_t at = first_free_position(iarr);
  const int32_t f = c.IERR < 0 ? 0 : ICDR00(10, at);
  if (c.IERR < 0) return;
  const int64_t end = static_cast<int64_t>(ip) + nw;
  if (end > f) {
    failed(-3);
    put("(5X,A,I6)", {"FIRST FREE ELEMENT IN CD-ARRAY:", f});
    return WALK00();
  }
  // Only the last area handed out moves the first free element back.
  if (end == f) NCDW01(10, at, 1, &ip);
  if (c.IPSWAL > 2) trace_line("LEAVING", "RECD03");
}
