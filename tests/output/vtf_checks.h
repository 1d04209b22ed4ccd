// Checks of a whole animation file as the VTF test reader returns it: every
// element's nodes stand in its node block, every step lists the result ids
// of its place in the numbering and each has a transformation, and every
// rotation is a proper orthonormal matrix.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "vtf_test_reader.h"

namespace vtfcheck {

inline const vtfread::NodeBlock* node_block(const vtfread::File& f, int id) {
  for (const vtfread::NodeBlock& b : f.nodes)
    if (b.id == id) return &b;
  return nullptr;
}

inline const vtfread::ElementBlock* element_block(const vtfread::File& f, int id) {
  for (const vtfread::ElementBlock& b : f.elements)
    if (b.id == id) return &b;
  return nullptr;
}

/// Every node of every element is a node of the element's node block.
inline void every_element_node_found(const vtfread::File& f) {
  for (const vtfread::ElementBlock& e : f.elements) {
    std::set<int> ids;
    for (const vtfread::NodeBlock& b : f.nodes)
      if (b.id == e.node_block) ids.insert(b.node_ids.begin(), b.node_ids.end());
    for (const vtfread::Element& el : e.elements)
      for (int n : el.nodes) EXPECT_TRUE(ids.count(n)) << "element " << el.id << " of block " << e.id << " node " << n;
  }
}

/// Step k lists (k - 1) r + 1 .. k r, and each id has a transformation.
inline void steps_have_results(const vtfread::File& f, int r) {
  ASSERT_EQ(f.views.size(), 1u);
  std::set<int> written;
  for (const vtfread::TransResult& t : f.transforms) written.insert(t.result_id);
  for (const vtfread::ViewStep& s : f.views[0].steps) {
    std::vector<int> want;
    for (int i = (s.step - 1) * r + 1; i <= s.step * r; ++i) want.push_back(i);
    EXPECT_EQ(s.result_ids, want) << "step " << s.step;
    for (int id : want) EXPECT_TRUE(written.count(id)) << "result " << id;
  }
}

/// Every rotation of the file is orthonormal with determinant +1.
inline void rotations_proper(const vtfread::File& f) {
  for (const vtfread::TransResult& t : f.transforms) {
    const auto& v = t.values;
    auto m = [&v](int i, int j) { return double(v[static_cast<std::size_t>(3 * i + j)]); };
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double d = 0;
        for (int k = 0; k < 3; ++k) d += m(i, k) * m(j, k);
        EXPECT_NEAR(d, i == j ? 1.0 : 0.0, 1e-5) << "result " << t.result_id;
      }
    const double det = m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) -
                       m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
                       m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
    EXPECT_NEAR(det, 1.0, 1e-5) << "result " << t.result_id;
  }
}

/// The last transformation written for result ID (a step's final state).
inline const vtfread::TransResult* last_result(const vtfread::File& f, int id) {
  const vtfread::TransResult* r = nullptr;
  for (const vtfread::TransResult& t : f.transforms)
    if (t.result_id == id) r = &t;
  return r;
}

}  // namespace vtfcheck
