// The test reader must refuse what the format does not allow, or the round
// trips that rely on it would prove nothing.
#include "vtf_test_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<unsigned char>;

Bytes fixture(const std::string& name) { return vtfread::file_bytes(std::string(TW_TEST_DATA) + "/vtf/" + name); }

void put_word(Bytes& b, std::size_t at, int v) {
  for (int k = 0; k < 4; ++k) b.at(at + static_cast<std::size_t>(k)) = static_cast<unsigned char>(static_cast<unsigned>(v) >> (8 * k));
}

// The head and the internal-string block take 16 + 16 + 80 + 4 = 116 bytes;
// the first block after it starts there, its data 16 + header fields later.
constexpr std::size_t kFirstBlock = 116;

TEST(VtfTestReader, RefusesDamagedFiles) {
  struct Case {
    const char* what;
    const char* file;
    std::function<void(Bytes&)> damage;
  };
  const Case cases[] = {
      {"file head", "open_close.vtf", [](Bytes& b) { put_word(b, 4, 160871); }},
      {"end mark", "nodes_empty.vtf", [](Bytes& b) { put_word(b, b.size() - 4, -998); }},
      {"header size", "nodes_empty.vtf", [](Bytes& b) { put_word(b, kFirstBlock + 8, 20); }},
      {"data size against the count", "nodes_two.vtf", [](Bytes& b) { put_word(b, kFirstBlock + 20, 1); }},
      {"truncated block", "nodes_two.vtf", [](Bytes& b) { b.resize(b.size() - 8); }},
      {"text padding", "open_close.vtf", [](Bytes& b) { b.at(16 + 16 + 70) = 'x'; }},
      {"unknown block type", "nodes_empty.vtf", [](Bytes& b) { put_word(b, kFirstBlock, 1002); }},
      {"element a/b words", "elements_quad.vtf",
       [](Bytes& b) { put_word(b, kFirstBlock + 16 + 108 + 12, 7); }},
      {"step result ids", "viewtrans.vtf", [](Bytes& b) { put_word(b, b.size() - 8, 5); }},
      {"series end mark missing", "series.vtf", [](Bytes& b) { b.resize(b.size() - 4); }},
      {"trailing bytes", "pipe.vtf", [](Bytes& b) { b.push_back(0); }},
  };
  for (const Case& c : cases) {
    Bytes b = fixture(c.file);
    ASSERT_FALSE(b.empty()) << c.file;
    ASSERT_TRUE(vtfread::read_bytes(b).ok()) << c.file;
    c.damage(b);
    const auto f = vtfread::read_bytes(b);
    EXPECT_FALSE(f.ok()) << c.what;
  }
}

}  // namespace
