// Writer of binary VTF files: the block writers and the wrappers that the
// analysis code calls.
//
// Each block is composed in memory word by word and then handed to the stream
// in one write followed by a flush, so that a full disk or a lost file shows
// at the block that suffered it, not at the close.  A short write leaves
// exactly the words before the failing one on the file.  The first failed
// write or close of a file is reported as for every file of a run (standard
// error, message log, one error counted); the block messages follow as ever.
//
// A file is created as every file of a run is: never over the card input, an
// earlier version kept as ".bak", a device or FIFO written in place.  A file
// that cannot be created costs one warning and a line on the message log.
#include "output/vtf_writer.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/area.h"
#include "common/unitcom.h"
#include "common/wrncom.h"
#include "framework/file_open.h"
#include "framework/units.h"

namespace {

struct CloseStream {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

/// The one binary stream of the run.
struct VtfState {
  std::unique_ptr<std::FILE, CloseStream> stream;  ///< the open file, or none
  std::string name;                                ///< its name
  bool failed = false;                             ///< a write failure has been reported
  int create_status = 0;                           ///< status of the last failed creation
};

TW_DATA_AREA(VtfState, VTFSTA);

// Block type codes and the fixed words of the format.
constexpr int kNodes = 1001;
constexpr int kElements = 1007;
constexpr int kGeometry = 1008;
constexpr int kPlotSeries = 1016;
constexpr int kInternalString = 1022;
constexpr int kTransResult = 1026;
constexpr int kViewTransform = 1027;
constexpr int kPipe = 1028;
constexpr int kInternalStringNumber = 30001;
constexpr int kEndMark = -999;
constexpr int kFileHead[4] = {231272, -160871, 251271, 1};
/// Bit pattern of the single-precision value nearest 3.0e38 (7F61B1E6): the
/// "no limit" of the plot-series axis ranges.
constexpr int kNoLimitBits = 2137108966;
constexpr std::size_t kTextField = 80;

/// The words of one block (or of one part of a block) in file order.
class Words {
 public:
  Words& i(int v) {
    const auto u = static_cast<std::uint32_t>(v);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<unsigned char>(u >> shift));
    return *this;
  }
  Words& r(double v) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // 2^128 and beyond lie past the largest float even after rounding; the
    // nearest single-precision value there is the infinity of that sign.
    const float f = std::isfinite(v) && std::fabs(v) >= 0x1p128 ? (v > 0 ? inf : -inf) : static_cast<float>(v);
    return i(static_cast<int>(std::bit_cast<std::uint32_t>(f)));
  }
  /// An 80-byte field: the text, then zero bytes; cut to 80 characters.
  Words& text(std::string_view t) {
    const std::size_t n = t.size() < kTextField ? t.size() : kTextField;
    bytes_.insert(bytes_.end(), t.begin(), t.begin() + static_cast<std::ptrdiff_t>(n));
    bytes_.insert(bytes_.end(), kTextField - n, static_cast<unsigned char>(0));
    return *this;
  }
  Words& end() { return i(kEndMark); }
  /// The four frame words of a block.
  Words& frame(int type, int number, int header_size, int data_size) {
    return i(type).i(number).i(header_size).i(data_size);
  }
  const std::vector<unsigned char>& bytes() const { return bytes_; }

 private:
  std::vector<unsigned char> bytes_;
};

/// A line on the message log, when it is open.
void log_line(const std::string& text) {
  if (tw::units::is_open(UNITCOM.NLOG)) tw::units::write_line(UNITCOM.NLOG, " " + text);
}

/// The first failed write or close of the file: standard error, the message log, one error.
void report_write_failure() {
  if (VTFSTA.failed) return;
  VTFSTA.failed = true;
  const std::string text =
      tw::units::write_failure_text(VTFSTA.name, tw::units::status_from_errno(errno, tw::units::IOS_WRITE_ERROR));
  std::fprintf(stderr, "**** ERROR: %s\n", text.c_str());
  std::fflush(stderr);
  ++UNITCOM.NERR;
  log_line("**** ERROR: " + text);
}

/// Puts W on the stream.  1 when every byte reached the file, else 0.
int put(const Words& w) {
  std::FILE* f = VTFSTA.stream.get();
  if (f == nullptr) return 0;
  const auto& b = w.bytes();
  if ((!b.empty() && std::fwrite(b.data(), 1, b.size(), f) != b.size()) || std::fflush(f) != 0) {
    report_write_failure();
    return 0;
  }
  return 1;
}

/// A byte count that must fit in one integer word; none when it does not.
std::optional<int> size_word(std::int64_t bytes) {
  if (bytes < 0 || bytes > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
  return static_cast<int>(bytes);
}

/// Nodes per element of a type code; 0 for codes the format does not carry.
int nodes_per_element(int type_code) {
  switch (type_code) {
    case 1: return 2;  // beam
    case 3: return 3;  // triangle
    case 5: return 4;  // quadrilateral
    default: return 0;
  }
}

/// Holds N at least COUNT elements (COUNT >= 0)?
template <class T>
bool holds(std::span<const T> a, std::int64_t count) {
  return count >= 0 && static_cast<std::int64_t>(a.size()) >= count;
}

void report(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace

namespace tw::vtf {

bool file_is_open() { return VTFSTA.stream != nullptr; }

std::string_view trimmed_text(std::string_view text) {
  const std::size_t b = text.find_first_not_of(' ');
  if (b == std::string_view::npos) return {};
  return text.substr(b, text.find_last_not_of(' ') - b + 1);
}

std::string_view trim_caller_text(std::string_view text) {
  std::size_t n = text.size();
  while (n > 1 && text[n - 1] == ' ') --n;
  return text.substr(0, n);
}

}  // namespace tw::vtf

// ---------------------------------------------------------------------------
// Block writers.

int VtfWriteInt(int value) { return put(Words().i(value)); }

int VtfWriteText80(std::string_view text) { return put(Words().text(text)); }

int VtfWriteEndMark() { return put(Words().end()); }

int VtfCreateFile(std::string_view name) {
  if (VTFSTA.stream != nullptr) {
    report("File already open!");
    VTFSTA.create_status = tw::units::IOS_UNIT_OPEN;
    return 0;
  }
  const std::string path(name);
  bool in_place = false;
  VTFSTA.create_status = tw::prepare_new_file(path, in_place);
  if (VTFSTA.create_status != 0) return 0;
  VTFSTA.stream.reset(std::fopen(path.c_str(), in_place ? "r+b" : "wb"));
  if (VTFSTA.stream == nullptr) {
    VTFSTA.create_status = tw::units::status_from_errno(errno, tw::units::IOS_OPEN_FAILURE);
    return 0;
  }
  VTFSTA.name = path;
  VTFSTA.failed = false;
  Words w;
  for (int v : kFileHead) w.i(v);
  return put(w);
}

int VtfWriteInternalString(std::string_view text) {
  Words w;
  w.frame(kInternalString, kInternalStringNumber, 8, static_cast<int>(kTextField)).text(text).end();
  return put(w);
}

int VtfWriteNodesBlock(std::span<const double> xyz, int n, std::span<const int> ids, int node_block) {
  const auto data = size_word(16 * std::int64_t{n});
  if (!data || !holds(ids, n) || !holds(xyz, 3 * std::int64_t{n})) return 0;
  Words w;
  w.frame(kNodes, node_block, 16, *data).i(1).i(n);
  for (std::size_t k = 0; k < static_cast<std::size_t>(n); ++k)
    w.i(ids[k]).r(xyz[3 * k]).r(xyz[3 * k + 1]).r(xyz[3 * k + 2]);
  w.end();
  return put(w);
}

int VtfWriteElementsBlock(std::span<const int> connect, int n, int type_code, int element_block,
                          std::span<const int> element_ids, int node_block, std::span<const int> xsec,
                          std::string_view name) {
  const int d = nodes_per_element(type_code);
  if (d == 0) return 0;
  const bool beams = type_code == 1;
  const auto data = size_word(std::int64_t{n} * (d + 6) * 4);
  if (!data || !holds(element_ids, n) || !holds(connect, std::int64_t{d} * n) || (beams && !holds(xsec, n)))
    return 0;
  Words w;
  w.frame(kElements, element_block, 116, *data).i(node_block).text(name).r(-1.0).r(-1.0).r(-1.0).i(1).i(n).i(1);
  const auto nn = static_cast<std::size_t>(n);
  for (std::size_t e = 0; e < nn; ++e) {
    w.i(20).i(type_code).i(1);
    if (beams)
      w.i(xsec[e]).i(-1);
    else
      w.i(-1).i(-1);
    w.i(element_ids[e]);
    // Node k of element e stands in column k of the n x d table.
    for (std::size_t k = 0; k < static_cast<std::size_t>(d); ++k) w.i(connect[k * nn + e]);
  }
  w.end();
  return put(w);
}

int VtfWriteGeometryBlock(std::string_view title, int m, std::span<const int> element_blocks) {
  const auto data = size_word(104 + 4 * std::int64_t{m});
  if (!data || !holds(element_blocks, m)) return 0;
  Words w;
  w.frame(kGeometry, 1, 92, *data).text(title).i(1);
  w.i(1).text("").r(0.0).i(m).i(0).i(-1).i(-1);
  for (std::size_t k = 0; k < static_cast<std::size_t>(m); ++k) w.i(element_blocks[k]);
  w.end();
  return put(w);
}

int VtfWriteSeriesHeader(std::string_view job_name, int s, int p) {
  if (s < 0 || p < 0) return 0;
  const auto data = size_word(std::int64_t{s} * (std::int64_t{p} + 12) * 8);
  if (!data) return 0;
  Words w;
  w.frame(kPlotSeries, 1, 276, *data).text(std::string("Job name: ").append(job_name)).text("Time (s)").text("Value");
  for (int k = 0; k < 6; ++k) w.i(kNoLimitBits);
  w.i(s);
  return put(w);
}

int VtfWriteSeriesData(int p, int index, int s, std::span<const double> values, std::string_view name) {
  if (!holds(values, 2 * std::int64_t{p})) return 0;
  Words w;
  w.text(name).r(1.0).r(1.0).r(1.0).i(p);
  const auto np = static_cast<std::size_t>(p);
  for (std::size_t k = 0; k < np; ++k) w.r(values[k]).r(values[np + k]);
  if (index == s) w.end();
  return put(w);
}

int VtfWriteTransResultBlock(int element_block, int result_id, std::span<const double> values12) {
  if (!holds(values12, 12)) return 0;
  Words w;
  w.frame(kTransResult, result_id, 16, 48).i(-1).i(element_block);
  for (std::size_t k = 0; k < 12; ++k) w.r(values12[k]);
  w.end();
  return put(w);
}

int VtfWriteViewTransformBlock(int step, std::string_view step_name, int mode, int t, int r, double time) {
  Words w;
  switch (mode) {
    case 1: {
      const auto data = size_word(std::int64_t{t} * (std::int64_t{r} + 23) * 4);
      if (!data) return 0;
      w.frame(kViewTransform, 1, 92, *data).text(" ").i(t);
      break;
    }
    case 2: {
      std::string name("Inc. Nr.: ");
      name.append(std::to_string(step)).append(", ").append(step_name);
      w.i(step).text(name).r(time).i(r);
      for (std::int64_t id = std::int64_t{step - 1} * r + 1; id <= std::int64_t{step} * r; ++id)
        w.i(static_cast<int>(id));
      break;
    }
    case 3:
      w.end();
      break;
    default:
      return 1;
  }
  return put(w);
}

int VtfWritePairBlock(int section, double outer_diameter, double wall_thickness) {
  Words w;
  w.frame(kPipe, section, 12, 20).i(1).i(12).i(1).i(2).r(outer_diameter).r(wall_thickness).end();
  return put(w);
}

// ---------------------------------------------------------------------------
// Wrappers.

using tw::vtf::trim_caller_text;

void VtfOpenFile(std::string_view name, std::string_view text) {
  const std::string_view file = trim_caller_text(name);
  const std::string_view string = trim_caller_text(text);
  if (!VtfCreateFile(file)) {
    report("Error creating VTF file:");
    report(file);
    // Only the animation is lost: the run goes on with one warning.
    ++WRNCOM.NWARN;
    std::string reason(72, ' ');
    IOSTXT(VTFSTA.create_status, reason);
    log_line("**** WARNING: VTF file " + std::string(file) + " could not be created (" +
             std::string(tw::vtf::trimmed_text(reason)) + ")");
    return;
  }
  if (!VtfWriteInternalString(string)) {
    report("Error writing INTERNALSTRING to VTF file:");
    report(string);
  }
}

void VtfWriteNodes(int node_block, int n, std::span<const int> ids, std::span<const double> xyz) {
  if (!VtfWriteNodesBlock(xyz, n, ids, node_block)) report("Error writing nodes");
}

void VtfWriteElements(int type_code, int element_block, int n, int node_block, std::span<const int> element_ids,
                      std::span<const int> connect, std::span<const int> xsec, std::string_view name) {
  if (!VtfWriteElementsBlock(connect, n, type_code, element_block, element_ids, node_block, xsec,
                             trim_caller_text(name)))
    report("Error writing elements");
}

void VtfWriteSeriesHead(int s, int p, std::string_view job_name) {
  if (!VtfWriteSeriesHeader(trim_caller_text(job_name), s, p)) report("Error writing 2dplotseries");
}

void VtfWriteSeries(int index, std::span<const double> values, int p, int s, std::string_view name) {
  if (!VtfWriteSeriesData(p, index, s, values, trim_caller_text(name))) report("Error writing 2dplotseries");
}

void VtfWriteTransResult(int element_block, int result_id, std::span<const double> values12) {
  if (!VtfWriteTransResultBlock(element_block, result_id, values12)) report("Error writing transformation matrices");
}

void VtfWritePair(int section, std::span<const double> values2) {
  // The pair writer shares the transformation writer's message.
  if (values2.size() < 2 || !VtfWritePairBlock(section, values2[0], values2[1]))
    report("Error writing transformation matrices");
}

void VtfWriteViewTransform(int mode, int t, int step, int r, double time, std::string_view step_name) {
  if (!VtfWriteViewTransformBlock(step, trim_caller_text(step_name), mode, t, r, time))
    report("Error Writing Glviewtransformation ");
}

void VtfWriteViewGeometry(int m, std::span<const int> element_blocks, std::string_view title) {
  if (!VtfWriteGeometryBlock(trim_caller_text(title), m, element_blocks)) report("Error writing Glviewgeometry");
}

void VtfCloseFile() {
  std::FILE* f = VTFSTA.stream.release();
  if (f == nullptr) return;
  if (std::fclose(f) != 0) report_write_failure();
  VTFSTA = VtfState{};
}
