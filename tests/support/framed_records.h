// The records of an unformatted sequential file, found by its length markers
// alone: each record is a 4-byte little-endian length, the data, and the
// same length again.  The tests of files the program writes walk them with
// this rather than with the program's own reader.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tw::test {

struct FramedRecord {
  int64_t offset;  ///< of the record's first data byte in the file
  int64_t length;  ///< bytes of data
};

/// The records of FILE in order; the walk stops at the first frame that does not close.
inline std::vector<FramedRecord> framed_records(const std::string& file) {
  std::vector<FramedRecord> out;
  auto marker = [&](std::size_t at) {
    uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<unsigned char>(file[at + i])) << (8 * i);
    return static_cast<int64_t>(v);
  };
  std::size_t pos = 0;
  while (pos + 4 <= file.size()) {
    const int64_t len = marker(pos);
    if (pos + 8 + static_cast<std::size_t>(len) > file.size() || marker(pos + 4 + static_cast<std::size_t>(len)) != len)
      break;
    out.push_back({static_cast<int64_t>(pos) + 4, len});
    pos += 8 + static_cast<std::size_t>(len);
  }
  return out;
}

/// The data of record R of FILE.
inline std::string record_data(const std::string& file, const FramedRecord& r) {
  return file.substr(static_cast<std::size_t>(r.offset), static_cast<std::size_t>(r.length));
}

}  // namespace tw::test
