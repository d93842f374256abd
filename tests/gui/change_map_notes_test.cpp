// The line above the change map when most of its cells have no value: how
// many have one, why the others have none, and where to look.
#include <QApplication>
#include <QLabel>

#include "gui_fixture.h"

namespace veltaro::test {
namespace {

class ChangeMapNotesTest : public GuiTest {};

TEST_F(ChangeMapNotesTest, AMostlyEmptyMapSaysWhyAboveIt) {
  start();
  auto* note = find<QLabel>("t_kmap_sparse");
  ASSERT_NE(note, nullptr);
  EXPECT_FALSE(note->isVisibleTo(&main())) << "no run, no note";
  stop();
  // The fixture logs give values in 3 cells of the preset grid.
  run_method0();
  ASSERT_TRUE(errors.isEmpty()) << errors.join('\n').toStdString();
  note = find<QLabel>("t_kmap_sparse");
  EXPECT_TRUE(note->isVisibleTo(&main()));
  const QString text = note->text();
  EXPECT_TRUE(text.startsWith("Значения есть в 3 из ")) << text.toStdString();
  EXPECT_TRUE(text.contains("и на бензине, и на газе")) << text.toStdString();
  EXPECT_TRUE(text.contains("±0,050 мс, ±100 об/мин")) << text.toStdString();
  EXPECT_TRUE(text.contains("\"Покрытие данных\"")) << text.toStdString();
}

}  // namespace
}  // namespace veltaro::test
