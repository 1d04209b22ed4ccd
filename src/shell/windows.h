// Program windows and message boxes, headless.
//
// The program stands for itself with a main window and shows the run's
// message lines in a Message window (a Print window exists as well but
// nothing writes to it).  There is no display on the machines the program runs
// on, so the windows are kept as records with pseudo handles: every record,
// size, place, title and text is kept as it would be on screen, and what a
// user would see is written to the terminal instead:
//  - in window mode each line appended to the Message window is also written
//    to standard output;
//  - a message box writes its caption and text to standard error and returns
//    at once (nobody is there to press OK);
//  - hardcopy finds no printer and prints nothing.
// In batch mode no text window exists and nothing is shown.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tw::shell {

/// Pseudo handle of a window or instance; 0 is none.
using Handle = std::intptr_t;

struct Rect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int width() const { return right - left; }
  int height() const { return bottom - top; }
  bool operator==(const Rect&) const = default;
};

/// What a text-window button does when pressed.
enum class ButtonAction { Clear, Stop, PrintAll, PrintSelected };

struct TextButton {
  std::string label;    ///< label as shown, with its blanks
  std::string tooltip;  ///< tooltip text
  int id = 0;           ///< control identifier, 1000 plus its position
  ButtonAction action = ButtonAction::Clear;
  Handle window = 0;    ///< button window, 0 while the frame does not exist
  Rect rect;            ///< place in the frame's client area
};

/// One text window ("Message" or "Print").
struct TextWindow {
  std::string name;            ///< "Message" or "Print"
  std::string title;           ///< frame title
  std::string icon;            ///< icon resource name
  Handle owner = 0;            ///< owner window (the main window)
  Handle frame = 0;            ///< frame window, 0 after the user closed it
  Handle edit = 0;             ///< edit control
  Handle tooltip = 0;          ///< tooltip window
  std::vector<TextButton> buttons;  ///< at most 10
  int rows = 0;                ///< rows shown when stacked
  int columns = 80;            ///< columns shown when stacked
  int text_limit = 0;          ///< characters the edit control holds
  bool shown = false;          ///< shown since the frame was made
  bool visible = false;        ///< frame currently visible
  Rect saved{10, 10, 10, 10};  ///< frame rectangle kept when the frame is destroyed
  Rect frame_rect;             ///< current frame rectangle
  Rect edit_rect;              ///< edit control in the client area
  bool button_row = false;     ///< the button row is shown
  bool apply_limit = false;    ///< appending applies the text limit
  std::string text;            ///< edit control text, lines ending CR LF
  std::size_t sel_start = 0;   ///< selection start (character position)
  std::size_t sel_end = 0;     ///< selection end (one past)
  int first_visible_line = 0;  ///< first line shown after scrolling
  bool stop = false;           ///< the Stop button was pressed
};

/// The main window.
struct MainWindow {
  Handle handle = 0;
  std::string title;
  Rect rect;
  bool minimised = false;  ///< shown minimised without activation (batch mode)
  bool shown = false;
};

/// Sizes of the headless display.
constexpr int DESKTOP_WIDTH = 1024;
constexpr int DESKTOP_HEIGHT = 768;  ///< also the bottom used when the desktop cannot be read
constexpr int CELL_WIDTH = 7;        ///< character cell of the edit font, pixels
constexpr int CELL_HEIGHT = 14;
constexpr int SCROLLBAR = 16;        ///< scroll-bar width and height
constexpr int FRAME_BORDER = 4;      ///< frame border on each side
constexpr int CAPTION = 20;          ///< caption bar height
constexpr int MAXTEXTWIN = 10;       ///< text windows listed
constexpr int MAXBUTTONS = 10;

/// The main window record (handle 0 before it is made).
const MainWindow& main_window();
/// The listed text windows in the order made (Message first).
const std::vector<TextWindow>& text_windows();
/// The text window of that name, or null.
TextWindow* find_text_window(std::string_view name);
/// The instance handle the program runs under.
Handle instance_handle();

/// Queues a button for the next text window made.
void add_pending_button(std::string_view label, std::string_view tooltip, ButtonAction action);
/// Makes a text window with the pending buttons (a record beyond the tenth is made but not listed).
TextWindow& CreateTextWindow(std::string_view name, std::string_view title, std::string_view icon, int rows,
                             int columns, int text_limit, bool apply_limit, Handle owner);
/// Sizes the edit control and the button row of W to its frame.
void LayoutTextWindow(TextWindow& w);
/// The user closes W: its place is kept and its frame, edit control and buttons forgotten.
void destroy_text_window(TextWindow& w);
/// The user presses button INDEX (from 0) of W.
void press_button(TextWindow& w, std::size_t index);
/// Appends one line to W (the text limit applies when W says so).
void AppendWindowText(TextWindow& w, std::string_view text);
/// Hardcopy of the text (all or the selection) of W.  Returns the lines
/// printed: always 0 here, there is no printer.
int hardcopy(const TextWindow& w, bool selected_only);

/// Shows the main window normally.
void show_main_window();
/// Forgets every window (a new process).
void reset_windows();

}  // namespace tw::shell

/// Makes the main window of the program (batch: minimised, titled "... Batch mode").
tw::shell::Handle CreateMainWindow(std::string_view prog, tw::shell::Handle hinst, int batch);
/// Makes the Message window the first time; later only its title changes.  Returns 1.
int OpenMessageWindow(std::string_view title, tw::shell::Handle owner);
/// Makes the Print window the first time; later only its title changes.  Returns 1.
int OpenPrintWindow(std::string_view title, tw::shell::Handle owner);
/// Sizes the text windows and stacks them up from the desktop's bottom edge.
void StackTextWindows();
/// Message box by severity: 100 Information, 101 Warning, 102 Error, 110 Help,
/// other codes an empty caption.  Written to standard error; returns 0.
int ShowMessageBox(int code, std::string_view text);
/// IFLAG = 1 when the Message window exists (window mode), else 0; returns it.
int HasMessageWindow(int& iflag);
int HasMessageWindow();
/// Appends one line to the Message window; nothing without one.
void AppendMessageWindow(std::string_view text);
