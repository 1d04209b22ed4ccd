// Work files and job files of a run.
#pragma once

#include <string_view>

/// Opens the work files; STATUS is the restart file's status ("NEW" or "OLD").
void OPNWRK(std::string_view status);
/// Writes the restart copy of the input on IUNIT, reading the source-input unit.
void INCONCAT(std::string_view name, int iunit);
/// Opens the loads interface file and writes its header records.
void OPNLDF(std::string_view dir, std::string_view name, std::string_view ext, std::string_view status,
            std::string_view form);
/// Opens the VTF files (ASCII or binary) and writes their first lines.
void OPNVTF(std::string_view name1, std::string_view name2, std::string_view text);
/// Prepares the card file for the next load case.
void NEXTLC();
