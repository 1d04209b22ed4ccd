// Array arguments of the numerical library.
//
// The library routines receive arrays the way the analysis code hands them
// over: the start of a one-based array ("A(I)" passes the array from element I
// on), with the count as a separate argument.  Ref1 is that start: r(1) is the
// element the caller passed, r(k) the k-th from it.  MatRef adds a leading
// dimension so that m(i, j) is element i + (j - 1) LD of a column-major
// matrix.  Both are plain pointers underneath: no allocation, no ownership,
// and the same array may be passed for source and destination where a
// routine allows it.
//
// A Ref1 converts implicitly from a pointer to the first element, a C array,
// std::array, and the one-based containers of common/onebased.h, so a caller
// writes VECADD(c, a, b, 3) whatever holds its vectors.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "common/onebased.h"

namespace tw {

template <class T>
class Ref1 {
 public:
  Ref1(T* first) : p_(first) {}
  template <std::size_t N>
  Ref1(T (&a)[N]) : p_(a) {}
  template <class U, std::size_t N>
    requires std::is_convertible_v<U*, T*>
  Ref1(std::array<U, N>& a) : p_(a.data()) {}
  template <class U, std::size_t N>
    requires std::is_convertible_v<const U*, T*>
  Ref1(const std::array<U, N>& a) : p_(a.data()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref1(Vec1<U> v) : p_(v.data()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref1(Arr1<U>& a) : p_(a.data()) {}
  template <class U>
    requires std::is_convertible_v<const U*, T*>
  Ref1(const Arr1<U>& a) : p_(a.data()) {}
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref1(Mat1<U>& m) : p_(m.data()) {}
  template <class U>
    requires std::is_convertible_v<const U*, T*>
  Ref1(const Mat1<U>& m) : p_(m.data()) {}
  template <class U>
    requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
  Ref1(Ref1<U> r) : p_(r.data()) {}

  /// Element k counted from the element passed (k = 1 is that element).
  T& operator()(std::ptrdiff_t k) const { return p_[k - 1]; }
  /// The array from element k on, as a caller passes "A(K)".
  Ref1 from(std::ptrdiff_t k) const { return Ref1(p_ + (k - 1)); }
  T* data() const { return p_; }

 private:
  T* p_;
};

/// Column-major matrix argument with leading dimension LD: m(i, j) is
/// element i + (j - 1) LD of the array passed.
template <class T>
class MatRef {
 public:
  MatRef(Ref1<T> a, std::ptrdiff_t ld) : p_(a.data()), ld_(ld) {}
  T& operator()(std::ptrdiff_t i, std::ptrdiff_t j) const { return p_[(i - 1) + (j - 1) * ld_]; }
  /// Column j as a one-based array.
  Ref1<T> column(std::ptrdiff_t j) const { return Ref1<T>(p_ + (j - 1) * ld_); }
  std::ptrdiff_t ld() const { return ld_; }

 private:
  T* p_;
  std::ptrdiff_t ld_;
};

using DRef = Ref1<double>;         ///< array of 64-bit floats written by the routine
using CRef = Ref1<const double>;   ///< array of 64-bit floats only read
using IRef = Ref1<int32_t>;        ///< array of 32-bit integers written by the routine
using CIRef = Ref1<const int32_t>; ///< array of 32-bit integers only read

}  // namespace tw
