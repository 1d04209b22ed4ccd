/*
 * Parses a binary VTF file strictly, one block after another, and turns it into lists of nodes,
 * elements, steps and the like for tests to compare. read_bytes checks the file head and each
 * block's frame, then hands the shared Cursor to the reader for that block type. Each reader must
 * consume exactly the header and data sizes that the frame announces, and it checks the fixed
 * words on the way. The first broken rule throws a Fault, which ends the parse and comes back as
 * an error text with a byte offset.
 */
#include "vtf_test_reader.h"

#include <bit>
#include <fstream>
#include <iterator>

namespace vtfread {
namespace {

// Thrown by the cursor and the block readers, and caught in read_bytes. The offset counts bytes
// from the start of the buffer.
struct Fault {
  std::size_t offset;
  std::string what;
};

/// Little-endian 4-byte words and 80-byte text fields from a byte buffer.
class Cursor {
 public:
  explicit Cursor(const std::vector<unsigned char>& b) : b_(b) {}
  std::size_t pos() const { return pos_; }
  bool at_end() const { return pos_ == b_.size(); }
  [[noreturn]] void fail(const std::string& what) const { throw Fault{pos_, what}; }

  std::uint32_t word() {
    // The subtraction cannot wrap, because pos_ moves forward only after a check like this one and
    // so never exceeds the buffer size.
    if (b_.size() - pos_ < 4) fail("file ends inside a word");
    std::uint32_t v = 0;
    // Takes the highest byte first, which makes the result independent of the host's byte order.
    // Bytes E9 03 00 00 give 0x03E9, that is 1001.
    for (int k = 3; k >= 0; --k) v = (v << 8) | b_[pos_ + static_cast<std::size_t>(k)];
    pos_ += 4;
    return v;
  }
  int i() { return static_cast<int>(word()); }
  // Keeps the bit pattern instead of converting the number: the word 0x3F800000 becomes 1.0.
  float f() { return std::bit_cast<float>(word()); }
  /// An int that must have the value WANT.
  void expect(int want, const char* what) {
    // Remembered before the read, so that the fault points at the wrong word and not at the one
    // after it.
    const std::size_t at = pos_;
    const int got = i();
    if (got != want) throw Fault{at, std::string(what) + ": " + std::to_string(got) + ", expected " + std::to_string(want)};
  }
  void expect_float(float want, const char* what) {
    const std::size_t at = pos_;
    const float got = f();
    // An exact comparison, meant for constants that a float holds exactly. A NaN in the file also
    // fails here, since it differs from every value.
    if (got != want) throw Fault{at, std::string(what) + ": " + std::to_string(got) + ", expected " + std::to_string(want)};
  }
  /// A text field: its characters up to the first zero byte; every byte
  /// after that zero must be zero as well.
  std::string text() {
    if (b_.size() - pos_ < 80) fail("file ends inside a text field");
    std::string s;
    std::size_t k = 0;
    // A text that fills all 80 bytes has no zero byte and is accepted; the padding loop then has
    // nothing to check.
    for (; k < 80 && b_[pos_ + k] != 0; ++k) s.push_back(static_cast<char>(b_[pos_ + k]));
    for (; k < 80; ++k)
      if (b_[pos_ + k] != 0) throw Fault{pos_ + k, "text field not zero-padded after its text"};
    pos_ += 80;
    return s;
  }

 private:
  // Only a reference, so the buffer must outlive the cursor.
  const std::vector<unsigned char>& b_;
  std::size_t pos_ = 0;
};

/// One block's frame and the positions where its header and data must end.
struct Frame {
  int type, number, header_size, data_size;
  // Both are absolute byte positions in the buffer, directly comparable with Cursor::pos().
  std::size_t header_end, data_end;
};

// Called right after the count is read, so the reported offset is that of the word following the
// count.
void check_count(Cursor& c, int n, const char* what) {
  if (n < 0) c.fail(std::string("negative ") + what);
}

void end_of_header(Cursor& c, const Frame& fr) {
  if (c.pos() != fr.header_end) c.fail("header fields do not fill the header size");
}

void end_of_data(Cursor& c, const Frame& fr) {
  if (c.pos() != fr.data_end) c.fail("data fields do not fill the data size");
  // The end mark is not part of the data size. Reading it here leaves the cursor on the next
  // block's frame or at the end of the file.
  c.expect(-999, "end mark");
}

void read_nodes(Cursor& c, const Frame& fr, File& out) {
  NodeBlock nb;
  nb.id = fr.number;
  c.expect(1, "nodes header word 1");
  const int n = c.i();
  check_count(c, n, "node count");
  end_of_header(c, fr);
  // A node is an id and three coordinates, four words of 4 bytes, so two nodes need 32 bytes.
  if (fr.data_size != 16 * n) c.fail("nodes data size is not 16 x n");
  for (int k = 0; k < n; ++k) {
    nb.node_ids.push_back(c.i());
    for (int j = 0; j < 3; ++j) nb.xyz.push_back(c.f());
  }
  end_of_data(c, fr);
  out.nodes.push_back(std::move(nb));
}

void read_elements(Cursor& c, const Frame& fr, File& out) {
  ElementBlock eb;
  eb.id = fr.number;
  eb.node_block = c.i();
  eb.name = c.text();
  for (int k = 0; k < 3; ++k) c.expect_float(-1.0f, "elements header float");
  c.expect(1, "elements header int 1");
  const int n = c.i();
  check_count(c, n, "element count");
  c.expect(1, "elements header int 3");
  end_of_header(c, fr);
  long long bytes = 0;
  for (int e = 0; e < n; ++e) {
    Element el;
    c.expect(20, "element word 1");
    el.type_code = c.i();
    int d = 0;
    // The type code fixes the number of nodes: 1 has two, 3 has three and 5 has four. Another code
    // must fail, because the length of the element would be unknown.
    if (el.type_code == 1) d = 2;
    else if (el.type_code == 3) d = 3;
    else if (el.type_code == 5) d = 4;
    else c.fail("element type code " + std::to_string(el.type_code));
    c.expect(1, "element word 3");
    el.a = c.i();
    el.b = c.i();
    // Word b must be -1 for every element. Word a is free only for two-node elements, where the
    // caller can read it from el.a.
    if (el.b != -1 || (el.type_code != 1 && el.a != -1)) c.fail("element a/b words");
    el.id = c.i();
    for (int k = 0; k < d; ++k) el.nodes.push_back(c.i());
    // Six words precede the node ids, so an element with four nodes takes (4 + 6) x 4 = 40 bytes.
    // The sum is compared after the loop because elements in one block may differ in size.
    bytes += (d + 6) * 4;
    eb.elements.push_back(std::move(el));
  }
  if (bytes != fr.data_size) c.fail("elements data size is not n x (d + 6) x 4");
  end_of_data(c, fr);
  out.elements.push_back(std::move(eb));
}

void read_geometry(Cursor& c, const Frame& fr, File& out) {
  Geometry g;
  if (fr.number != 1) c.fail("geometry block number");
  g.title = c.text();
  c.expect(1, "geometry header word");
  end_of_header(c, fr);
  c.expect(1, "geometry data word 1");
  // text() already rejects non-zero bytes after the first zero, so an empty result means that all
  // 80 bytes are zero.
  if (!c.text().empty()) c.fail("geometry text field not all zero");
  c.expect(0, "geometry word 0");
  const int m = c.i();
  check_count(c, m, "element block count");
  c.expect(0, "geometry word after m");
  c.expect(-1, "geometry word -1");
  c.expect(-1, "geometry word -1");
  // The fixed part is one text field of 80 bytes and six words of 4 bytes, 104 in all; each block
  // id adds one word.
  if (fr.data_size != 104 + 4 * m) c.fail("geometry data size is not 104 + 4 m");
  for (int k = 0; k < m; ++k) g.element_blocks.push_back(c.i());
  end_of_data(c, fr);
  out.geometries.push_back(std::move(g));
}

void read_plot_series(Cursor& c, const Frame& fr, File& out) {
  PlotSeries ps;
  if (fr.number != 1) c.fail("plot series block number");
  ps.job_line = c.text();
  ps.x_name = c.text();
  ps.y_name = c.text();
  // Compared as a bit pattern, so no float conversion or rounding comes into play.
  for (int k = 0; k < 6; ++k) c.expect(0x7F61B1E6, "plot series limit word");
  const int s = c.i();
  check_count(c, s, "series count");
  end_of_header(c, fr);
  long long bytes = 0;
  for (int k = 0; k < s; ++k) {
    Series se;
    se.name = c.text();
    for (int j = 0; j < 3; ++j) c.expect_float(1.0f, "series float 1.0");
    const int p = c.i();
    check_count(c, p, "point count");
    for (int j = 0; j < p; ++j) {
      se.x.push_back(c.f());
      se.y.push_back(c.f());
    }
    // The name, three floats and the point count take 80 + 12 + 4 = 96 bytes, as much as twelve
    // points of 8 bytes. A series of 3 points thus takes 15 x 8 = 120 bytes.
    bytes += (p + 12) * 8LL;
    ps.series.push_back(std::move(se));
  }
  if (bytes != fr.data_size) c.fail("plot series data size is not the sum of (p + 12) x 8");
  end_of_data(c, fr);
  out.plots.push_back(std::move(ps));
}

void read_internal_string(Cursor& c, const Frame& fr, File& out) {
  if (fr.number != 30001) c.fail("internal string block number");
  // This block has no header fields: its header size of 8 puts header_end directly behind the four
  // frame words.
  end_of_header(c, fr);
  if (fr.data_size != 80) c.fail("internal string data size");
  out.internal_string = c.text();
  end_of_data(c, fr);
}

void read_trans_result(Cursor& c, const Frame& fr, File& out) {
  TransResult t;
  t.result_id = fr.number;
  c.expect(-1, "transformation header word");
  t.element_block = c.i();
  end_of_header(c, fr);
  if (fr.data_size != 48) c.fail("transformation data size");
  for (auto& v : t.values) v = c.f();
  end_of_data(c, fr);
  out.transforms.push_back(t);
}

void read_view_transform(Cursor& c, const Frame& fr, File& out) {
  ViewTransform v;
  if (fr.number != 1) c.fail("view transformation block number");
  v.name = c.text();
  const int t = c.i();
  check_count(c, t, "step count");
  end_of_header(c, fr);
  long long bytes = 0;
  for (int k = 1; k <= t; ++k) {
    ViewStep st;
    c.expect(k, "step number");
    st.step = k;
    st.name = c.text();
    st.time = c.f();
    const int r = c.i();
    check_count(c, r, "results of a step");
    for (int j = 1; j <= r; ++j) {
      st.result_ids.push_back(c.i());
      // Ids run on from step to step, computed from this step's own count r: with r = 4, step 7
      // must list 25 to 28.
      if (st.result_ids.back() != (k - 1) * r + j) c.fail("result id of a step");
    }
    // The 23 fixed words are the step number, 20 words of name, the time and the result count.
    bytes += (r + 23) * 4LL;
    v.steps.push_back(std::move(st));
  }
  if (bytes != fr.data_size) c.fail("view transformation data size is not t x (r + 23) x 4");
  end_of_data(c, fr);
  out.views.push_back(std::move(v));
}

void read_pipe(Cursor& c, const Frame& fr, File& out) {
  Pipe p;
  p.section = fr.number;
  c.expect(1, "pipe header word");
  end_of_header(c, fr);
  if (fr.data_size != 20) c.fail("pipe data size");
  c.expect(12, "pipe word 12");
  c.expect(1, "pipe word 1");
  c.expect(2, "pipe word 2");
  p.outer_diameter = c.f();
  p.wall_thickness = c.f();
  end_of_data(c, fr);
  out.pipes.push_back(p);
}

/// The fixed header size of each block type.
int header_size_of(int type) {
  switch (type) {
    case 1001: return 16;
    case 1007: return 116;
    case 1008: return 92;
    case 1016: return 276;
    case 1022: return 8;
    case 1026: return 16;
    case 1027: return 92;
    case 1028: return 12;
    default: return -1;
  }
}

}  // namespace

File read_bytes(const std::vector<unsigned char>& bytes) {
  File out;
  Cursor c(bytes);
  try {
    c.expect(231272, "file head word 1");
    c.expect(-160871, "file head word 2");
    c.expect(251271, "file head word 3");
    c.expect(1, "file head word 4");
    // Each pass consumes at least a frame and an end mark or throws, so the loop ends.
    while (!c.at_end()) {
      Frame fr{};
      const std::size_t start = c.pos();
      fr.type = c.i();
      fr.number = c.i();
      fr.header_size = c.i();
      fr.data_size = c.i();
      const int want = header_size_of(fr.type);
      // Unknown types stop here, which is why the switch below needs no default case.
      if (want < 0) throw Fault{start, "unknown block type " + std::to_string(fr.type)};
      if (out.block_types.empty() && fr.type != 1022) throw Fault{start, "first block is not INTERNALSTRING"};
      if (fr.header_size != want) throw Fault{start + 8, "header size " + std::to_string(fr.header_size)};
      if (fr.data_size < 0) throw Fault{start + 12, "negative data size"};
      // By the size rule the header fields end HEADER SIZE - 8 bytes after
      // the frame, the data DATA SIZE bytes later, then the end mark.
      fr.header_end = start + 8 + static_cast<std::size_t>(fr.header_size);
      // A nodes block at offset 16 with two nodes has its header end at 16 + 8 + 16 = 40 and its
      // data end at 40 + 32 = 72; the end mark fills bytes 72 to 75.
      fr.data_end = fr.header_end + static_cast<std::size_t>(fr.data_size);
      if (fr.data_end + 4 > bytes.size()) throw Fault{start, "block runs past the end of the file"};
      // Recorded before the block is read, so after a fault inside a block its type is listed here
      // although the block may be missing from its own list.
      out.block_types.push_back(fr.type);
      switch (fr.type) {
        case 1001: read_nodes(c, fr, out); break;
        case 1007: read_elements(c, fr, out); break;
        case 1008: read_geometry(c, fr, out); break;
        case 1016: read_plot_series(c, fr, out); break;
        case 1022: read_internal_string(c, fr, out); break;
        case 1026: read_trans_result(c, fr, out); break;
        case 1027: read_view_transform(c, fr, out); break;
        case 1028: read_pipe(c, fr, out); break;
      }
    }
  } catch (const Fault& f) {
    // Blocks read before the fault stay in the result, so a caller has to check for an error
    // before relying on the lists.
    out.error = f.what;
    out.error_offset = f.offset;
  }
  return out;
}

// A file that cannot be opened and an empty file both give an empty vector.
std::vector<unsigned char> file_bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::vector<unsigned char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Tests the opening itself to tell a missing file from an empty one. An empty file reaches
// read_bytes and fails at offset 0 with "file ends inside a word".
File read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    File f;
    f.error = "cannot open " + path;
    return f;
  }
  return read_bytes(file_bytes(path));
}

}  // namespace vtfread
