#include "output/vtf_writer.h"

// Binary VTF files are not yet written.
void VtfOpenFile(std::string_view, std::string_view) {}
void VtfCloseFile() {}
