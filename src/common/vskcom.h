// VSKCOM: the work lists of the VOSK-format model reader.
//
// Groups, sections, SMEM entries and noted members as the reader collects
// them, with their counts and the VOSK defaults.  Diameters, thicknesses and
// section dimensions are in inches as the VOSK cards give them; the reader
// converts them to the job's length unit only when it makes the geometries.
// The counts live here, not in MODCOM, whose words belong to the
// interface-file conversion.
#pragma once

#include <cstdint>
#include <string>

#include "common/area.h"
#include "common/onebased.h"

struct VskCom {
  static constexpr int MAXGRP = 2000;  ///< groups, those of GRUP cards and the derived ones together
  static constexpr int MAXSEC = 1000;  ///< sections
  static constexpr int MAXSMM = 500;   ///< SMEM entries
  static constexpr int MAXNOT = 1000;  ///< noted members

  // ---- Groups: rows 1..NGRUP from GRUP cards, then the derived ones ----
  int32_t NGRUP = 0;  ///< groups from GRUP cards
  int32_t NGRPU = 0;  ///< groups in use, with those derived from member overrides and "***" groups
  tw::Arr1<std::string> GRPLBL = tw::Arr1<std::string>(MAXGRP, std::string(3, ' '));  ///< group label
  tw::Arr1<std::string> GRPSEC = tw::Arr1<std::string>(MAXGRP, std::string(7, ' '));  ///< section label, blank: none
  tw::Arr1<double> GRPDIA = tw::Arr1<double>(MAXGRP);  ///< outer diameter, inches
  tw::Arr1<double> GRPTHK = tw::Arr1<double>(MAXGRP);  ///< wall thickness, inches
  tw::Arr1<char> GRPFLD = tw::Arr1<char>(MAXGRP, ' ');  ///< flood code "1", "2", "3" or blank ("0" is read as "1")
  tw::Arr1<double> GRPEFD = tw::Arr1<double>(MAXGRP);  ///< effective diameter, inches (negative: properties set to zero)
  tw::Arr1<double> GRPSAF = tw::Arr1<double>(MAXGRP);  ///< steel area factor D^2 - (D - 2t)^2, in^2 (0: none)
  tw::Arr1<int32_t> GRPDRV = tw::Arr1<int32_t>(MAXGRP);  ///< 1 for a group derived from a member override ("#")
  tw::Arr1<int32_t> GRPMAT = tw::Arr1<int32_t>(MAXGRP);  ///< material row of the group's members, 0 until first used

  // ---- Sections of SECT cards ----
  int32_t NSECT = 0;  ///< sections
  tw::Arr1<std::string> SECLBL = tw::Arr1<std::string>(MAXSEC, std::string(7, ' '));  ///< section label
  tw::Arr1<std::string> SECTYP = tw::Arr1<std::string>(MAXSEC, std::string(3, ' '));  ///< shape type ("WF", "PRI", "BOX", "TUB")
  tw::Arr1<double> SECARE = tw::Arr1<double>(MAXSEC);  ///< area, in^2 (not above 0: computed from the dimensions)
  tw::Mat1<double> SECDIM = tw::Mat1<double>(4, MAXSEC);  ///< SECDIM(1..4, s): dimensions 1-4, inches

  // ---- SMEM entries ----
  int32_t NSMEM = 0;  ///< SMEM entries
  tw::Arr1<double> SMMKEY = tw::Arr1<double>(MAXSMM);  ///< effective-diameter key, inches
  tw::Arr1<double> SMMDIA = tw::Arr1<double>(MAXSMM);  ///< replacement diameter, inches (12 x the value read)
  tw::Arr1<double> SMMCD = tw::Arr1<double>(MAXSMM);   ///< drag value
  tw::Arr1<double> SMMCA = tw::Arr1<double>(MAXSMM);   ///< added-mass value

  // ---- Noted members (printed with warning 31) ----
  int32_t NNOTE = 0;  ///< noted members listed
  int32_t NNOTEX = 0; ///< noted members beyond MAXNOT, counted only
  /// NOTMEM(1, k), NOTMEM(2, k): joints A and B; NOTMEM(3, k): note 1 "*"
  /// properties set to zero, 2 "@" skipped, 3 "#" wall thickness set to zero.
  tw::Mat1<int32_t> NOTMEM = tw::Mat1<int32_t>(3, MAXNOT);

  // ---- Defaults (DEFAULTS card) ----
  double VJACK = 1.0;                  ///< steel weight jack factor
  double VDENS = 490.0;                ///< steel density, lb/ft^3
  double VDRAG = double(0.6f);         ///< drag coefficient
  double VADDM = 1.0;                  ///< added-mass coefficient
  double VGRAV = double(32.2f);        ///< gravity, ft/s^2

  // ---- Limits and messages ----
  /// Limit messages already given by this reading, one bit per message number
  /// (VOSK errors 2, 3, 4, 8, 10, 11; bit 0 the material table's limit), so
  /// that each overflow is reported once.
  int32_t LIMMSG = 0;
  int32_t IVSKPG = 0;  ///< 1 once the first VOSK message of the run has started its page
};

TW_DATA_AREA(VskCom, VSKCOM);
