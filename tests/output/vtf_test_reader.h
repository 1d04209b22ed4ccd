// Reader of binary VTF files for the tests.
//
// Written from the file layout alone (not from the writer): it walks a file
// block by block by the frame words, checks the file head, every block's
// header and data size against the counts the block carries, every fixed
// word, the zero padding of text fields and every end mark, and returns what
// it read.  The first fault stops the walk and is described in `error`.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vtfread {

struct NodeBlock {
  int id = 0;
  std::vector<int> node_ids;
  std::vector<float> xyz;  ///< x, y, z node after node
};

struct Element {
  int type_code = 0;
  int a = 0, b = 0;  ///< cross-section and -1 for beams, -1 and -1 otherwise
  int id = 0;
  std::vector<int> nodes;
};

struct ElementBlock {
  int id = 0;
  int node_block = 0;
  std::string name;
  std::vector<Element> elements;
};

struct Geometry {
  std::string title;
  std::vector<int> element_blocks;
};

struct Series {
  std::string name;
  std::vector<float> x, y;
};

struct PlotSeries {
  std::string job_line, x_name, y_name;
  std::vector<Series> series;
};

struct TransResult {
  int result_id = 0;
  int element_block = 0;
  std::array<float, 12> values{};
};

struct ViewStep {
  int step = 0;
  std::string name;
  float time = 0;
  std::vector<int> result_ids;
};

struct ViewTransform {
  std::string name;
  std::vector<ViewStep> steps;
};

struct Pipe {
  int section = 0;
  float outer_diameter = 0, wall_thickness = 0;
};

struct File {
  std::string error;            ///< empty when the whole file is well formed
  std::size_t error_offset = 0; ///< byte offset of the fault
  std::vector<int> block_types; ///< every block's type in file order
  std::string internal_string;
  std::vector<NodeBlock> nodes;
  std::vector<ElementBlock> elements;
  std::vector<Geometry> geometries;
  std::vector<PlotSeries> plots;
  std::vector<TransResult> transforms;
  std::vector<ViewTransform> views;
  std::vector<Pipe> pipes;
  bool ok() const { return error.empty(); }
};

File read_bytes(const std::vector<unsigned char>& bytes);
File read_file(const std::string& path);

/// The whole content of a file (empty when it cannot be read).
std::vector<unsigned char> file_bytes(const std::string& path);

}  // namespace vtfread
