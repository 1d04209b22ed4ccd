// Routines of the interface-file conversion that the driver calls at their
// places but whose bodies are not built yet.
#pragma once

#include <string_view>

/// Translates one line of an XYZFEM/XYZELE command file or of the user's
/// input (names of the converted model) onto IOUT; LEN the line's length.
void TRXLIN(int IOUT, int ILOG, std::string_view LINE, int LEN);
