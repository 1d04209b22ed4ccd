// Headless program windows: the Message window's text model, its terminal
// echo, closing and reopening, the Print window's buttons, stacking and the
// message boxes.
#include <gtest/gtest.h>

#include <string>

#include "common/area.h"
#include "shell/windows.h"

namespace {

using tw::shell::TextWindow;

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { tw::reset_all_areas(); }
  void TearDown() override { tw::reset_all_areas(); }
  /// Window mode as the start-up leaves it.
  TextWindow& open_windows() {
    const auto hwnd = CreateMainWindow("Tidewright", tw::shell::instance_handle(), 0);
    EXPECT_EQ(OpenMessageWindow("Tidewright  ", hwnd), 1);
    EXPECT_EQ(OpenPrintWindow("Tidewright  ", hwnd), 1);
    StackTextWindows();
    return *tw::shell::find_text_window("Message");
  }
  std::string append(std::string_view text) {
    testing::internal::CaptureStdout();
    AppendMessageWindow(text);
    return testing::internal::GetCapturedStdout();
  }
};

TEST_F(WindowsTest, BatchModeHasNoMessageWindowAndShowsNothing) {
  CreateMainWindow("Tidewright", tw::shell::instance_handle(), 1);
  int iflag = 7;
  EXPECT_EQ(HasMessageWindow(iflag), 0);
  EXPECT_EQ(iflag, 0);
  EXPECT_EQ(append("a message line"), "");
  EXPECT_TRUE(tw::shell::text_windows().empty());
}

TEST_F(WindowsTest, AppendedLinesAreKeptAndEchoed) {
  TextWindow& w = open_windows();
  int iflag = 0;
  EXPECT_EQ(HasMessageWindow(iflag), 1);
  EXPECT_EQ(iflag, 1);
  EXPECT_FALSE(w.shown);  // first shown with the first line

  EXPECT_EQ(append(" *** first line   "), " *** first line\n");
  EXPECT_TRUE(w.shown);
  EXPECT_TRUE(w.visible);
  EXPECT_EQ(append(std::string("    \0\0", 6)), "\n");  // trailing blanks only: an empty line
  EXPECT_EQ(append("two\nparts"), "two\nparts\n");
  EXPECT_EQ(w.text, " *** first line\r\n\r\ntwo\r\nparts\r\n");
}

TEST_F(WindowsTest, TextLimitDropsTheFirstHalfAtALineEnd) {
  TextWindow& w = open_windows();
  ASSERT_EQ(w.text_limit, 30000);
  // 300 lines of 100 characters with their line ends: exactly the limit.
  const std::string body(98, 'x');
  testing::internal::CaptureStdout();
  for (int i = 0; i < 300; ++i) {
    std::string line = std::to_string(1000 + i) + body.substr(4);
    AppendMessageWindow(line);
  }
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(w.text.size(), 30000u);

  append("last");
  // Cut after the first line end at or after character 15000 (the end of
  // line 151, index 15099): 14900 characters stay, then the new line.
  EXPECT_EQ(w.text.size(), 14900u + 6u);
  EXPECT_EQ(w.text.substr(0, 4), "1151");
  EXPECT_EQ(w.text.substr(w.text.size() - 6), "last\r\n");
  EXPECT_GT(w.first_visible_line, 0);  // scrolled to the last line

  // A text as long as the limit replaces everything.
  append(std::string(30000, 'y'));
  EXPECT_EQ(w.text.size(), 30002u);
  EXPECT_EQ(w.text.substr(0, 3), "yyy");
}

TEST_F(WindowsTest, ClosedMessageWindowReopensWhereItWas) {
  TextWindow& w = open_windows();
  append("one");
  const tw::shell::Rect where = w.frame_rect;
  ASSERT_GT(where.height(), 0);
  tw::shell::destroy_text_window(w);
  EXPECT_EQ(w.frame, 0);
  EXPECT_FALSE(w.shown);
  EXPECT_EQ(HasMessageWindow(), 1);  // the record stays

  EXPECT_EQ(append("two"), "two\n");
  EXPECT_NE(w.frame, 0);
  EXPECT_TRUE(w.shown);
  EXPECT_EQ(w.frame_rect, where);
  EXPECT_EQ(w.text, "two\r\n");
}

TEST_F(WindowsTest, StackingAndLayout) {
  open_windows();
  const auto& list = tw::shell::text_windows();
  const TextWindow& msg = list[0];
  const TextWindow& prt = list[1];
  // The Message window stands on the desktop's bottom edge, the Print window
  // at twice its own height above it.
  EXPECT_EQ(msg.frame_rect.left, 0);
  EXPECT_EQ(msg.frame_rect.bottom, tw::shell::DESKTOP_HEIGHT);
  EXPECT_EQ(prt.frame_rect.top, tw::shell::DESKTOP_HEIGHT - 2 * prt.frame_rect.height());
  EXPECT_GT(prt.frame_rect.height(), msg.frame_rect.height());  // 24 rows against 8
  EXPECT_EQ(msg.frame_rect.width(), prt.frame_rect.width());    // both 80 columns
  // 24 rows leave room for the button row; the buttons stand in a row.
  EXPECT_TRUE(prt.button_row);
  ASSERT_EQ(prt.buttons.size(), 4u);
  EXPECT_EQ(prt.buttons[0].rect.left, 4);
  EXPECT_EQ(prt.buttons[1].rect.left, prt.buttons[0].rect.right + 4);
  EXPECT_EQ(prt.buttons[0].rect.width(), 7 * tw::shell::CELL_WIDTH + 10);
  EXPECT_GT(prt.buttons[0].rect.top, prt.edit_rect.bottom);
}

TEST_F(WindowsTest, PrintWindowButtons) {
  open_windows();
  TextWindow& prt = *tw::shell::find_text_window("Print");
  EXPECT_EQ(prt.icon, "PRINTWIN");
  EXPECT_FALSE(prt.shown);  // nothing writes to it
  const char* labels[] = {" Clear ", " Stop ", " Print All ", " Print Selected "};
  const char* tips[] = {"Remove all text from window", "Stop adding text to window", "Hardcopy of all text",
                        "Hardcopy of selected text"};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(prt.buttons[i].label, labels[i]);
    EXPECT_EQ(prt.buttons[i].tooltip, tips[i]);
    EXPECT_EQ(prt.buttons[i].id, 1000 + static_cast<int>(i));
  }
  EXPECT_TRUE(tw::shell::find_text_window("Message")->buttons.empty());

  tw::shell::AppendWindowText(prt, "some text");
  prt.sel_start = 0;
  prt.sel_end = 4;
  // Hardcopy finds no printer: nothing printed, nothing changed.
  EXPECT_EQ(tw::shell::hardcopy(prt, false), 0);
  tw::shell::press_button(prt, 2);
  tw::shell::press_button(prt, 3);
  EXPECT_EQ(prt.text, "some text\r\n");
  tw::shell::press_button(prt, 1);
  EXPECT_TRUE(prt.stop);
  tw::shell::press_button(prt, 0);
  EXPECT_EQ(prt.text, "");
}

TEST_F(WindowsTest, ALaterOpenOnlyRetitlesAndAnEleventhWindowIsNotListed) {
  open_windows();
  OpenMessageWindow("Other", 0);
  EXPECT_EQ(tw::shell::text_windows().size(), 2u);
  EXPECT_EQ(tw::shell::text_windows()[0].title, "Other    Message");
  for (int i = 0; i < 9; ++i) tw::shell::CreateTextWindow("Extra", "Extra", "", 8, 80, 100, true, 0);
  EXPECT_EQ(tw::shell::text_windows().size(), 10u);
}

TEST_F(WindowsTest, MessageBoxesWriteCaptionAndTextToStandardError) {
  struct C {
    int code;
    const char* out;
  };
  const C cases[] = {{100, "Information: text\n"},
                     {101, "Warning: text\n"},
                     {102, "Error: text\n"},
                     {110, "Help: text\n"},
                     {7, "text\n"}};
  for (const C& c : cases) {
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(ShowMessageBox(c.code, std::string("text  \n\0", 8)), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.out) << c.code;
  }
}

}  // namespace
