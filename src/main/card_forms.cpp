// The deck-5 form of the comma split and the card normalisation of the deck sorter.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/text.h"
#include "main/utilities.h"

using tw::detail::kSplitFieldLen;
using tw::detail::kSplitFields;

void SPLCR2(std::string_view card, tw::Arr1<std::string>& fields, int& ierr) {
  ierr = 0;
  tw::detail::prepare_fields(fields);
  const std::size_t start = tw::detail::split_start(card);
  std::vector<std::string> words(kSplitFields, std::string(kSplitFieldLen, ' '));
  int nwords = 0;
  int serr = 0;
  const char sep[2] = {tw::detail::split_separator(), '\0'};
  tw::SPLTXT(card.substr(start), std::string_view(sep, 1), kSplitFields, nwords, words, serr);
  nwords = std::min(nwords, kSplitFields);
  for (int i = 1; i <= nwords; ++i) fields(i) = tw::padded(words[static_cast<std::size_t>(i - 1)], kSplitFieldLen);
  if (nwords < 1 || tw::trimmed(fields(1)).empty()) ierr = -1;
}

void CRDNRM(std::string& card) {
  const std::size_t len = card.size();
  if (card.substr(0, std::min<std::size_t>(len, 100)).find('\t') != std::string::npos) tw::JUSTXT(card, "-TAB");
  std::size_t first = 0;
  const std::size_t lim = std::min<std::size_t>(len, 18);
  while (first < lim && card[first] == ' ') ++first;
  if (first >= lim) return;  // columns 1-18 all blank: the card stays as it is
  if (first > 0) card = tw::padded(std::string_view(card).substr(first), len);
}

