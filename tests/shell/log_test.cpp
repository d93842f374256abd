/*
 * Checks that log_add puts one line at the end of the state's log, lets the window process its
 * events once and leaves calc_error alone.
 */
#include "shell/log.h"

#include <gtest/gtest.h>

#include "shell/state.h"
#include "support/recording_window.h"

namespace veltaro {
namespace {

TEST(Log, AddAppendsOneLineAndProcessesEvents) {
  State s;
  test::RecordingWindow w;
  s.window = &w;
  log_add(s, Message::verbatim("строка"));
  ASSERT_EQ(s.fields.logtext.size(), 2u);  // after the initial version line
  EXPECT_EQ(s.fields.logtext.back(), "строка");
  EXPECT_EQ(w.events_processed, 1);
  EXPECT_EQ(s.calc_error, 0);
}

}  // namespace
}  // namespace veltaro
