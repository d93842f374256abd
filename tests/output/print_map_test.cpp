#include "output/print_map.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string_view>
#include <string>
#include <vector>

#include "core/map_table.h"
#include "support/fixed_time.h"

namespace veltaro {
namespace {

// A printer that remembers every call as a line of text, and can be told to
// fail at its n-th call (counted from 1) or at end_document.
class RecordingCanvas : public PrintCanvas {
 public:
  RecordingCanvas(int32_t width, int32_t height, int32_t i_height)
      : width_(width), height_(height), i_height_(i_height) {}

  bool begin_document() override { return note("begin"); }
  bool new_page() override { return note("page"); }
  // Stored without going through note, so fail_at cannot make this call fail; fail_end does that.
  // A failing end is still recorded.
  bool end_document() override {
    calls.push_back("end");
    return !fail_end;
  }
  int32_t page_width() const override { return width_; }
  int32_t page_height() const override { return height_; }
  bool set_font(std::string_view name, int points, bool bold) override {
    return note("font " + std::string(name) + " " + std::to_string(points) + (bold ? " bold" : " regular"));
  }
  // The height is the same for whatever text and font. The call takes a place in the list and so
  // counts towards fail_at, but it has no failure to report: a fail_at that lands on it has no
  // effect.
  int32_t text_height(std::string_view text) override {
    calls.push_back("height " + std::string(text));
    return i_height_;
  }
  bool text_at(int32_t x, int32_t y, std::string_view text) override {
    return note("text " + xy(x, y) + " " + std::string(text));
  }
  bool text_in_box(const PrintRect& b, std::string_view text) override {
    return note("box " + box(b) + " " + std::string(text));
  }
  bool fill_rect(const PrintRect& r, uint32_t colour) override {
    // The colour is taken apart from its lowest byte up, so 0x7FC3FF reads 255,195,127. The top
    // part is shifted but not masked, so bits above the 24 colour bits would show as a number
    // beyond 255.
    return note("fill " + box(r) + " " + std::to_string(colour & 255) + "," +
                std::to_string(colour >> 8 & 255) + "," + std::to_string(colour >> 16));
  }
  bool line(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override {
    return note("line " + xy(x1, y1) + "-" + xy(x2, y2));
  }
  std::string last_error() const override { return "Принтер не отвечает"; }

  std::vector<std::string> calls;
  int fail_at = 0;  // 0: never
  bool fail_end = false;

 private:
  static std::string xy(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }
  static std::string box(const PrintRect& r) { return xy(r.left, r.top) + "-" + xy(r.right, r.bottom); }
  bool note(std::string call) {
    calls.push_back(std::move(call));
    // The size is compared after the push, so the first call is number 1 and a fail_at of 0
    // matches nothing. Calls after the chosen one succeed again, so a printout that carried on
    // would show in a longer list.
    return static_cast<int>(calls.size()) != fail_at;
  }
  int32_t width_, height_, i_height_;
};

using test::fixed_time;

// 3 columns by 2 rows: speeds 500 and 1000, one injection-time row.
void small_map(MapTable& t) {
  // Cells are addressed column first, then row. The corner 0,0 is not set here, though the
  // printout shows a caption there.
  t.set_size(3, 2);
  t.set_cell(1, 0, "500");
  t.set_cell(2, 0, "1000");
  t.set_cell(0, 1, "2,0");
  t.set_cell(1, 1, "50,00");
  t.set_cell(2, 1, "-");
}

// What a printout reported, in order.
struct Report final : PrintReport {
  std::vector<std::string> lines;
  std::vector<std::string> error_boxes;
  int events_processed = 0;
  void log(const Message& line) override { lines.push_back(russian(line)); }
  void process_events() override { ++events_processed; }
  void error_box(const Message& message) override { error_boxes.push_back(russian(message)); }
};

// A change map printed at the fixed time.
struct Printout {
  MapTable kor;
  Report report;
  bool document(PrintCanvas& canvas, bool colour) {
    return print_map_document({kor, &fixed_time}, canvas, colour, report);
  }
  // Goes through the whole command, which checks the table size and asks choose_printer for the
  // canvas; document starts with a canvas in hand.
  void command(bool colour, const std::function<PrintCanvas*()>& choose_printer) {
    print_map({kor, &fixed_time}, colour, choose_printer, report);
  }
};

// In these cases L is T times 1.1 rounded, R is L times 1.1 rounded, P equals R - L and Q is twice
// P. For 92 that is 101.2 to 101, 111.1 to 111, then 10 and 20. A negative height gives the sizes
// of the positive one.
TEST(PrintGeometry, WorkedExamples) {
  struct Case {
    int32_t t, l, r, p, q;
  };
  // 55 * 1.1 is exactly 60.5: the half goes to the even 60.
  const Case cases[] = {{92, 101, 111, 10, 20}, {100, 110, 121, 11, 22}, {-92, 101, 111, 10, 20},
                        {55, 60, 66, 6, 12}};
  for (const Case& c : cases) {
    const PrintGeometry g = print_geometry(c.t, 4760, 10);
    EXPECT_EQ(g.text_height, std::abs(c.t));
    EXPECT_EQ(g.line_height, c.l) << c.t;
    EXPECT_EQ(g.row_height, c.r) << c.t;
    EXPECT_EQ(g.inset_x, c.p) << c.t;
    EXPECT_EQ(g.inset_y, c.q) << c.t;
  }
  // Ten units come off the page width before the whole-number division: 4750 / 10 = 475, and 4750
  // / 3 = 1583 with the remainder dropped.
  EXPECT_EQ(print_geometry(92, 4760, 10).column_width, 475);
  EXPECT_EQ(print_geometry(92, 4760, 3).column_width, 1583);
}

TEST(PrintMap, BlackAndWhiteDrawsTextsAndRulesOnly) {
  Printout s;
  small_map(s.kor);
  RecordingCanvas c(4760, 6800, 92);
  ASSERT_TRUE(s.document(c, false));
  // T 92: L 101, R 111, P 10, Q 20; W = 4750 div 3 = 1583.
  const std::vector<std::string> expected = {
      "begin",
      "font Times New Roman 10 bold",
      "height I",
      "text 100,0 Veltaro v. 0.4.2 a3 Карта изменений от 07.03.2024 09:05",
      "font Times New Roman 10 regular",
      "line 5,111-4750,111",
      "box 15,131-1573,232 Впр.\\Об.",
      "line 5,111-5,222",
      "box 1598,131-3156,232 500",
      "line 1588,111-1588,222",
      "box 3181,131-4739,232 1000",
      "line 3171,111-3171,222",
      "line 4754,111-4754,222",
      "line 5,222-4750,222",
      "box 15,242-1573,343 2,0",
      "line 5,222-5,333",
      "box 1598,242-3156,343 50,00",
      "line 1588,222-1588,333",
      "box 3181,242-4739,343 -",
      "line 3171,222-3171,333",
      "line 4754,222-4754,333",
      "line 5,333-4750,333",
      "end",
  };
  EXPECT_EQ(c.calls, expected);
  const std::vector<std::string> log = {"Печать карты изменений ч/б...", "Подготовка к печати таблицы...",
                                        "Печать...", "Готово."};
  EXPECT_EQ(s.report.lines, log);
  EXPECT_EQ(s.report.events_processed, 2);  // the two explicit points; a logged line is the log's own
  EXPECT_TRUE(s.report.error_boxes.empty());
}

TEST(PrintMap, ColourFillsDataCellsOnlyBeforeTheirText) {
  Printout s;
  small_map(s.kor);
  RecordingCanvas c(4760, 6800, 92);
  ASSERT_TRUE(s.document(c, true));
  std::vector<std::string> fills;
  for (size_t i = 0; i < c.calls.size(); ++i) {
    // With position 0, rfind can match at the start of the string only, so this is a prefix test.
    if (c.calls[i].rfind("fill", 0) != 0) continue;
    fills.push_back(c.calls[i]);
    ASSERT_LT(i + 1, c.calls.size());
    EXPECT_EQ(c.calls[i + 1].rfind("box", 0), 0u) << "the text follows its fill";
  }
  // A fill covers its cell from edge to edge, while the text box is inset. The speed row and the
  // time column get none, which leaves two fills; the cell with "-" is filled white.
  const std::vector<std::string> expected = {"fill 1588,222-3171,333 255,195,127",
                                             "fill 3171,222-4754,333 255,255,255"};
  EXPECT_EQ(fills, expected);
  EXPECT_EQ(s.report.lines[0], "Печать карты изменений в цвете...");
  EXPECT_EQ(s.report.lines.back(), "Готово.");
}

TEST(PrintMap, TheColourPrintoutFollowsTheWindowsScale) {
  Printout s;
  small_map(s.kor);
  s.kor.set_cell(1, 1, "5,00");
  RecordingCanvas c(4760, 6800, 92);
  // Built by hand because Printout::document has no way to pass a colour_scale.
  PrintInput in{s.kor, &fixed_time};
  in.colour_scale = 10;
  ASSERT_TRUE(print_map_document(in, c, true, s.report));
  std::vector<std::string> fills;
  for (const std::string& call : c.calls)
    if (call.rfind("fill", 0) == 0) fills.push_back(call);
  // 5 % at +-10 % takes the colour 50 % has at +-100 %.
  const std::vector<std::string> expected = {"fill 1588,222-3171,333 255,195,127",
                                             "fill 3171,222-4754,333 255,255,255"};
  EXPECT_EQ(fills, expected);
}

TEST(PrintMap, TenColumnsEndAtTheRightEdgeWhileRulesStopShort) {
  Printout s;
  s.kor.set_size(10, 3);
  RecordingCanvas c(4760, 6800, 92);
  ASSERT_TRUE(s.document(c, false));
  // W = 475: the right edge lies at 5 + 10 * 475 = 4755, the rules end at 4750.
  EXPECT_NE(std::find(c.calls.begin(), c.calls.end(), "line 4755,111-4755,222"), c.calls.end());
  EXPECT_NE(std::find(c.calls.begin(), c.calls.end(), "line 5,222-4750,222"), c.calls.end());
}

// Top edge of each row's first text box, and where the pages break.
struct RowTops {
  std::vector<int> tops;       // y of the box of column 0, minus Q, per row
  std::vector<size_t> breaks;  // row numbers that start a new page
};

// Relies on a text height of 92, which puts the boxes of column 0 at x = 15 and makes Q 20.
RowTops row_tops(const RecordingCanvas& c) {
  RowTops out;
  bool page_pending = false;
  for (const std::string& call : c.calls) {
    if (call == "page") page_pending = true;
    // The comma keeps out boxes of the next column, such as those starting at 1598.
    if (call.rfind("box 15,", 0) != 0) continue;
    if (page_pending) out.breaks.push_back(out.tops.size());
    page_pending = false;
    // The prefix is 7 characters long and stoi stops at the dash: "box 15,131-1573,232" gives 131,
    // less 20 is 111.
    out.tops.push_back(std::stoi(call.substr(7)) - 20);
  }
  return out;
}

TEST(PrintMap, NewPageFollowsTheFirstRowEndingBeyondPageHeightLessR) {
  Printout s;
  // Enough rows for two breaks: 60 on the first page, 61 on the second and 9 on the third.
  s.kor.set_size(3, 130);
  RecordingCanvas c(4760, 6800, 92);
  ASSERT_TRUE(s.document(c, false));
  const RowTops rt = row_tops(c);
  ASSERT_EQ(rt.tops.size(), 130u);
  // Rows start at 111, 222, ...; row 58 starts at 6549 and ends at 6660 (not
  // beyond 6689), row 59 starts at 6660 and ends at 6771: the page breaks.
  EXPECT_EQ(rt.tops[58], 6549);
  EXPECT_EQ(rt.tops[59], 6660);
  EXPECT_EQ(rt.tops[60], 5);
  // The second page starts at 5 and holds 61 rows (the last starts at 6665).
  EXPECT_EQ(rt.tops[120], 5 + 60 * 111);
  EXPECT_EQ(rt.tops[121], 5);
  EXPECT_EQ(rt.breaks, (std::vector<size_t>{60, 121}));
  // The limit is 6800 - 111 = 6689. A row starting there would end exactly at the page height.
  for (int top : rt.tops) EXPECT_LE(top, 6689);
  // Each new page opens with its own rule at y = 5.
  for (size_t i = 0; i < c.calls.size(); ++i)
    if (c.calls[i] == "page") {
      EXPECT_EQ(c.calls[i + 1], "line 5,5-4750,5");
    }
}

TEST(PrintMap, NoPageAfterTheLastRow) {
  Printout s;
  s.kor.set_size(3, 60);  // the last row ends at 6771, beyond 6689
  RecordingCanvas c(4760, 6800, 92);
  ASSERT_TRUE(s.document(c, false));
  EXPECT_EQ(std::count(c.calls.begin(), c.calls.end(), "page"), 0);
  // The last entry is "end", so the one before it is the final rule, at 111 + 60 * 111 = 6771.
  EXPECT_EQ(c.calls[c.calls.size() - 2], "line 5,6771-4750,6771");
}

TEST(PrintMap, FailureEndsTheDocumentShowsTheErrorAndSkipsDone) {
  struct Case {
    int fail_at;
    bool fail_end;
    std::vector<std::string> log;
  };
  // The positions are those of the black-and-white call list: 1 is begin, and 6 is the first rule,
  // after two fonts, a height and the heading.
  const Case cases[] = {
      {1, false, {"Печать карты изменений ч/б..."}},  // begin_document
      {6, false, {"Печать карты изменений ч/б...", "Подготовка к печати таблицы..."}},  // a rule
      {0, true, {"Печать карты изменений ч/б...", "Подготовка к печати таблицы...", "Печать..."}},
  };
  for (const Case& k : cases) {
    Printout s;
    small_map(s.kor);
    RecordingCanvas c(4760, 6800, 92);
    c.fail_at = k.fail_at;
    c.fail_end = k.fail_end;
    EXPECT_FALSE(s.document(c, false));
    EXPECT_EQ(s.report.lines, k.log) << k.fail_at;
    EXPECT_EQ(c.calls.back(), "end");
    EXPECT_EQ(std::count(c.calls.begin(), c.calls.end(), "end"), 1);
    // Only "end" may follow the failed call, so failing at 6 leaves 7 calls. A failing end has no
    // such position, hence the condition.
    if (k.fail_at) {
      EXPECT_EQ(c.calls.size(), static_cast<size_t>(k.fail_at) + 1) << "stops at the failure";
    }
    EXPECT_EQ(s.report.error_boxes, std::vector<std::string>{"Принтер не отвечает"});
  }
}

TEST(PrintMap, RefusesTablesBelowThreeByThree) {
  struct Case {
    int cols, rows;
    bool printed;
  };
  // One dimension of 3 is enough: 3 by 2 and 2 by 3 are printed, while 2 by 2 and 2 by 1 are
  // refused.
  const Case cases[] = {{2, 2, false}, {2, 1, false}, {3, 2, true}, {2, 3, true}};
  for (const Case& k : cases) {
    Printout s;
    s.kor.set_size(k.cols, k.rows);
    RecordingCanvas c(4760, 6800, 92);
    int dialogs = 0;
    s.command(false, [&]() -> PrintCanvas* {
      ++dialogs;
      return &c;
    });
    // A table that is too small must be turned down before the printer is asked for, so the
    // callback does not run.
    EXPECT_EQ(dialogs, k.printed ? 1 : 0) << k.cols << "x" << k.rows;
    if (k.printed) {
      EXPECT_EQ(s.report.lines.back(), "Готово.");
    } else {
      EXPECT_EQ(s.report.error_boxes, std::vector<std::string>{"Нет данных для печати!"});
      EXPECT_EQ(s.report.lines, std::vector<std::string>{"Нет данных для печати!"});
      EXPECT_TRUE(c.calls.empty());
    }
  }
}

TEST(PrintMap, CancelledDialogDoesNothing) {
  Printout s;
  s.kor.set_size(5, 5);
  // The null canvas is the cancelled dialog. A 5 by 5 table is large enough to print, so the
  // silence does not come from the size check, and not even the opening log line may appear.
  s.command(true, [] { return static_cast<PrintCanvas*>(nullptr); });
  EXPECT_TRUE(s.report.lines.empty());
}

}  // namespace
}  // namespace veltaro
