// TEMPORARY PLACEHOLDER until the text helpers of framework/text.h land from
// the formatter branch: only the helpers the framework start-up, settings,
// MESSAG and header records call, so that they link.  Remove this file when
// framework/text.cpp arrives.
#include <cctype>
#include <cstdlib>

#include "framework/fortran_format.h"
#include "framework/text.h"

namespace tw {

int LENTXT(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && (text[n - 1] == ' ' || text[n - 1] == '\0')) --n;
  return static_cast<int>(n);
}

std::string_view trimmed(std::string_view text) { return text.substr(0, LENTXT(text)); }

std::string padded(std::string_view text, std::size_t len) {
  std::string s(text.substr(0, std::min(len, text.size())));
  s.resize(len, ' ');
  return s;
}

char UPCHR1(char ch) { return static_cast<char>(std::toupper(static_cast<unsigned char>(ch))); }

void UPCASE(std::string& text) {
  for (char& c : text) c = UPCHR1(c);
}

int TXTINT(std::string_view text, int& ierr) {
  const std::string s(trimmed(text));
  const std::size_t b = s.find_first_not_of(' ');
  if (b == std::string::npos) { ierr = -3; return 0; }
  char* end = nullptr;
  const long v = std::strtol(s.c_str() + b, &end, 10);
  if (end == s.c_str() + b || *end != '\0') { ierr = 64; return 0; }
  ierr = 0;
  return static_cast<int>(v);
}

void REATXT(float value, std::string_view just, std::string_view form, int ndec, std::string& text, int nwidth,
            int& nchar) {
  (void)just;
  (void)form;
  (void)ndec;
  std::string s = fmt::line("(1PG15.7)", {value});
  const std::size_t b = s.find_first_not_of(' ');
  s = b == std::string::npos ? std::string() : s.substr(b);
  while (!s.empty() && s.back() == ' ') s.pop_back();
  const std::size_t w = std::min<std::size_t>(static_cast<std::size_t>(std::max(nwidth, 0)), text.size());
  text.assign(text.size(), ' ');
  text.replace(0, std::min(w, s.size()), s.substr(0, std::min(w, s.size())));
  nchar = static_cast<int>(std::min(w, s.size()));
}

}  // namespace tw
