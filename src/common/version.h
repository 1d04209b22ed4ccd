// The version of the program, set here and nowhere else: its version text
// (program headers, banner, loads and VTF files), the version stamp that a
// restart file must carry, and the release date of the version.  The release
// date belongs to the version, not to the build, so that the print files of
// one version are the same whatever day it was built.
#pragma once

#include <string>
#include <string_view>

namespace tw::version {

inline constexpr std::string_view PROGRAM_VERSION = "8.2-00";  ///< PRGVER, 10 characters blank-padded where stored
inline constexpr std::string_view VERSION_STAMP = "8.2";       ///< VERSTP, 8 characters blank-padded where stored
inline constexpr std::string_view RELEASE_DATE = "16-DEC-2014";  ///< DD-MON-YYYY

/// TEXT blank-padded to N characters: the stored form of a version text.
inline std::string stored(std::string_view text, std::size_t n) {
  std::string s(text);
  s.resize(n, ' ');
  return s;
}

}  // namespace tw::version
