// A method's numbers turned into the cell texts of the map tables, and kept
// beside them.
#include "shell/result_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "shell/state.h"

namespace veltaro {
namespace {

// A 2 x 1 body in every table, the cells as the set-up leaves them (empty).
void size_tables(State& s) {
  for (MapTable* t : {&s.fields.change_table, &s.fields.petrol_table, &s.fields.gas_table}) t->set_size(3, 2);
  reset_evidence(s.evidence, 3, 2);
}

TEST(ResultTables, ValuesAreWrittenInFixedNotationAndGapsAsDashes) {
  struct Case {
    char separator;
    double value;
    int decimals;
    const char* text;
  };
  const Case cases[] = {
      {',', 10, 2, "10,00"},     {',', -5, 2, "-5,00"}, {'.', 12.345678, 2, "12.35"},
      {',', 0.8444, 3, "0,844"}, {',', 3.456, 1, "3,5"}, {'.', 0, 3, "0.000"},
  };
  for (const Case& c : cases) {
    State s;
    s.decimal_separator = c.separator;
    size_tables(s);
    MethodResult r;
    r.kor.reset(3, 2, c.decimals);
    r.kor.set(1, 1, c.value);  // [2, 1] has no value
    show_result(s, std::move(r));
    EXPECT_EQ(s.fields.change_table.cell(1, 1), c.text) << c.value;
    EXPECT_EQ(s.fields.change_table.cell(2, 1), "-") << c.value;
    // Grids the method did not fill leave their tables as they were.
    EXPECT_EQ(s.fields.petrol_table.cell(1, 1), "") << c.value;
    EXPECT_EQ(s.fields.gas_table.cell(1, 1), "") << c.value;
    // The number itself is kept beside the text.
    ASSERT_TRUE(s.change.values.has(1, 1));
    EXPECT_EQ(s.change.values.at(1, 1), c.value);
    EXPECT_FALSE(s.change.values.has(2, 1));
  }
}

TEST(ResultTables, CountsMoveIntoTheEvidenceAndBesideTheChange) {
  State s;
  size_tables(s);
  MethodResult r;
  r.kor.reset(3, 2, 2);
  r.benz.reset(3, 2, 3);
  r.gaz.reset(3, 2, 3);
  r.benz.set(1, 1, 0.9);
  r.gaz.set(1, 1, 0.8);
  r.kor.set(1, 1, 12.5);
  r.n_benz.reset(3, 2);
  r.n_gaz.reset(3, 2);
  r.n_benz.set(1, 1, 4);
  r.n_gaz.set(1, 1, 7);
  show_result(s, std::move(r));
  EXPECT_EQ(s.fields.petrol_table.cell(1, 1), "0,900");
  EXPECT_EQ(s.fields.gas_table.cell(1, 1), "0,800");
  EXPECT_EQ(s.fields.change_table.cell(1, 1), "12,50");
  EXPECT_EQ(s.evidence.n_benz.at(1, 1), 4);
  EXPECT_EQ(s.evidence.n_gaz.at(1, 1), 7);
  EXPECT_EQ(s.change.records.at(1, 1), 7) << "average methods: the gas records";
}

}  // namespace
}  // namespace veltaro
