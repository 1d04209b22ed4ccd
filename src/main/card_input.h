// The card front end and the deck sorter.
//
// Order of a run (input level 2 or more): RDCTRL reads every card once and
// writes them class-coded to the card scratch unit; PROPTS prints the options
// summary; ECHINP echoes the card file when the JOB card asks for it; REFORM
// sorts the data cards deck by deck into the sorted-card file "inp_echo.txt",
// which becomes the card unit; PRCSUM prints the preliminary data format
// summary and refuses a job that misses a required deck.  Inputs in the old
// layout (input level below 2) call RDOLDF instead and are not sorted.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/crdcom.h"

/// Reads the whole card file, acts on the control cards, writes the card scratch unit.
void RDCTRL();
/// Numbered echo of the card file on the print file.
void ECHINP();
/// Control part of an input in the old layout.
void RDOLDF();
/// Sorts the data cards deck by deck into the sorted-card file.
void REFORM();
/// Prints the preliminary data format summary.
void PRCSUM();

namespace tw::cards {

constexpr int NCTLUSE = 7;  ///< control keywords in use in CTLKEY

/// The control-card table: 20 slots of 8 characters, the first 7 in use
/// ("****", JOB, TITLE, OPTIONS, RESTART, TRACE, GRAPHICS); the position of a
/// keyword is its control code.
extern const std::array<std::string, NCTLKY> CTLKEY;

/// The control code 1-7 of CARD (its columns 1..n equal to the keyword of
/// significant length n, tried in code order), 0 when it is no control card.
int control_code(std::string_view card);

/// The 15 entries of a fixed-column OPTIONS card: 14 of 4 characters in
/// columns 9-12, 14-17, ..., 74-77 and the unused fifteenth in columns 78-80.
std::vector<std::string> fixed_option_entries(std::string_view card);

/// Sets JOBTTL words 1-15 (characters 1-60) from TEXT60; words 16-20 are kept.
void set_job_title(std::string_view text60);

}  // namespace tw::cards
