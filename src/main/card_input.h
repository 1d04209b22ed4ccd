// The card front end and the deck sorter.
#pragma once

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
