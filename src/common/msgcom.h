// MSGCOM: state of the MESSAG message module (buffer, levels, classes).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/area.h"

struct MsgCom {
  static constexpr int MAXLIN = 24;  ///< buffer capacity in lines
  static constexpr int LINWID = 80;  ///< characters per buffer line
  static constexpr int NBUF = MAXLIN * LINWID;  ///< buffer size in characters
  int32_t IPRUNI = 0;  ///< print unit that issued lines also go to (0 or less: none)
  int32_t MAXLNS = MAXLIN;  ///< capacity of the buffer in lines
  int32_t LWIDTH = LINWID;  ///< characters per buffer line
  int32_t NLINES = 0;  ///< buffer lines holding the current message
  int32_t ISCAN = 1;   ///< 1-based position over the whole buffer where the next field search starts
  int32_t NBUFSZ = NBUF;  ///< buffer size in characters
  int32_t NSTARS = 0;  ///< width of the star marker in front of the first line
  int32_t MSTARU = 0;  ///< highest message level (at most 10)
  int32_t LSTARU = 0;  ///< default level for ISEV -1 and 99
  int32_t IOFF[10] = {};  ///< OFF counter per level 0-9; a level is off while its counter is 1 or more
  int32_t IWAR = 2;    ///< lowest level counted as a warning
  int32_t IERR = 4;    ///< lowest level counted as an error
  /// the text buffer: 24 lines of 80 characters held as one string, line k at
  /// characters 80(k-1)+1 .. 80k
  std::string TEXT = std::string(NBUF, ' ');
};

TW_DATA_AREA(MsgCom, MSGCOM);
