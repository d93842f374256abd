/*
 * Shows a small fixed-size about box with two pictures, the program's name and two read-only text
 * blocks. The constructor builds the widgets once and then calls FormCreate, which writes the
 * title and the texts; event() calls it again when the language changes. Losing activation hides
 * the box without destroying it, so the next show reuses the same widgets and only centres them
 * again.
 */
#include "gui/about_form.h"

#include "gui/placement.h"

#include <QGuiApplication>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScreen>
#include <QShowEvent>

#include "gui/resources.h"

namespace {

// A picture from its rendering at twice its size (resources/*.png, made from the
// SVG drawings beside them), scaled to the screen's pixel density.
QLabel* picture(QWidget* parent, const char* name, const QString& png, const QRect& place) {
  // The picture is scaled to physical pixels and then marked with the ratio, so it keeps its
  // logical size and stays sharp. With a place of 128 x 128 and a ratio of 1.5 the pixmap has 192
  // x 192 pixels and still covers 128 x 128. The ratio is read once, when the label is made.
  auto* label = new QLabel(parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(place);
  const qreal ratio = parent->devicePixelRatioF();
  QPixmap pixmap = QPixmap(png).scaled(place.size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  pixmap.setDevicePixelRatio(ratio);
  label->setPixmap(pixmap);
  return label;
}

// A text block that looks like a label: read-only, frameless and in the window's own background
// colour. With both scroll bars off, nothing hints at text beyond the rectangle, so the font has a
// fixed pixel size to match the fixed geometry.
QPlainTextEdit* memo(QWidget* parent, const char* name, const QRect& place) {
  auto* m = new QPlainTextEdit(parent);
  m->setObjectName(QString::fromLatin1(name));
  m->setGeometry(place);
  m->setReadOnly(true);
  m->setFrameShape(QFrame::NoFrame);
  m->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  QFont font = m->font();
  font.setPixelSize(11);
  m->setFont(font);
  QPalette palette = m->palette();
  palette.setColor(QPalette::Base, palette.color(QPalette::Window));
  m->setPalette(palette);
  return m;
}

}  // namespace

AboutForm::AboutForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
  // Comes before the pictures, which are loaded from resource paths.
  init_veltaro_resources();
  setObjectName(QStringLiteral("AboutForm"));
  setModal(false);
  // The places below are laid out for exactly this size: Memo1 ends at 136 + 264 = 400, and Image2
  // at 304 + 96 = 400 and 192 + 58 = 250.
  setFixedSize(400, 250);

  engine_picture = picture(this, "Image1", QStringLiteral(":/images/engine.png"), QRect(0, 16, 128, 128));
  program_name = new QLabel(QStringLiteral("Veltaro"), this);
  program_name->setObjectName(QStringLiteral("Label1"));
  QFont title = program_name->font();
  title.setPixelSize(24);
  title.setBold(true);
  program_name->setFont(title);
  // The label's size follows from its font, so this has to come after setFont.
  program_name->adjustSize();
  program_name->move(136, 8);
  version_text = memo(this, "Memo1", QRect(136, 40, 264, 140));
  notes_text = memo(this, "Memo2", QRect(0, 166, 298, 84));
  grid_picture = picture(this, "Image2", QStringLiteral(":/images/map_grid.png"), QRect(304, 192, 96, 58));
  // Writes into both text blocks, so it runs after they exist.
  FormCreate();
}

// The texts are written here only (again after a change of language, over the
// old ones), so showing the box again never repeats them.
void AboutForm::FormCreate() {
  setWindowTitle(tr("Veltaro - о программе"));
  version_text->clear();
  notes_text->clear();
  version_text->appendPlainText(tr("Версия: v. 0.4.2 a3"));
  version_text->appendPlainText(tr("Дата сборки: 2020/02/04"));
  version_text->appendPlainText(tr("Основано на макросе для настройки ГБО 4 поколения:"));
  version_text->appendPlainText(
      tr("Записи поездок раскладываются по сетке «время впрыска × обороты»; изменение "
                     "каждой ячейки карты находится сравнением езды на бензине и на газе или по "
                     "коррекциям контроллера двигателя."));
  notes_text->appendPlainText(
      tr("Программа предназначена для расчёта карты коэффициентов газовых контроллеров."));
  notes_text->appendPlainText(
      tr("Более подробная информация об использовании программы в файле readme.txt"));
  // Appending moves the view towards the end; this brings the first line back into sight.
  version_text->moveCursor(QTextCursor::Start);
  notes_text->moveCursor(QTextCursor::Start);
}

bool AboutForm::event(QEvent* e) {
  if (e->type() == QEvent::LanguageChange) FormCreate();  // the same lines in the new language
  if (e->type() == QEvent::WindowDeactivate) FormDeactivate();
  return QDialog::event(e);
}

void AboutForm::FormDeactivate() { hide(); }

// Opens in the middle of the screen each time it is shown.
void AboutForm::showEvent(QShowEvent* e) {
  // A spontaneous show comes from the window system, such as a restore after minimising, and
  // leaves the box where the user had it.
  if (!e->spontaneous()) centre_on_screen(this);
  QDialog::showEvent(e);
}
