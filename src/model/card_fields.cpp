/*
 * Turns one sorted-card line into typed values, in fixed columns or in comma form. The constructor
 * does the padding and, in comma form, the split; the numeric getters then fetch a field's text
 * through raw() and convert it. Each numeric request advances a counter, and the first one that
 * fails leaves its position in bad_, while the getter itself returns 0. Callers therefore have to
 * consult bad_field() to tell a real 0 from a refused value.
 */
#include "model/card_fields.h"

#include <cmath>

#include "common/runcom.h"
#include "framework/fortran_format.h"
#include "framework/text.h"
#include "main/utilities.h"

namespace tw::card {

namespace {
constexpr std::size_t kLineWidth = 138;  ///< 6 columns of the sorter and the 132-column card
constexpr std::size_t kReadWidth = 132;  ///< columns of a sorted line that the deck readers see
constexpr std::size_t kValuesFrom = 10;  ///< 0-based column after the keyword (columns 7-10)
}

Card::Card(std::string_view line, bool comma, Split split) : line_(line), comma_(comma) {
  if (line_.size() < kLineWidth) line_.resize(kLineWidth, ' ');
  if (comma_) {
    int ierr = 0;
    // The last six columns of a sorted line are not part of the card the readers see.
    const std::string_view card = std::string_view(line_).substr(0, kReadWidth);
    // The search starts at index 10, past the keyword, so a card with a keyword alone is not
    // marked and its values read as empty.
    unsplit_ = card.find(',') == std::string_view::npos && card.find_first_not_of(' ', kValuesFrom) != std::string_view::npos;
    if (split == Split::Card2)
      SPLCR2(card, fields_, ierr);
    else
      SPLCRD(card, fields_, ierr);
    // Must follow the split, because the field limits are found with the separator that the split
    // remembered.
    cut_ = overlong_fields(card, split);
  }
}

std::vector<bool> overlong_fields(std::string_view card, Split split) {
  std::vector<bool> cut;
  const std::string_view rest = card.substr(tw::detail::split_start(card));
  const char sep = tw::detail::split_separator();
  // SPLCRD: fields run from one separator to the next (an empty field between
  // two); SPLCR2 skips separators in a row.  Without a separator the whole
  // rest is one field.
  std::size_t pos = 0;
  // Position equal to the size is still allowed, so a separator at the very end yields a last,
  // empty field.
  while (static_cast<int>(cut.size()) < tw::detail::kSplitFields && pos <= rest.size()) {
    const std::size_t next = sep == '\0' && split == Split::Card ? std::string_view::npos : rest.find(sep, pos);
    const std::string_view f = rest.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos);
    // SPLCR2 makes no field of an empty stretch; an entry here would shift the flags against
    // fields_.
    if (!(split == Split::Card2 && f.empty())) {
      // Trailing blanks and NULs do not count as text. The index is 0-based: 17 characters give
      // last = 16, which is overlong, while 16 give 15, which fits.
      const std::size_t last = f.find_last_not_of(std::string_view(" \0", 2));
      cut.push_back(last != std::string_view::npos && last >= tw::detail::kSplitFieldLen);
    }
    if (next == std::string_view::npos) break;
    pos = next + 1;
  }
  return cut;
}

bool Card::run_is_comma_form() { return RUNCOM.FREFMT == 1; }

std::string Card::columns(int c1, int c2) const {
  if (c1 < 1 || c2 < c1) return std::string();
  std::string s = line_.size() >= static_cast<std::size_t>(c1) ? line_.substr(static_cast<std::size_t>(c1 - 1),
                                                                                 static_cast<std::size_t>(c2 - c1 + 1))
                                                                 : std::string();
  s.resize(static_cast<std::size_t>(c2 - c1 + 1), ' ');
  return s;
}

std::string Card::raw(const Field& f) const {
  if (!comma_) return columns(f.col1, f.col2);
  // A position outside the split, including the default 0, reads as an empty field.
  if (f.split < 1 || f.split > fields_.size()) return std::string(16, ' ');
  return fields_(f.split);
}

void Card::mark_bad() {
  // Relies on the getter having advanced asked_ first; 0 would mean no bad value.
  if (bad_ == 0) bad_ = asked_;
}

bool Card::refuse_unsplit(const Field& f) {
  if (!unsplit_ && !(comma_ && overlong(f.split))) return false;
  mark_bad();
  return true;
}

int Card::integer(const Field& f) {
  ++asked_;
  if (refuse_unsplit(f)) return 0;
  const std::string text = raw(f);
  if (comma_) {
    int ierr = 0;
    const int v = TXTINT(text, ierr);
    // -3: no digit at all; an empty field reads 0 without an error.
    if (ierr != 0) {
      mark_bad();
      return 0;
    }
    return v;
  }
  if (tw::trimmed(text).empty()) return 0;
  int32_t v = 0;
  // The format is as wide as the field: columns 11-15 give "(I5)".
  const std::string format = "(I" + std::to_string(text.size()) + ")";
  if (tw::fmt::read(format, text, {&v}) != 0) {
    mark_bad();
    return 0;
  }
  return v;
}

double Card::real(const Field& f, int decimals) {
  ++asked_;
  if (refuse_unsplit(f)) return 0.0;
  const std::string text = raw(f);
  if (comma_) {
    int ierr = 0;
    const double v = TXTDBL(text, ierr);
    if (ierr != 0) {
      mark_bad();
      return 0.0;
    }
    return v;
  }
  if (tw::trimmed(text).empty()) return 0.0;
  double v = 0.0;
  if (tw::fmt::read_real_field(text, decimals, v) != 0) {
    mark_bad();
    return 0.0;
  }
  return v;
}

int Card::truncated(const Field& f) {
  // Delegates before counting, since integer() counts the request itself.
  if (!comma_) return integer(f);
  ++asked_;
  if (refuse_unsplit(f)) return 0;
  int ierr = 0;
  const double v = TXTDBL(raw(f), ierr);
  // The range test comes before the cast, which is undefined for values an int cannot hold. 3.9
  // gives 3 and -3.9 gives -3.
  if (ierr != 0 || std::fabs(v) > 2147483647.0) {
    mark_bad();
    return 0;
  }
  return static_cast<int>(std::trunc(v));
}

// Keys are neither counted nor marked bad, so bad_field() positions number the numeric requests
// alone.
std::string Card::key(const Field& f) const {
  const std::string text = raw(f);
  if (!comma_) return tw::padded(text, 4);
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return std::string(4, ' ');
  return tw::padded(std::string_view(text).substr(first), 4);
}

}  // namespace tw::card
