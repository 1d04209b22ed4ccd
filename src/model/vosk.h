// The VOSK-format model reader and its helpers.
//
// RDVOSK (declared in model/model_decks.h) builds structure 1 from VOSK
// cards staged on the formatted scratch unit NSD9 when the run's VOSK switch
// (OPTIONS flag 18, OPT_STARS) is on.  It reads the unit three times:
//   1. JOINT, GRUP, SECT, SMEM, DEFAULTS (and IUNITS, handed to VSKCRD):
//      nodes, groups, sections, SMEM entries, defaults; then the default
//      steel material, the equivalent tubes of the groups with a section and
//      the steel area factors;
//   2. MEMBER: one TUBE element per member;
//   3. NONSTR: the non-structural members, repeats x elements per card, with
//      their load projection (PRJLOD for structure 1);
// then it makes one TUBE geometry per group in use and prints the defaults,
// the group-to-geometry table and the noted members.  Everything is appended
// after what decks 1-4 left in the model tables.
//
// Units: joint coordinates in feet with offsets in inches; diameters,
// thicknesses and section values in inches; the steel density in lb/ft^3
// and gravity in ft/s^2.  The length factor is 1 (ENGLISH) or 0.3048006
// (METRIC), the inch factor 1/12 or 0.02540005, the force factor 1 or
// 4.4482222, all single-precision constants widened.
#pragma once

#include <array>
#include <string_view>

/// Numbered VOSK messages on the print unit: 1-17 errors (" **** VOSK ERROR
/// NO." and the number; NERR + 1), 31-33 warnings 1-3 (" **** VOSK WARNING
/// NO." 1-3; NWARN + 1), 18-30 and any other number nothing.  The first
/// message of a run starts a new page; each message follows an empty line.
/// I1-I3 are numbers, T1 and T2 texts (labels and codes) of the message.
void VSKMSG(int num, int i1, int i2, int i3, std::string_view t1, std::string_view t2);

/// Equivalent tube of the section labelled SECT used by group GRUP: outer
/// diameter D and wall thickness T in inches.  Error 12 when no SECT card has
/// the label, 14 for an unknown shape type, 13 when the tube has a negative
/// area or a D or T not above 0, warning 32 when a BOX or TUB section lacks
/// its dimensions (a solid rod of the area).  D and T are changed only when
/// the tube is found.
void CALEQT(std::string_view sect, std::string_view grup, double& d, double& t);

/// Group of a member (KIND 1, MEMBER) or non-structural member (KIND 2,
/// NONSTR) from joint JA to JB (user numbers, for the messages).  LABEL is the
/// group label; for a NONSTR with a blank label the group "***" of diameter D
/// and thickness T (inches) is found or made.  DE and FLOOD are the card's
/// overrides of the effective diameter (0: none) and flood code (blank: none)
/// on entry, the group's values on return.  An override that differs from the
/// group gives a derived group (marked "#").  IG is the group's row, 0 after
/// error 5 (label not defined) or 11 (more than MAXGRP groups in use).
void FNDGRP(int kind, int ja, int jb, std::string_view label, double& de, char& flood, double d, double t,
            int maxgrp, int& ig);

/// INDEX = the first material row of ISTART+1..NMATE whose value lies within
/// 0.001 of VALUE; else a material is appended with that value and the number
/// of the row before it minus 1.  INDEX 0 when the material table is full
/// (input data error 7, reported once per run).
void FNDMAT(double value, int istart, int& index);

/// Receives the IUNITS cards; they carry nothing this reader uses.
void VSKCRD(std::string_view card);

namespace tw::vosk {

/// An equivalent tube and what its section lacked.
struct EquivalentTube {
  double d = 0.0;              ///< outer diameter
  double t = 0.0;              ///< wall thickness
  bool solid_rod = false;      ///< BOX or TUB without its dimensions: a solid rod of the area (warning 32)
  bool bad_shape = false;      ///< an unknown shape type (error 14); D and T are 0
  bool bad = false;            ///< a negative area, or a D or T not above 0 (error 13)
};

/// The tube of the same area as a section of shape SHAPE (3 characters) with
/// area AREA (not above 0: computed from DIM) and dimensions DIM(1..4), by
/// the shape's rule: "WF" (first two letters) and "PRI" are solid rods of the
/// area; "BOX" and "TUB" tubes of diameter 2 sqrt(d1 d3 / pi) and d1 whose
/// wall gives the area.
EquivalentTube equivalent_tube(std::string_view shape, double area, const std::array<double, 4>& dim);

// ---- Shared by the reader's routines ----

/// Single-precision constants of the reader, widened.
inline const double kPi = double(3.1415927f);
inline const double kQuarterPi = double(0.7853982f);

/// The flood code of a card column: "0" is read as "1".
char flood_code(char c);

/// True the first time limit message NUM is asked for in this reading
/// (VSKCOM.LIMMSG); 0 stands for the material table's limit.
bool first_limit_report(int num);

/// The steel area factor of group G by its rule: D^2 - (D - 2t)^2 when its
/// effective diameter is negative or its flood code blank, else 0.
void set_area_factor(int g);

/// Forgets the look-up index of the groups (a new reading).
void forget_lookups();

/// The model counts before and after the reading, for the trace.
struct ModelCounts {
  int nodes = 0, elements = 0, materials = 0, geometries = 0;
};

/// The page of the VOSK defaults.
void print_defaults();
/// The group-to-geometry table of geometry rows FIRST..LAST, 50 lines a page,
/// with its footnotes.
void print_correspondence(int first, int last);
/// Warning 31 and the noted members, eight to a line (nothing when none).
void print_noted();
/// The trace line at the start of the reader, with the VOSK switch.
void trace_start(int ivosk);
/// The trace tables of the nodes, elements, materials and geometries added.
void trace_diagnostics(const ModelCounts& from, const ModelCounts& to);

}  // namespace tw::vosk
