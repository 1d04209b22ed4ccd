// Work files and job files of a run.
#pragma once

#include <string_view>

/// Opens the ten work files (restart file, scratch units, trace file, sorted-card
/// file); STATUS is the restart file's status ("NEW" or "OLD").  A restart file
/// that cannot be opened stops the run; any other failure counts a fatal error.
void OPNWRK(std::string_view status);
/// Writes the restart copy of the input on IUNIT, reading the source-input unit
/// (NAME, the copy's name, is for messages only).
void INCONCAT(std::string_view name, int iunit);
/// Opens the loads interface file DIR + NAME + EXT on NKORLD and writes its
/// IDENT and DATE records; FORM "FORMATTED" or "UNFORMATTED".
void OPNLDF(std::string_view dir, std::string_view name, std::string_view ext, std::string_view status,
            std::string_view form);
/// Opens the VTF files (ASCII under the OPTIONS flag FORM, else binary) and
/// writes their first lines; NAME1 and NAME2 are the base names, TEXT the version.
void OPNVTF(std::string_view name1, std::string_view name2, std::string_view text);
/// Prepares the card file for the next load case.
void NEXTLC();
