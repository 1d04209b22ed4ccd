// The header-record chain with which every MD-file of the library begins.
//
// A record is its 8-character name as packed text (three words: 2051 and two
// words of four characters), the count word L (the words from the count word
// to the end of the record) and L - 1 data words; the next record starts at
// (start) + 3 + L.  MDHD00 writes a fresh file's chain ("SCRATCH", "ALLOCATE"
// for an allocation file, "IEND"); the file selection, the superelement save
// and restore and the flush read it through the one reader here.
//
// A walk reads six words at each record (name, count, data words 1 and 2)
// and ends at a failed read, after 1000 records, or where a record cannot
// move it on (a count below 1, a pointer beyond the 32-bit range), so that a
// damaged or looping chain always ends.  Its caller acts on the names.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace tw::dhs {

/// The most records one walk reads.
constexpr int MAX_CHAIN_RECORDS = 1000;
/// Words of the first chain area, and of a new one when the account gives no length.
constexpr int32_t CHAIN_AREA = 512;

/// One record of a chain as read.
struct ChainRecord {
  int32_t at = 0;       ///< word pointer of its packed name
  int32_t words[6] = {};  ///< the six words read (text words turned back on a swapped file)
  std::string name;     ///< the name unpacked, 8 characters; blank for an invalid header
  int32_t nwords = 0;   ///< words of the packed name by its header
  int32_t count = 0;    ///< the count word L
  /// Data word K (1 or 2) as read.
  int32_t data(int k) const { return words[3 + k]; }
  /// Word pointer of data word K.
  int64_t data_at(int k) const { return static_cast<int64_t>(at) + 3 + k; }
  /// True for a record named NAME.
  bool is(const char* name) const;
  /// The chain version a "TAVREK" or "SCRATCH" record gives with data word 3
  /// DATA3: that word when L is above 3, else 1; 0 for any other record.
  int32_t version_given(int32_t data3) const;
};

/// Reads NW words at word pointer IP into BUF; false after a failure.
using ChainRead = std::function<bool(int32_t ip, int32_t nw, int32_t* buf)>;

/// The record of the six words WORDS read at IP of MD-file IFILE: the text
/// words turned back on a swapped file (SWTX73), the name unpacked (PKTX73).
ChainRecord decode_chain_record(int32_t ifile, int32_t ip, const int32_t (&words)[6]);

/// A walk of the chain of MD-file IFILE from word 1.
class ChainWalk {
 public:
  /// The reads go through MARS02, or through READ when given.
  explicit ChainWalk(int32_t ifile, ChainRead read = {});
  /// Reads the record at the walk's pointer.  False when the walk ends: a
  /// read failed (failed()), 1000 records were read (exhausted()), or the
  /// last record could not move the walk on (stuck()).
  bool next();
  const ChainRecord& record() const { return rec_; }
  /// The chain version: from the first "TAVREK" or "SCRATCH" record (its
  /// data word 3 read when L is above 3), 1 until then.
  int32_t version() const { return version_; }
  /// Moves behind the current record; false (stuck) when its count is below 1.
  bool pass_over();
  /// Moves into the extension area of the current "IEXT" record: data word 2,
  /// or data word 1 in chain version VERSION 2 or more (the walk's own
  /// version when VERSION is 0).
  bool follow_extension(int32_t version = 0);
  /// Moves to word pointer IP.
  void move_to(int64_t ip);
  bool failed() const { return failed_; }
  bool exhausted() const { return exhausted_; }
  bool stuck() const { return stuck_; }
  int records() const { return records_; }

 private:
  bool read(int32_t ip, int32_t nw, int32_t* buf);

  int32_t ifile_;
  ChainRead read_;
  int64_t ip_ = 1;
  ChainRecord rec_;
  int32_t version_ = 1;
  bool versioned_ = false;
  bool failed_ = false;
  bool exhausted_ = false;
  bool stuck_ = false;
  int records_ = 0;
};

}  // namespace tw::dhs
