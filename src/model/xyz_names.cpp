// TRXLIN and its translators: XYZFEM and XYZELE cards define names of nodes
// and elements of the converted interface file, and the cards of the
// command words carry such names in fixed fields, which are written back
// with the interface file's numbers.  Names are compared as written (32
// characters, case-sensitive); only the keyword is read in upper case.
#include "model/xyz_names.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/femluk.h"
#include "common/modcom.h"
#include "common/runcom.h"
#include "framework/fortran_format.h"
#include "framework/text.h"

namespace {

constexpr std::size_t kCard = 132;      // columns of a card image
constexpr std::size_t kName = 32;       // characters of a stored name
constexpr int kMaxFields = 18;          // fields of a card the translators take
constexpr int kNode = 13;               // the command of node cards ("NOD")
constexpr int kControl = 14;            // the command of element names ("CTR")
constexpr int kNodeNames = 1, kElementNames = 2;

// The command words in command order (their position is the command number).
constexpr const char* kWords[] = {"FEM", "ELE", "AXI", "BLT", "CWI", "FOR", "JLT",
                                  "LIN", "NLI", "NSE", "STR", "HBN", "NOD", "CTR"};

/// The fields of a node-name command that hold names, and the field of the
/// element number that follows its end nodes (0 none).
struct NameFields {
  std::vector<int> fields;
  int element_field = 0;
};

std::vector<int> span_of(int first, int last) {
  std::vector<int> v;
  for (int p = first; p <= last; ++p) v.push_back(p);
  return v;
}

const NameFields& node_fields(int c) {
  static const NameFields kTable[] = {
      {},                                // 1 FEM
      {},                                // 2 ELE
      {{3, 4, 5, 6}},                    // 3 AXI
      {{2, 3}},                          // 4 BLT
      {{3, 5}},                          // 5 CWI
      {{3}},                             // 6 FOR
      {{2, 3}},                          // 7 JLT
      {{3, 5}},                          // 8 LIN
      {{3, 5}},                          // 9 NLI
      {{4, 5, 6, 11, 12}, 3},            // 10 NSE
      {{4, 5}, 3},                       // 11 STR
      {span_of(2, 13)},                  // 12 HBN
      {span_of(2, 15)},                  // 13 NOD
      {},                                // 14 CTR: by its sub-keyword
  };
  return kTable[c - 1];
}

/// The element-name fields of a CTR card by the first four characters of
/// its second field; nothing for a sub-keyword that is none of the eight.
const std::vector<int>* control_fields(const std::string& sub) {
  struct Row {
    const char* key;
    std::vector<int> fields;
  };
  static const Row kRows[] = {
      {"TUBE", {4, 5}}, {"VTUB", {4, 5, 10, 11, 12, 13}}, {"ETUB", {4, 5}}, {"SMEM", {4, 5}},
      {"OPND", {4, 5}}, {"CLND", {4, 5}},                 {"OPEN", span_of(4, 17)}, {"CLOS", span_of(4, 17)},
  };
  for (const Row& r : kRows)
    if (sub == r.key) return &r.fields;
  return nullptr;
}

std::string upper(std::string_view t) {
  std::string s(t);
  tw::UPCASE(s);
  return s;
}
std::string left_adjusted(std::string_view t) {
  const std::size_t a = t.find_first_not_of(' ');
  return a == std::string_view::npos ? std::string() : std::string(tw::trimmed(t.substr(a)));
}
/// A name as it is stored: left-adjusted, cut or padded to 32 characters.
std::string stored_name(std::string_view field) { return tw::padded(left_adjusted(field), kName); }

/// The line as the translators take it: at most LEN (and 132) characters.
std::string card_of(std::string_view line, int len) {
  const std::size_t n = std::min({line.size(), static_cast<std::size_t>(std::max(len, 0)), kCard});
  return std::string(line.substr(0, n));
}

/// The six-column key of a card, and the command it names (0 none).
struct Key {
  int command = 0;
  bool prefixed = false;  // "XYZ" written before the keyword
};
Key key_of(std::string_view card) {
  const std::string key = upper(tw::padded(card.substr(0, std::min<std::size_t>(card.size(), 6)), 6));
  Key k;
  k.prefixed = key.compare(0, 3, "XYZ") == 0;
  // A NODE card is never a command, whatever the command words say.
  if (key.compare(0, 4, "NODE") == 0) return k;
  for (int c = 1; c <= 14; ++c) {
    const std::string w = kWords[c - 1];
    if (key == "XYZ" + w || key.compare(0, 3, w) == 0) {
      k.command = c;
      return k;
    }
  }
  return k;
}

void log_line(int iumsg, const std::string& text) { tw::fmt::print(iumsg, "(1X,A)", {text}); }
void card_line(int iout, const std::string& text) { tw::fmt::print(iout, "(A)", {text}); }

/// One message of the translators: the message, the input card, for
/// CVNMCD the card written, and an empty line; the block's header before
/// the first message of the run.
void message(int iumsg, int32_t& first, const std::string& text, const std::string& incard,
             const std::optional<std::string>& outcard = std::nullopt) {
  if (first != 0) {
    log_line(iumsg, "");
    log_line(iumsg, "**** INFO / WARNINGS from processing cards with XYZ prefix");
    log_line(iumsg, std::string(58, '='));
    first = 0;
  }
  log_line(iumsg, "**** " + text);
  log_line(iumsg, "      InCard: " + incard);
  if (outcard) log_line(iumsg, "     OutCard:    " + *outcard);
  log_line(iumsg, "");
}

std::vector<std::string> fields_of(std::string_view card, int& nf, int& ierr) {
  std::vector<std::string> f;
  SPLFLD(card, ',', f, nf, ierr);
  return f;
}
/// Field P (one-based) of F, blank beyond the fields there are.
std::string field(const std::vector<std::string>& f, int p) {
  return p >= 1 && p <= static_cast<int>(f.size()) ? f[static_cast<std::size_t>(p - 1)] : std::string();
}

/// The number of name NAME (stored form) among the first N of NAMES, or
/// nothing; never beyond the table, whatever the count says.
std::optional<int32_t> number_of_name(const std::string& name, const tw::Arr1<std::string>& names,
                                      const tw::Arr1<int32_t>& numbers, int32_t n) {
  const int32_t last = std::min<int32_t>(n, static_cast<int32_t>(std::min(names.size(), numbers.size())));
  for (int k = 1; k <= last; ++k)
    if (names(k) == name) return numbers(k);
  return std::nullopt;
}
std::optional<int32_t> node_of_name(const std::string& name) {
  return number_of_name(name, FEMLUK.FNODNM, FEMLUK.FNODAX, FEMLUK.NNAMND);
}
std::optional<int32_t> element_of_name(const std::string& name) {
  return number_of_name(name, FEMLUK.FELMNM, FEMLUK.FELMAX, FEMLUK.NNAMEL);
}
bool node_name_defined(const std::string& name) { return node_of_name(name).has_value(); }
bool element_name_defined(const std::string& name) { return element_of_name(name).has_value(); }

/// The interface file's elements in the tables: NELF, unless the point
/// masses raised it and no section pass set it back.
int file_elements() {
  const FemLuk& t = FEMLUK;
  return std::min({MODCOM.NELF, static_cast<int32_t>(t.FELMNO.size()), static_cast<int32_t>(t.FELMND.cols()),
                   static_cast<int32_t>(t.FELMNM.size()), static_cast<int32_t>(t.FELMAX.size())});
}

/// The first interface-file element (internal number) whose two end nodes
/// are both among A and B; 0 when none.
int element_joining(int32_t a, int32_t b) {
  const FemLuk& t = FEMLUK;
  auto among = [&](int32_t n) { return n == a || n == b; };
  for (int j = 1, n = file_elements(); j <= n; ++j)
    if (among(t.FELMND(1, j)) && among(t.FELMND(2, j))) return j;
  return 0;
}
/// The first element whose end 1 is node A; 0 when none.
int element_from(int32_t a) {
  for (int j = 1, n = file_elements(); j <= n; ++j)
    if (FEMLUK.FELMND(1, j) == a) return j;
  return 0;
}

std::optional<int32_t> number_in(const std::string& f) {
  if (left_adjusted(f).empty()) return std::nullopt;
  int ierr = 0;
  const int v = tw::TXTINT(f, ierr);
  if (ierr != 0) return std::nullopt;
  return v;
}

/// A name or number field as the card carries it: left-adjusted, cut at its
/// last non-blank.
std::string joined(const std::vector<std::string>& f) {
  std::string out;
  for (std::size_t i = 0; i < f.size(); ++i) {
    if (i > 0) out += ',';
    out += left_adjusted(f[i]);
  }
  return out;
}

/// An XYZFEM or XYZELE card: the card as read (for the messages and the
/// comment copy), its fields and the name it defines.
struct NameCard {
  NameCard(std::string_view line, int len) : incard(tw::trimmed(card_of(line, len))) {
    int nf = 0, ierr = 0;
    SPLFLD(card_of(line, len), ',', fields, nf, ierr);
    name = stored_name(field(fields, 2));
    shown = std::string(tw::trimmed(name));
  }
  std::string incard;
  std::vector<std::string> fields;
  std::string name, shown;
};

}  // namespace

void GETFLD(std::string_view TEXT, int N, char SEP, std::string& FIELD, int& IEND) {
  FIELD.clear();
  IEND = -1;
  std::size_t pos = 0;
  while (pos < TEXT.size() && TEXT[pos] == SEP) ++pos;  // separators before the first field
  if (pos >= TEXT.size() || N < 1) return;
  for (int k = 1;; ++k) {
    const std::size_t next = TEXT.find(SEP, pos);
    if (k == N) {
      FIELD = std::string(TEXT.substr(pos, next == std::string_view::npos ? std::string_view::npos : next - pos));
      IEND = 0;
      return;
    }
    if (next == std::string_view::npos) return;
    pos = next + 1;
  }
}

void SPLFLD(std::string_view TEXT, char SEP, std::vector<std::string>& FIELDS, int& NF, int& IERR) {
  FIELDS.clear();
  NF = 0;
  IERR = 0;
  for (int n = 1;; ++n) {
    std::string f;
    int iend = 0;
    GETFLD(TEXT, n, SEP, f, iend);
    if (iend != 0) return;
    if (n > kMaxFields) {
      IERR = 1;
      return;
    }
    FIELDS.push_back(std::move(f));
    NF = n;
  }
}

void TRXLIN(int IOUT, int IUMSG, std::string_view LINE, int LEN) {
  const std::string card = card_of(LINE, LEN);
  const Key k = key_of(card);
  int32_t& first = FEMLUK.IXYZHD;
  if (k.command == 0) {
    // Not a command: the card as it stands, without a prefix it carries.
    card_line(IOUT, std::string(tw::trimmed(k.prefixed ? std::string_view(card).substr(3) : std::string_view(card))));
  } else if (k.command == kNodeNames && RUNCOM.IXYZFA != 0) {
    CVXFEM(IOUT, IUMSG, first, card, LEN);
  } else if (k.command == kElementNames && RUNCOM.IXYZEA != 0) {
    CVXELE(IOUT, IUMSG, first, card, LEN);
  } else {
    CVNMCD(IOUT, IUMSG, first, card, LEN);
  }
}

void CVXFEM(int IOUT, int IUMSG, int32_t& FIRST, std::string_view LINE, int LEN) {
  const NameCard c(LINE, LEN);
  const std::string &incard = c.incard, &name = c.name, &shown = c.shown;
  const std::vector<std::string>& f = c.fields;
  FemLuk& t = FEMLUK;
  auto define = [&]() {
    if (node_name_defined(name))
      return message(IUMSG, FIRST, "Node name " + shown + " is defined previously." + "Card is skipped.", incard);
    if (t.NNAMND >= MODCOM.NNODF)
      return message(IUMSG, FIRST, "Number of node names exceed the number of FEM file nodes. Card is skipped.",
                     incard);
    if (shown.empty()) return message(IUMSG, FIRST, "No name is given for the coordinate set", incard);
    float xyz[3] = {};
    bool readable = true;
    for (int i = 0; i < 3; ++i) {
      int e = 0;
      xyz[i] = tw::TXTREA(field(f, 3 + i), e);
      readable = readable && e == 0;
    }
    // One millimetre in the job's units.
    const float tol = RUNCOM.NUNITS == 2 ? 0.001f : 0.00328083f;
    for (int i = 1; readable && i <= MODCOM.NNODF; ++i) {
      bool near = true;
      for (int a = 0; a < 3; ++a) near = near && std::fabs(t.FNODXY(a + 1, i) - xyz[a]) < tol;
      if (!near) continue;
      ++t.NNAMND;
      t.FNODNM(t.NNAMND) = name;
      t.FNODAX(t.NNAMND) = t.FNODNO(i);
      return;
    }
    message(IUMSG, FIRST, "Input coodinates do not match node coordinates on FEM file", incard);
  };
  define();
  // Outside its command file the card stays in the final input as a comment.
  if (RUNCOM.IXYZFF == 0) card_line(IOUT, "**** " + incard);
}

void CVXELE(int IOUT, int IUMSG, int32_t& FIRST, std::string_view LINE, int LEN) {
  const NameCard c(LINE, LEN);
  const std::string &incard = c.incard, &name = c.name, &shown = c.shown;
  const std::vector<std::string>& f = c.fields;
  FemLuk& t = FEMLUK;
  auto define = [&]() {
    if (element_name_defined(name))
      return message(IUMSG, FIRST, "Element name " + shown + " is defined previously." + "Card is skipped.", incard);
    if (t.NNAMEL >= file_elements())
      return message(IUMSG, FIRST,
                     "Number of element names exceed the number of FEM file elements. Card is skipped.", incard);
    if (shown.empty()) return message(IUMSG, FIRST, "No element name is given. Card is skipped.", incard);
    const std::string ends[2] = {stored_name(field(f, 3)), stored_name(field(f, 4))};
    if (tw::trimmed(ends[0]).empty() || tw::trimmed(ends[1]).empty())
      return message(IUMSG, FIRST,
                     "Node name is missing. Two node names are required to identify the element. Card is skipped.",
                     incard);
    int32_t nodes[2] = {};
    bool found = true;
    for (int e = 0; e < 2; ++e) {
      const std::optional<int32_t> n = node_of_name(ends[e]);
      if (n) {
        nodes[e] = *n;
        continue;
      }
      found = false;
      message(IUMSG, FIRST,
              "Node number not found for node name " + std::string(tw::trimmed(ends[e])) +
                  ". Wrong or not defined node name. Card is skipped.",
              incard);
    }
    if (!found) return;
    const int j = element_joining(nodes[0], nodes[1]);
    if (j == 0) return message(IUMSG, FIRST, "No element connected to the input node names.Card is skipped.", incard);
    ++t.NNAMEL;
    t.FELMNM(t.NNAMEL) = name;
    t.FELMAX(t.NNAMEL) = t.FELMNO(j);
  };
  define();
  if (RUNCOM.IXYZEF == 0) card_line(IOUT, "**** " + incard);
}

void CVNMCD(int IOUT, int IUMSG, int32_t& FIRST, std::string_view LINE, int LEN) {
  const std::string line = card_of(LINE, LEN);
  const Key k = key_of(line);
  // The name commands without their command file: the card is dropped.
  if (k.command == kNodeNames || k.command == kElementNames || k.command == 0) return;
  const std::string incard(tw::trimmed(line));
  const std::string card = k.prefixed ? line.substr(3) : line;
  const std::string unchanged(tw::trimmed(card));
  int nf = 0, ierr = 0;
  std::vector<std::string> f = fields_of(card, nf, ierr);

  const bool elements = k.command == kControl;
  const std::vector<int>* positions = &node_fields(k.command).fields;
  if (k.command == kNode && upper(card.substr(0, std::min<std::size_t>(card.size(), 4))) == "NODE")
    return card_line(IOUT, unchanged);
  if (elements) {
    const std::string sub = upper(left_adjusted(field(f, 2)).substr(0, 4));
    positions = control_fields(sub);
    if (positions == nullptr || (!k.prefixed && (sub == "OPEN" || sub == "CLOS"))) return card_line(IOUT, unchanged);
  }
  if (ierr != 0) {
    card_line(IOUT, unchanged);
    message(IUMSG, FIRST, "Card has more than 18 fields and is not translated", incard, unchanged);
    return;
  }

  int given = 0, translated = 0;
  for (int p : *positions) {
    if (p > nf) break;
    std::string& fp = f[static_cast<std::size_t>(p - 1)];
    const std::string name = stored_name(fp);
    if (tw::trimmed(name).empty()) continue;
    ++given;
    const std::optional<int32_t> n = elements ? element_of_name(name) : node_of_name(name);
    if (!n) continue;
    fp = std::to_string(*n);
    ++translated;
  }

  std::vector<std::string> notes;
  const int ef = node_fields(k.command).element_field;
  if (ef > 0 && ef <= nf && !left_adjusted(f[static_cast<std::size_t>(ef - 1)]).empty() && translated > 0) {
    const std::optional<int32_t> a = number_in(field(f, ef + 1)), b = number_in(field(f, ef + 2));
    int j = 0;
    if (a && b) j = element_joining(*a, *b);
    else if (a || b) j = element_from(a ? *a : *b);
    if (j > 0) f[static_cast<std::size_t>(ef - 1)] = std::to_string(FEMLUK.FELMNO(j));
    else notes.push_back("No FEM file elements are formed by the input node names. Can not update element number");
  }

  const std::string out = joined(f);
  card_line(IOUT, out);
  if (k.prefixed) {
    const char* what = elements ? "element" : "node";
    const char* cards = elements ? "XYZELE" : "XYZFEM";
    if (given == 0)
      notes.push_back("No " + std::string(what) + " names found. Check input");
    else if (translated == 0)
      notes.push_back("The " + std::string(what) + " names do not match names on the " + cards + " cards");
    else if (translated < given)
      notes.push_back("One or more " + std::string(what) + " names do not match names on the " + cards + " cards");
  }
  for (const std::string& n : notes) message(IUMSG, FIRST, n, incard, out);
}
