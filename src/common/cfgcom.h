// CFGCOM: the site configuration as read at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/area.h"

struct CfgCom {
  static constexpr int MAXCFG = 2000;  ///< capacity in lines
  static constexpr int LINLEN = 70;    ///< characters per stored line
  int32_t NCFG = 0;                    ///< number of lines kept (0..MAXCFG)
  /// the kept lines, 70 characters each, blank-padded; line k at CFGLIN[k-1]
  std::array<std::string, MAXCFG> CFGLIN = [] {
    std::array<std::string, MAXCFG> a;
    a.fill(std::string(LINLEN, ' '));
    return a;
  }();
};

TW_DATA_AREA(CfgCom, CFGCOM);
