// Writer of binary VTF animation files.
#pragma once

#include <string_view>

/// Creates the binary VTF file NAME and writes TEXT as its internal string.
void VtfOpenFile(std::string_view name, std::string_view text);
/// Closes the binary VTF file; does nothing when none is open.
void VtfCloseFile();
