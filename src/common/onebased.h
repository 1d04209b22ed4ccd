// One-based arrays and column-major matrices.
//
// The analysis code indexes every table from 1 and stores an N x M matrix
// column after column (element (i, j) at i + (j - 1) N).  These two small types
// keep that arithmetic in one place.  In debug and sanitizer builds
// (TW_CHECKED) every index is checked and a bad one aborts with its position.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <vector>

namespace tw {

[[noreturn]] inline void index_fault(const char* what, std::ptrdiff_t i, std::ptrdiff_t lo, std::ptrdiff_t hi) {
  std::fprintf(stderr, "index fault in %s: %td not in %td..%td\n", what, i, lo, hi);
  std::abort();
}

/// Non-owning view of a one-based array: v(1) .. v(n).
template <class T>
class Vec1 {
 public:
  Vec1() = default;
  Vec1(T* data, std::ptrdiff_t n) : p_(data), n_(n) {}
  T& operator()(std::ptrdiff_t i) const {
#ifdef TW_CHECKED
    if (i < 1 || i > n_) index_fault("Vec1", i, 1, n_);
#endif
    return p_[i - 1];
  }
  std::ptrdiff_t size() const { return n_; }
  T* data() const { return p_; }
  T* begin() const { return p_; }
  T* end() const { return p_ + n_; }
  /// The view from element i on (i one-based), like passing A(I) to a routine.
  Vec1 from(std::ptrdiff_t i) const {
#ifdef TW_CHECKED
    if (i < 1 || i > n_ + 1) index_fault("Vec1::from", i, 1, n_ + 1);
#endif
    return Vec1(p_ + (i - 1), n_ - (i - 1));
  }

 private:
  T* p_ = nullptr;
  std::ptrdiff_t n_ = 0;
};

/// Owning one-based array.
template <class T>
class Arr1 {
 public:
  Arr1() = default;
  explicit Arr1(std::ptrdiff_t n, const T& init = T{}) : v_(static_cast<std::size_t>(n), init) {}
  Arr1(std::initializer_list<T> init) : v_(init) {}
  T& operator()(std::ptrdiff_t i) {
#ifdef TW_CHECKED
    if (i < 1 || i > size()) index_fault("Arr1", i, 1, size());
#endif
    return v_[static_cast<std::size_t>(i - 1)];
  }
  const T& operator()(std::ptrdiff_t i) const {
#ifdef TW_CHECKED
    if (i < 1 || i > size()) index_fault("Arr1", i, 1, size());
#endif
    return v_[static_cast<std::size_t>(i - 1)];
  }
  std::ptrdiff_t size() const { return static_cast<std::ptrdiff_t>(v_.size()); }
  void resize(std::ptrdiff_t n, const T& init = T{}) { v_.resize(static_cast<std::size_t>(n), init); }
  void fill(const T& value) { v_.assign(v_.size(), value); }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }
  auto begin() { return v_.begin(); }
  auto end() { return v_.end(); }
  auto begin() const { return v_.begin(); }
  auto end() const { return v_.end(); }
  Vec1<T> view() { return Vec1<T>(v_.data(), size()); }
  Vec1<const T> view() const { return Vec1<const T>(v_.data(), size()); }
  operator Vec1<T>() { return view(); }
  bool operator==(const Arr1&) const = default;

 private:
  std::vector<T> v_;
};

/// Owning column-major matrix of NR rows and NC columns, indexed m(i, j) from 1.
template <class T>
class Mat1 {
 public:
  Mat1() = default;
  Mat1(std::ptrdiff_t nr, std::ptrdiff_t nc, const T& init = T{})
      : nr_(nr), nc_(nc), v_(static_cast<std::size_t>(nr * nc), init) {}
  T& operator()(std::ptrdiff_t i, std::ptrdiff_t j) { return v_[offset(i, j)]; }
  const T& operator()(std::ptrdiff_t i, std::ptrdiff_t j) const { return v_[offset(i, j)]; }
  std::ptrdiff_t rows() const { return nr_; }
  std::ptrdiff_t cols() const { return nc_; }
  void fill(const T& value) { v_.assign(v_.size(), value); }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }
  /// Column-major storage seen as one one-based array (A(i + (j-1) N)).
  Vec1<T> flat() { return Vec1<T>(v_.data(), static_cast<std::ptrdiff_t>(v_.size())); }
  /// Column j as a one-based array of NR values.
  Vec1<T> column(std::ptrdiff_t j) { return Vec1<T>(v_.data() + offset(1, j), nr_); }
  bool operator==(const Mat1&) const = default;

 private:
  std::size_t offset(std::ptrdiff_t i, std::ptrdiff_t j) const {
#ifdef TW_CHECKED
    if (i < 1 || i > nr_) index_fault("Mat1 row", i, 1, nr_);
    if (j < 1 || j > nc_) index_fault("Mat1 column", j, 1, nc_);
#endif
    return static_cast<std::size_t>((i - 1) + (j - 1) * nr_);
  }
  std::ptrdiff_t nr_ = 0, nc_ = 0;
  std::vector<T> v_;
};

/// Owning one-based table of three indices, t(i, j, k), stored with the first
/// index running fastest (element (i, j, k) at i + (j - 1) N1 + (k - 1) N1 N2).
template <class T>
class Arr3 {
 public:
  Arr3() = default;
  Arr3(std::ptrdiff_t n1, std::ptrdiff_t n2, std::ptrdiff_t n3, const T& init = T{})
      : n1_(n1), n2_(n2), n3_(n3), v_(static_cast<std::size_t>(n1 * n2 * n3), init) {}
  T& operator()(std::ptrdiff_t i, std::ptrdiff_t j, std::ptrdiff_t k) { return v_[offset(i, j, k)]; }
  const T& operator()(std::ptrdiff_t i, std::ptrdiff_t j, std::ptrdiff_t k) const { return v_[offset(i, j, k)]; }
  /// The N1 x N2 slice at third index k, column-major, as one one-based array.
  Vec1<T> slice(std::ptrdiff_t k) { return Vec1<T>(v_.data() + offset(1, 1, k), n1_ * n2_); }
  void fill(const T& value) { v_.assign(v_.size(), value); }
  T* data() { return v_.data(); }
  const T* data() const { return v_.data(); }
  bool operator==(const Arr3&) const = default;

 private:
  std::size_t offset(std::ptrdiff_t i, std::ptrdiff_t j, std::ptrdiff_t k) const {
#ifdef TW_CHECKED
    if (i < 1 || i > n1_) index_fault("Arr3 first index", i, 1, n1_);
    if (j < 1 || j > n2_) index_fault("Arr3 second index", j, 1, n2_);
    if (k < 1 || k > n3_) index_fault("Arr3 third index", k, 1, n3_);
#endif
    return static_cast<std::size_t>((i - 1) + n1_ * ((j - 1) + n2_ * (k - 1)));
  }
  std::ptrdiff_t n1_ = 0, n2_ = 0, n3_ = 0;
  std::vector<T> v_;
};

}  // namespace tw
