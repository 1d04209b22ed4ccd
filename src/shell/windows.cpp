#include "shell/windows.h"

#include <cstdio>
#include <deque>
#include <optional>

#include "common/area.h"

namespace tw::shell {

namespace {

struct PendingButton {
  std::string label, tooltip;
  ButtonAction action;
};

/// Every window of the process.
struct WindowState {
  MainWindow main;
  bool main_class_registered = false;
  bool text_class_registered = false;
  std::vector<TextWindow> listed;     ///< at most MAXTEXTWIN, Message first
  std::deque<TextWindow> unlisted;    ///< made beyond the tenth; never stacked or found
  std::vector<PendingButton> pending; ///< buttons for the next text window
  Handle next_handle = 0x100;         ///< pseudo handles are handed out in order
  WindowState() { listed.reserve(MAXTEXTWIN); }
};

WindowState ws;
const bool ws_reset_registered = ::tw::register_area_reset([] { ws = WindowState{}; });

/// The instance handle: the program file's customary load address.
constexpr Handle kInstance = 0x400000;

Handle new_handle() { return ws.next_handle++; }

bool is_trailing_space(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v' || c == '\0'; }

std::string_view trim_trailing(std::string_view text) {
  std::size_t n = text.size();
  while (n > 0 && is_trailing_space(text[n - 1])) --n;
  return text.substr(0, n);
}

void write_to(std::FILE* f, std::string_view text) {
  std::fwrite(text.data(), 1, text.size(), f);
  std::fflush(f);
}

/// A box with no owner, no caption and an OK button.
void plain_box(std::string_view text) { write_to(stderr, std::string(text) + "\n"); }

/// TideMainClass: no class style, arrow cursor, white background, no menu.
bool register_main_class() {
  ws.main_class_registered = true;
  return true;
}

bool register_text_class() {
  // The class icon comes from a resource named after the window's icon; the
  // program carries no such resource, so the class has no icon.
  ws.text_class_registered = true;
  return true;
}

/// Makes the frame window, edit control, tooltip and buttons of W at its saved place.
void new_text_window(TextWindow& w) {
  w.frame = new_handle();
  w.frame_rect = w.saved;
  w.visible = false;
  w.edit = new_handle();
  w.tooltip = new_handle();
  w.text.clear();
  w.sel_start = w.sel_end = 0;
  w.first_visible_line = 0;
  for (TextButton& b : w.buttons) b.window = new_handle();
  LayoutTextWindow(w);
}

std::size_t count_lines(const std::string& text) {
  std::size_t n = 0;
  for (char c : text)
    if (c == '\n') ++n;
  return n;
}

/// The default printer of the user profile ("device" of the "windows"
/// section: device, driver, port).  No profile holds one on this machine.
std::optional<std::string> default_printer() { return std::nullopt; }

}  // namespace

const MainWindow& main_window() { return ws.main; }
const std::vector<TextWindow>& text_windows() { return ws.listed; }
Handle instance_handle() { return kInstance; }

TextWindow* find_text_window(std::string_view name) {
  for (TextWindow& w : ws.listed)
    if (w.name == name) return &w;
  return nullptr;
}

void add_pending_button(std::string_view label, std::string_view tooltip, ButtonAction action) {
  if (ws.pending.size() >= MAXBUTTONS) return;
  ws.pending.push_back(PendingButton{std::string(label), std::string(tooltip), action});
}

TextWindow& CreateTextWindow(std::string_view name, std::string_view title, std::string_view icon, int rows,
                             int columns, int text_limit, bool apply_limit, Handle owner) {
  TextWindow w;
  w.name = name;
  w.title = title;
  w.icon = icon;
  w.owner = owner;
  w.rows = rows;
  w.columns = columns;
  w.text_limit = text_limit;
  w.apply_limit = apply_limit;
  for (std::size_t i = 0; i < ws.pending.size(); ++i) {
    const PendingButton& p = ws.pending[i];
    w.buttons.push_back(TextButton{p.label, p.tooltip, 1000 + static_cast<int>(i), p.action, 0, Rect{}});
  }
  ws.pending.clear();

  if (!ws.text_class_registered && !register_text_class()) plain_box("witextw:Could not register window!");
  new_text_window(w);

  if (static_cast<int>(ws.listed.size()) < MAXTEXTWIN) {
    ws.listed.push_back(std::move(w));
    return ws.listed.back();
  }
  ws.unlisted.push_back(std::move(w));
  return ws.unlisted.back();
}

void LayoutTextWindow(TextWindow& w) {
  const int client_w = w.frame_rect.width() - 2 * FRAME_BORDER;
  const int client_h = w.frame_rect.height() - 2 * FRAME_BORDER - CAPTION;
  const int row_h = CELL_HEIGHT + 8;
  w.button_row = (client_h - row_h - 8) / CELL_HEIGHT >= 4;
  if (!w.button_row) {
    w.edit_rect = Rect{0, 0, client_w, client_h};
    for (TextButton& b : w.buttons) b.rect = Rect{};
    return;
  }
  w.edit_rect = Rect{0, 0, client_w, client_h - row_h - 8};
  int x = 4;
  const int y = w.edit_rect.bottom + 4;
  for (TextButton& b : w.buttons) {
    const int bw = static_cast<int>(b.label.size()) * CELL_WIDTH + 10;
    b.rect = Rect{x, y, x + bw, y + row_h};
    x += bw + 4;
  }
}

void destroy_text_window(TextWindow& w) {
  if (!w.frame) return;
  w.saved = w.frame_rect;
  w.frame = 0;
  w.edit = 0;
  w.tooltip = 0;
  w.shown = false;
  w.visible = false;
  w.text.clear();
  for (TextButton& b : w.buttons) b.window = 0;
}

int hardcopy(const TextWindow& w, bool selected_only) {
  std::string text;
  if (selected_only) {
    if (w.sel_start < w.sel_end && w.sel_start < w.text.size())
      text = w.text.substr(w.sel_start, w.sel_end - w.sel_start);
  } else {
    text = w.text;
  }
  if (text.empty()) return 0;
  const std::optional<std::string> printer = default_printer();
  if (!printer) return 0;  // no printer: nothing is printed
  return 0;
}

void press_button(TextWindow& w, std::size_t index) {
  if (index >= w.buttons.size()) return;
  switch (w.buttons[index].action) {
    case ButtonAction::Clear:
      w.text.clear();
      w.first_visible_line = 0;
      break;
    case ButtonAction::Stop:
      if (w.name == "Print") w.stop = true;
      break;
    case ButtonAction::PrintAll:
      hardcopy(w, false);
      break;
    case ButtonAction::PrintSelected:
      hardcopy(w, true);
      break;
  }
}

void AppendWindowText(TextWindow& w, std::string_view text) {
  std::string line(trim_trailing(text));
  line += "\r\n";

  // A window the user closed is made again at the place where it was.
  if (!w.frame) new_text_window(w);
  if (!w.shown) {
    w.visible = true;
    w.shown = true;
  }

  // Every line feed becomes carriage return and line feed.
  std::string add;
  add.reserve(line.size() + 8);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\n' && (i == 0 || line[i - 1] != '\r')) add += '\r';
    add += line[i];
  }

  const std::size_t limit = w.apply_limit && w.text_limit > 0 ? static_cast<std::size_t>(w.text_limit) : 0;
  if (w.text.empty() || (limit > 0 && add.size() >= limit)) {
    w.text = add;
  } else {
    // Over the limit: drop the first half of the text, cut after a line end.
    if (limit > 0 && w.text.size() + add.size() > limit) {
      const std::size_t cut = w.text.find('\n', w.text.size() / 2);
      if (cut != std::string::npos) w.text.erase(0, cut + 1);
    }
    w.text += add;
  }

  w.visible = true;
  const int fit = CELL_HEIGHT > 0 ? w.edit_rect.height() / CELL_HEIGHT : 0;
  const int nlines = static_cast<int>(count_lines(w.text));
  w.first_visible_line = fit > 0 && nlines > fit ? nlines - fit : 0;
}

void show_main_window() {
  if (!ws.main.handle) return;
  ws.main.shown = true;
  ws.main.minimised = false;
}

void reset_windows() { ws = WindowState{}; }

}  // namespace tw::shell

using namespace tw::shell;

Handle CreateMainWindow(std::string_view prog, Handle hinst, int batch) {
  (void)hinst;
  if (!ws.main_class_registered && !register_main_class()) {
    plain_box("Tidewright: Could not register main window");
    return 0;
  }
  MainWindow& m = ws.main;
  m.handle = new_handle();
  if (batch) {
    m.title = std::string(prog) + ": Batch mode";
    m.rect = Rect{0, 0, 500, 100};
    m.minimised = true;
  } else {
    // Below the visible desktop: the window stands for the process only.
    m.title = std::string(prog) + ": System window";
    m.rect = Rect{0, DESKTOP_HEIGHT, 100, DESKTOP_HEIGHT + 500};
    m.minimised = false;
  }
  m.shown = true;
  return m.handle;
}

int OpenMessageWindow(std::string_view title, Handle owner) {
  const std::string full = std::string(title) + "    Message";
  if (TextWindow* w = find_text_window("Message")) {
    w->title = full;
    return 1;
  }
  CreateTextWindow("Message", full, "MSGWIN", 8, 80, 30000, true, owner);
  return 1;
}

int OpenPrintWindow(std::string_view title, Handle owner) {
  const std::string full = std::string(title) + "    Print";
  if (TextWindow* w = find_text_window("Print")) {
    w->title = full;
    return 1;
  }
  add_pending_button(" Clear ", "Remove all text from window", ButtonAction::Clear);
  add_pending_button(" Stop ", "Stop adding text to window", ButtonAction::Stop);
  add_pending_button(" Print All ", "Hardcopy of all text", ButtonAction::PrintAll);
  add_pending_button(" Print Selected ", "Hardcopy of selected text", ButtonAction::PrintSelected);
  CreateTextWindow("Print", full, "PRINTWIN", 24, 80, 30000, true, owner);
  return 1;
}

void StackTextWindows() {
  for (std::size_t i = 0; i < ws.listed.size(); ++i) {
    TextWindow& w = ws.listed[i];
    if (!w.frame) break;
    const int width = SCROLLBAR + w.columns * CELL_WIDTH + 2 * FRAME_BORDER;
    const int height = SCROLLBAR + w.rows * CELL_HEIGHT + 2 * FRAME_BORDER + CAPTION;
    const int top = DESKTOP_HEIGHT - height * static_cast<int>(i + 1);
    w.frame_rect = Rect{0, top, width, top + height};
    LayoutTextWindow(w);
  }
}

int ShowMessageBox(int code, std::string_view text) {
  const char* caption = "";
  switch (code) {
    case 100: caption = "Information"; break;
    case 101: caption = "Warning"; break;
    case 102: caption = "Error"; break;
    case 110: caption = "Help"; break;
    default: break;
  }
  std::string out;
  if (*caption) out = std::string(caption) + ": ";
  out += trim_trailing(text);
  out += '\n';
  write_to(stderr, out);
  return 0;
}

int HasMessageWindow(int& iflag) {
  iflag = find_text_window("Message") ? 1 : 0;
  return iflag;
}

int HasMessageWindow() {
  int iflag = 0;
  return HasMessageWindow(iflag);
}

void AppendMessageWindow(std::string_view text) {
  TextWindow* w = find_text_window("Message");
  if (!w) return;
  AppendWindowText(*w, text);
  // The user at the terminal sees the Message window's lines on standard output.
  std::string out(trim_trailing(text));
  out += '\n';
  write_to(stdout, out);
}
