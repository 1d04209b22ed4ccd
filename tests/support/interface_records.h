// A reader of the tests for sequential interface files, FORMATTED or
// UNFORMATTED, written from the file layout alone (it shares no code with
// the program's writers): a record is an eight-character name and values
// four to a line, continued under a blank name; DATE and TEXT records are
// followed by as many 72-character text lines as their third value says.
// In the UNFORMATTED form every line is one framed record: the name and
// four 32-bit floats, a text line its characters alone.
#pragma once

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "support/framed_records.h"

namespace tw::test {

struct InterfaceRecord {
  std::string name;                 ///< eight characters
  std::vector<float> values;        ///< four per line, the last line's spare fields included
  std::vector<std::string> texts;   ///< the text lines of DATE and TEXT
  std::vector<std::size_t> sizes;   ///< UNFORMATTED: bytes of each physical record; FORMATTED: each line's length
};

namespace detail {

inline bool has_text_lines(const std::string& name) { return name == "DATE    " || name == "TEXT    "; }

inline int text_line_count(const InterfaceRecord& r) {
  return r.values.size() >= 3 ? static_cast<int>(r.values[2] + (r.values[2] >= 0 ? 0.5f : -0.5f)) : 0;
}

}  // namespace detail

/// The records of a FORMATTED file given as its lines.  A line whose value
/// fields do not read as numbers makes ok false.
inline std::vector<InterfaceRecord> read_formatted_records(const std::vector<std::string>& lines, bool* ok = nullptr) {
  std::vector<InterfaceRecord> out;
  bool good = true;
  auto fields = [&](const std::string& l, InterfaceRecord& r) {
    for (std::size_t k = 0; k < 4; ++k) {
      const std::size_t at = 8 + 16 * k;
      const std::string f = l.size() >= at + 16 ? l.substr(at, 16) : std::string();
      try {
        std::size_t used = 0;
        r.values.push_back(std::stof(f, &used));
        if (f.find_first_not_of(' ', used) != std::string::npos) good = false;
      } catch (...) {
        good = false;
        r.values.push_back(0.0f);
      }
    }
    r.sizes.push_back(l.size());
  };
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    const std::string name = (l + std::string(8, ' ')).substr(0, 8);
    if (name == std::string(8, ' ')) {
      if (out.empty()) {
        good = false;
        continue;
      }
      fields(l, out.back());
      continue;
    }
    InterfaceRecord r;
    r.name = name;
    fields(l, r);
    if (detail::has_text_lines(name)) {
      const int n = detail::text_line_count(r);
      for (int k = 0; k < n && i + 1 < lines.size(); ++k) r.texts.push_back(lines[++i]);
    }
    out.push_back(std::move(r));
  }
  if (ok) *ok = good;
  return out;
}

/// The records of an UNFORMATTED file given as its bytes.
inline std::vector<InterfaceRecord> read_unformatted_records(const std::string& file) {
  std::vector<InterfaceRecord> out;
  const std::vector<FramedRecord> recs = framed_records(file);
  for (std::size_t i = 0; i < recs.size(); ++i) {
    const std::string data = record_data(file, recs[i]);
    auto values = [&](InterfaceRecord& r) {
      for (std::size_t k = 0; k < 4; ++k) {
        float v = 0.0f;
        if (data.size() >= 12 + 4 * k) std::memcpy(&v, data.data() + 8 + 4 * k, 4);
        r.values.push_back(v);
      }
      r.sizes.push_back(data.size());
    };
    const std::string name = data.substr(0, 8);
    if (name == std::string(8, ' ') && !out.empty()) {
      values(out.back());
      continue;
    }
    InterfaceRecord r;
    r.name = name;
    values(r);
    if (detail::has_text_lines(name)) {
      const int n = detail::text_line_count(r);
      for (int k = 0; k < n && i + 1 < recs.size(); ++k) {
        r.texts.push_back(record_data(file, recs[++i]));
        r.sizes.push_back(recs[i].length);
      }
    }
    out.push_back(std::move(r));
  }
  return out;
}

}  // namespace tw::test
