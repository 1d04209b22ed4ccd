// The OPTIONS card and its flags.
#pragma once

#include <string>
#include <vector>

/// Decodes the entries of one OPTIONS card.
void RDOPTN(int& iopend, const std::vector<std::string>& entry, int& ncard);
/// Prints the options summary page.
void PROPTS();
