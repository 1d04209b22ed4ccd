// Reading the launch routines' trace lines back: the numbers after a label,
// every line of a label, and the motion rows of the integration trace.
#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace tw::test {

/// The numbers of LINE from column FROM on (Fortran D exponents read as E).
inline std::vector<double> numbers(const std::string& line, std::size_t from) {
  std::string s = line.substr(from);
  for (char& c : s)
    if (c == 'D') c = 'E';
  std::istringstream in(s);
  std::vector<double> v;
  double x;
  while (in >> x) v.push_back(x);
  return v;
}

/// The lines of the trace starting with LABEL, their numbers.
inline std::vector<std::vector<double>> rows(const std::vector<std::string>& trace, const std::string& label) {
  std::vector<std::vector<double>> out;
  for (const std::string& l : trace)
    if (l.rfind(label, 0) == 0) out.push_back(numbers(l, label.size()));
  return out;
}

/// One structure's motion after a stage: position, velocity, acceleration rows.
struct Motion {
  double time;
  std::vector<double> pos, vel, acc;
};

/// The motion of structure IS after every stage NBACK of the INTEG trace
/// (NBACK 1 after a predictor, 0 after a corrector).
inline std::vector<Motion> motion(const std::vector<std::string>& trace, int is, int nback = 0) {
  const std::string head = " MOTION STRUCTURE " + std::to_string(is) + " NBACK " + std::to_string(nback);
  std::vector<Motion> out;
  for (std::size_t i = 0; i + 3 < trace.size(); ++i) {
    if (trace[i].rfind(head, 0) != 0) continue;
    out.push_back({numbers(trace[i], trace[i].find("TIME") + 4)[0], numbers(trace[i + 1], 7), numbers(trace[i + 2], 7),
                   numbers(trace[i + 3], 7)});
  }
  return out;
}

}  // namespace tw::test
