// The loads file's records: WRIREC, WRIEND, PELVON and WRLOAD.
#include "output/loads_records.h"

#include <array>
#include <string>
#include <vector>

#include "common/elmcom.h"
#include "common/femluk.h"
#include "common/lcscom.h"
#include "common/stscom.h"
#include "common/unitcom.h"
#include "decks/options.h"
#include "framework/file_open.h"
#include "framework/fortran_format.h"
#include "framework/header_records.h"
#include "framework/text.h"
#include "framework/units.h"
#include "main/utilities.h"
#include "numerics/rotations.h"
#include "numerics/vecmat.h"

namespace {

tw::loads::LineWriter g_line_writer = write_values_line;

/// Status of a record that WRIREC refuses (fewer than one value).
constexpr int kInvalidArgument = 48;

constexpr const char* kNodeLoadsFailed = " *** ERROR WRITING NODE LOADS TO LOADS FILE";
constexpr const char* kElemLoadsFailed = " *** ERROR WRITING ELEM LOADS TO LOADS FILE";
constexpr const char* kIendFailed = " *** ERROR WRITING IEND CARD TO FEM FILE";

using Six = std::array<double, 6>;

// The format word of the loads-file writers: -1 FORMATTED, 0 UNFORMATTED,
// as the OPTIONS flag FORM chose when the file was opened.
int format_word() { return optflg(OPT_FORM) == 1 ? -1 : 0; }

// A failed record: the heading, then the status and its text, and one fatal error.
void report_failure(const char* heading, int ios) {
  std::string text(72, ' ');
  IOSTXT(ios, text);
  tw::fmt::print(UNITCOM.NPRT, "(A,/,5X,I8,1X,A)", {heading, ios, text});
  ++UNITCOM.NFATAL;
}

// One record on the loads-file unit, its line counter from 0.
void write_record(const char* name, float* values, int n, const char* failure) {
  int nline = 0, ios = 0;
  WRIREC(UNITCOM.NKORLD, format_word(), name, values, n, nline, ios);
  if (ios != 0) report_failure(failure, ios);
}

// G = diag(R E, R E): element-axis six-vectors into structure IS's own axes,
// R the global-to-structure matrix of its rotation angles, E element to global.
struct StructureAxes {
  double g[36] = {};

  StructureAxes(int is, const double* e) {
    double ang[3], r[9], re[9];
    for (int i = 0; i < 3; ++i) ang[i] = STSCOM.STSPOS(4 + i, is);
    ROTMAT(ang, r);
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        double s = 0.0;
        for (int k = 0; k < 3; ++k) s += r[i + 3 * k] * e[k + 3 * j];
        re[i + 3 * j] = s;
      }
    PTBLK3(g, re, 1, 1);
    PTBLK3(g, re, 2, 2);
  }
  Six apply(const double* f) const {
    Six out{};
    for (int i = 0; i < 6; ++i)
      for (int j = 0; j < 6; ++j) out[i] += g[i + 6 * j] * f[j];
    return out;
  }
};

bool all_zero(const Six& f) {
  for (double v : f)
    if (v != 0.0) return false;
  return true;
}

// BNLOAD of one node: load case, 1, 0, 0, the node, 6, then the six
// components; no record when all six are exactly zero.
void node_record(int node, const Six& f) {
  if (all_zero(f)) return;
  float v[12] = {static_cast<float>(LCSCOM.ILCASE), 1.0f, 0.0f, 0.0f, static_cast<float>(node), 6.0f};
  for (int i = 0; i < 6; ++i) v[6 + i] = static_cast<float>(f[i]);
  write_record("BNLOAD  ", v, 12, kNodeLoadsFailed);
}

// Some element carries the LOAD key and this one does not.
bool unselected(int iel) { return ELMCOM.LDANY == 1 && ELMCOM.ELMAUX(1, iel) == 0; }

void pelvon_detail(int u, int NSI, int IJ2, int NN, const int* in, const double* const* f, const double* axist) {
  tw::units::write_line(u, "");
  tw::fmt::print(u, "(A,I6)", {" NSI   ", NSI});
  tw::fmt::print(u, "(A,I6)", {" IJ2   ", IJ2});
  tw::fmt::print(u, "(A,I6)", {" NN    ", NN});
  tw::fmt::print(u, "(A,3I6)", {" IN1-3 ", in[0], in[1], in[2]});
  tw::units::write_line(u, "");
  const char* labels[3] = {" FNODE1", " FNODE2", " FNODE3"};
  for (int k = 0; k < 3; ++k) {
    std::vector<tw::fmt::Arg> args{tw::fmt::Arg(labels[k])};
    for (int i = 0; i < 6; ++i) args.emplace_back(f[k] ? f[k][i] : 0.0);
    tw::fmt::print(u, "(A,1P,6E12.4)", args);
  }
  tw::units::write_line(u, "");
  // The rows of the matrix, the label on the first.
  for (int i = 0; i < 3; ++i)
    tw::fmt::print(u, "(A,3F12.6)",
                   {i == 0 ? " AXIST " : "       ", axist[i], axist[i + 3], axist[i + 6]});
}

}  // namespace

void WRIREC(int UNIT, int IFORM, std::string_view NAME, float* VALUES, int N, int& NLINE, int& IOS) {
  if (N < 1) {
    IOS = kInvalidArgument;
    return;
  }
  const int np = N % 4 == 0 ? N : N - N % 4 + 4;
  for (int i = N; i < np; ++i) VALUES[i] = 0.0f;
  const bool formatted = (IFORM & 1) != 0;
  const std::string name(tw::padded(NAME, 8));
  ++NLINE;
  IOS = g_line_writer(UNIT, formatted, name, VALUES);
  if (IOS != 0 || N <= 4) return;
  const std::string blanks(8, ' ');
  for (int i = 4; i < np; i += 4) {
    ++NLINE;
    IOS = g_line_writer(UNIT, formatted, blanks, VALUES + i);
    if (IOS != 0) return;
  }
}

void WRIEND(int IFORM) {
  float v[4] = {0.0f};
  int nline = 0, ios = 0;
  WRIREC(UNITCOM.NKORLD, IFORM, "IEND    ", v, 1, nline, ios);
  if (ios != 0) report_failure(kIendFailed, ios);
}

void PELVON(int NSI, int IJ2, int NN, int IN1, int IN2, int IN3, const double* FNODE1, const double* FNODE2,
            const double* FNODE3, const double* AXIST) {
  const int level = tw::trace_level("PELVON  ");
  const int u = UNITCOM.NTRC;
  if (level > 0) tw::fmt::print(u, "('1'/' *',A8,'*',A,3I5)", {"PELVON  ", " NSI IJ2 NN", NSI, IJ2, NN});
  if (optflg(OPT_SGJL) == 1) return;
  if (unselected(IJ2)) return;
  const int in[3] = {IN1, IN2, IN3};
  const double* f[3] = {FNODE1, NN >= 2 ? FNODE2 : nullptr, NN >= 3 ? FNODE3 : nullptr};
  if (level >= 5) pelvon_detail(u, NSI, IJ2, NN, in, f, AXIST);
  const StructureAxes g(NSI, AXIST);
  for (int k = 0; k < NN && k < 3; ++k) node_record(in[k], g.apply(f[k]));
}

void WRLOAD(int KIND, int IREC, int IS, int IEL, int NODEA, int NODEB, int ISWAP, double A1, double A2,
            double L, double F1, double F2, const double* QA, const double* QB, const double* /*TOT*/,
            const double* T) {
  // T turns global components into the loads' axes: its transpose back.
  double e[9];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) e[i + 3 * j] = T[j + 3 * i];
  const StructureAxes g(IS, e);
  Six l1{}, l2{};
  if (KIND == 2) {
    // The end pressures act along the member axis.
    const double pa[6] = {F1, 0.0, 0.0, 0.0, 0.0, 0.0}, pb[6] = {F2, 0.0, 0.0, 0.0, 0.0, 0.0};
    l1 = g.apply(pa);
    l2 = g.apply(pb);
  } else {
    l1 = g.apply(QA);
    l2 = g.apply(QB);
  }
  if (KIND != 1) {
    if (NODEA == 0 || NODEB == 0) return;
    node_record(NODEA, l1);
    node_record(NODEB, l2);
    return;
  }
  // BELOAD1 needs the element's number in the interface file it came from.
  const int number = FEMLUK.FEMBEL(IEL);
  if (number == 0) return;
  // Distances from the element's own ends: with the ends swapped end A is
  // its second node, and the load's start lies at the far side.
  const double rest = L - A2 - A1;
  const double d1 = ISWAP == 1 ? rest : A1, d2 = ISWAP == 1 ? A1 : rest;
  const Six& start = ISWAP == 1 ? l2 : l1;
  const Six& end = ISWAP == 1 ? l1 : l2;
  float v[16] = {static_cast<float>(LCSCOM.ILCASE),
                 1.0f,
                 0.0f,
                 static_cast<float>(IREC),
                 static_cast<float>(number),
                 static_cast<float>(d1),
                 static_cast<float>(d2),
                 6.0f,
                 0.0f};
  for (int i = 0; i < 3; ++i) {
    v[9 + i] = static_cast<float>(start[i]);
    v[12 + i] = static_cast<float>(end[i]);
  }
  write_record("BELOAD1 ", v, 15, kElemLoadsFailed);
}

namespace tw::loads {

LineWriter set_line_writer(LineWriter w) {
  const LineWriter old = g_line_writer;
  g_line_writer = w;
  return old;
}

}  // namespace tw::loads
