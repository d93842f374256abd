/*
 * Checks the fill colour that cell_colour() works out from a cell's text, and over_corner_cell(),
 * which tells whether a point lies in the top left cell. Texts without a value and zeros are
 * white; positive values run towards (255, 135, 0), negative ones towards (0, 135, 255), and
 * beyond the scale the colour stays full. An optional second argument narrows the scale, which is
 * tested by comparing with another text at the default scale.
 */
#include "output/cell_colour.h"

#include <gtest/gtest.h>

#include <string>

namespace veltaro {
namespace {

struct ColourCase {
  const char* text;
  uint32_t r, g, b;
};

// Packs red lowest and masks nothing, so components must stay within 255: (255, 135, 0) gives
// 0x0087FF.
uint32_t rgb(uint32_t r, uint32_t g, uint32_t b) { return r + 256 * g + 65536 * b; }

// Reference colours; 23,75 and 50 are the near-half cases that only the
// extended-precision products get right (G 226, B 127).
const ColourCase kColours[] = {
    {"-", 255, 255, 255},     {"0", 255, 255, 255},     {"0,00", 255, 255, 255},
    {"-0,00", 255, 255, 255}, {"", 255, 255, 255},      {"0,5", 255, 254, 254},
    {"1,25", 255, 253, 252},  {"3,75", 255, 251, 245},  {"10", 255, 243, 229},
    {"23,75", 255, 226, 194}, {"25", 255, 225, 191},    {"30", 255, 219, 179},
    {"50,00", 255, 195, 127}, {"70", 255, 171, 77},     {"90", 255, 147, 25},
    {"100", 255, 135, 0},     {"100,00", 255, 135, 0},  {"150", 255, 135, 0},
    {"250,5", 255, 135, 0},   {"-0,5", 254, 254, 255},  {"-10", 229, 243, 255},
    {"-25", 191, 225, 255},   {"-50,00", 127, 195, 255}, {"-100", 0, 135, 255},
    {"-250", 0, 135, 255},    {"-999", 0, 135, 255},    {"23.75", 255, 226, 194},
};

TEST(CellColour, ReferenceTable) {
  for (const ColourCase& c : kColours) {
    // A text without a scale is coloured at +-100 %.
    const uint32_t got = cell_colour(c.text);
    EXPECT_EQ(got, rgb(c.r, c.g, c.b)) << "text \"" << c.text << "\" gives (" << (got & 255) << ", "
                                       << (got >> 8 & 255) << ", " << (got >> 16) << ")";
  }
}

TEST(CellColour, RedIsTheLowByte) { EXPECT_EQ(cell_colour("-100"), 0xFF8700u); }

TEST(CellColour, DigitRunThatWrapsToNanIsWhite) {
  // Sixty-five digits before the mark make the place value wrap to 0: 0 / 0.
  const std::string text = "0," + std::string(65, '0');
  EXPECT_EQ(cell_colour(text), rgb(255, 255, 255));
}

TEST(CellColour, ANarrowerScaleReachesFullColourSooner) {
  // At +-10 % a value shows as ten times that value at +-100 %; beyond the scale it saturates.
  const struct {
    const char* text;
    // The text's value times 100 / scale is the one to match: -12,5 at 25 is -50. The scales 0 and
    // 250 must act like 100.
    int scale;
    const char* same_as;  // at +-100 %
  } cases[] = {{"5,00", 10, "50"},     {"-2,50", 10, "-25"},  {"10", 10, "100"},     {"37,5", 10, "100"},
               {"-80", 10, "-100"},    {"5", 25, "20"},        {"-12,5", 25, "-50"},  {"0,00", 10, "0"},
               {"-", 10, "-"},         {"50,00", 100, "50,00"}, {"7", 0, "7"},         {"7", 250, "7"}};
  for (const auto& c : cases)
    EXPECT_EQ(cell_colour(c.text, c.scale), cell_colour(c.same_as)) << c.text << " at " << c.scale;
  EXPECT_EQ(cell_colour("5,00", 10), rgb(255, 195, 127)) << "as 50 % is filled at +-100 %";
}

struct CornerCase {
  int x, y;
  bool inside;
};

// Both far edges belong to the cell, so x = 64 is inside and x = 65 is not.
TEST(CornerCell, EdgesCountAsInside) {
  // Column 0 is 64 pixels wide, row 0 is 24 high.
  const CornerCase cases[] = {
      {0, 0, true},   {64, 24, true},  {64, 0, true},   {0, 24, true},  {30, 10, true},
      {65, 10, false}, {30, 25, false}, {65, 25, false}, {200, 200, false},
  };
  for (const CornerCase& c : cases)
    EXPECT_EQ(over_corner_cell(c.x, c.y, 64, 24), c.inside) << c.x << "," << c.y;
}

}  // namespace
}  // namespace veltaro
