/*
 * Shows how the records of the last run were sorted, as a rich text summary above a CoveragePlot
 * in a window of its own. refresh() is the way new results get in: it has the state tallied, then
 * builds the summary and reloads the plot from that same state. The constructor calls it once, so
 * the window is filled before it is first shown. Only a reference to the state is kept, so the
 * state must outlive the window. A language change rebuilds the texts from the counts already
 * there, without a new tally.
 */
#include "gui/coverage_window.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QShowEvent>
#include <QVBoxLayout>

#include "shell/last_run.h"
#include "shell/state.h"
#include "gui/coverage_plot.h"
#include "gui/placement.h"

namespace {

// The first two groups keep their names in each method; the remaining one holds pairs of records
// under method_two and engine controller records otherwise, so its caption depends on the method.
QString group_caption(const veltaro::Evidence& ev, int group) {
  switch (group) {
    case veltaro::group_benz: return QCoreApplication::translate("CoverageWindow", "Бензин");
    case veltaro::group_gaz: return QCoreApplication::translate("CoverageWindow", "Газ");
    default:
      return ev.method == veltaro::method_two ? QCoreApplication::translate("CoverageWindow", "Пары записей")
                                              : QCoreApplication::translate("CoverageWindow", "Контроллер двигателя");
  }
}

// One paragraph per record group: how many records, how many reached a cell,
// and why the others did not.
QString summary_text(const veltaro::State& state) {
  using namespace veltaro;
  const Evidence& ev = state.evidence;
  // A negative method means there is no run to report, so the fates and drops below are not read.
  if (ev.method < 0) return QCoreApplication::translate("CoverageWindow", "Нет данных: выполните расчёт.");
  QStringList parts;
  for (int k = 0; k < group_kinds; ++k) {
    const GroupFates& g = ev.fates[k];
    if (!g.tallied) continue;
    // Taken from the plot, so that the bullet before a paragraph matches the colour of that group
    // there.
    const QString colour = CoveragePlot::group_colour(k).name();
    // The .arg(g.taken) belongs to the translated part alone and runs before the pieces are
    // joined. With 120 records and 95 taken, %n becomes 120 and %1 becomes 95.
    QString text = QStringLiteral("<span style='color:%1'>&#9679;</span> <b>%2</b>: ").arg(colour, group_caption(ev, k)) +
                   QCoreApplication::translate("CoverageWindow", "записей %n, в ячейки карты попали %1.", nullptr, g.records)
                       .arg(g.taken);
    QStringList missed;
    // A group matched by pressure has no injection time windows to miss; its own two reasons are
    // added further down instead.
    if (!g.by_pressure) {
      missed << QCoreApplication::translate("CoverageWindow", "время впрыска ниже первого окна — %1, выше последнего — %2, между окнами — %3")
                    .arg(g.missed[miss_vpr_below])
                    .arg(g.missed[miss_vpr_above])
                    .arg(g.missed[miss_vpr_between]);
    }
    missed << QCoreApplication::translate("CoverageWindow", "обороты ниже первого окна — %1, выше последнего — %2, между окнами — %3")
                  .arg(g.missed[miss_ob_below])
                  .arg(g.missed[miss_ob_above])
                  .arg(g.missed[miss_ob_between]);
    if (g.by_pressure) {
      missed << QCoreApplication::translate("CoverageWindow", "нет ячейки бензина с таким давлением — %1").arg(g.missed[miss_map_unmatched]);
      missed << QCoreApplication::translate("CoverageWindow", "без времени впрыска бензина — %1").arg(g.missed[miss_no_vpr]);
    }
    text += QCoreApplication::translate("CoverageWindow", " Мимо ячеек: ") + missed.join("; ") + ".";
    // Rows left out, or loaded without a value, before any cell was looked at.
    QStringList dropped;
    const LoadDrops& drops = ev.drops[k];
    // Indexed by drop kind, so the order here must follow that enumeration. QT_TRANSLATE_NOOP
    // merely marks the strings for extraction; the lookup in the loop gives them the current
    // language.
    const char* captions[drop_kinds] = {QT_TRANSLATE_NOOP("CoverageWindow", "разомкнутый контур (контроллер не корректировал)"),
                                        QT_TRANSLATE_NOOP("CoverageWindow", "поле без числа"),
                                        QT_TRANSLATE_NOOP("CoverageWindow", "переключение бензин/газ"),
                                        QT_TRANSLATE_NOOP("CoverageWindow", "холодный двигатель")};
    // A reason that was checked is listed even when its count is 0, which tells "none dropped"
    // from "not checked".
    for (int d = 0; d < drop_kinds; ++d)
      if (drops.checked[d]) dropped << QString("%1 — %2").arg(QCoreApplication::translate("CoverageWindow", captions[d])).arg(drops.count[d]);
    if (!dropped.isEmpty()) text += QCoreApplication::translate("CoverageWindow", " Не взяты при загрузке: ") + dropped.join("; ") + ".";
    parts << text;
  }
  // A run that tallied no group reads the same as no run at all.
  if (parts.isEmpty()) return QCoreApplication::translate("CoverageWindow", "Нет данных: выполните расчёт.");
  return parts.join("<br>");
}

}  // namespace

// Qt::Window makes this a separate window although it has a parent, which still owns it and serves
// as the anchor for centring.
CoverageWindow::CoverageWindow(veltaro::State& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state) {
  setObjectName("coverage_window");
  setWindowTitle(tr("Покрытие данных"));
  auto* layout = new QVBoxLayout(this);
  summary_ = new QLabel(this);
  summary_->setObjectName("coverage_summary");
  summary_->setWordWrap(true);
  summary_->setTextFormat(Qt::RichText);
  plot_ = new CoveragePlot(state, this);
  plot_->setObjectName("coverage_plot");
  layout->addWidget(summary_);
  // The stretch of 1 gives the plot the height the summary does not need.
  layout->addWidget(plot_, 1);
  resize(900, 650);
  // Comes last because it uses both summary_ and plot_.
  refresh();
}

void CoverageWindow::changeEvent(QEvent* event) {
  if (event->type() == QEvent::LanguageChange) {
    setWindowTitle(tr("Покрытие данных"));
    summary_->setText(summary_text(state_));
    plot_->update();
  }
  QWidget::changeEvent(event);
}

// Spontaneous show events come from the window system, for example on restoring a minimised
// window, and must not move it. placed_ also keeps a later reopening from undoing the position the
// user chose.
void CoverageWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // First shown over the main window, not wherever the system puts it.
  if (!placed_ && !event->spontaneous() && parentWidget()) {
    placed_ = true;
    centre_over(this, parentWidget());
  }
}

void CoverageWindow::keyPressEvent(QKeyEvent* event) {
  // Escape closes it, as it closes the program's dialogs.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    event->accept();
    return;
  }
  QWidget::keyPressEvent(event);
}

void CoverageWindow::refresh() {
  // Must come first: the summary and the plot both read what the tally leaves in the state.
  veltaro::tally_last_run(state_);
  summary_->setText(summary_text(state_));
  plot_->reload();
}
