#pragma once
// "Покрытие данных": where the records of the last run fell on the grid of
// injection time x engine speed. The tolerance windows are drawn as bands,
// the records as points, each cell's record count where the bands cross, and
// the by-reason summary above. Points standing in columns between the bands
// tell the user at once to widen a window. Non-modal; refresh() after a run.
#include <QLabel>
#include <QWidget>

namespace veltaro {
struct State;
}

class CoveragePlot;

class CoverageWindow : public QWidget {
  Q_OBJECT

 public:
  explicit CoverageWindow(veltaro::State& state, QWidget* parent = nullptr);

  // Reads the evidence and the records of the last run again.
  void refresh();

  CoveragePlot* plot() const { return plot_; }
  QLabel* summary() const { return summary_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  veltaro::State& state_;
  bool placed_ = false;  // centred over the main window once
  QLabel* summary_;
  CoveragePlot* plot_;
};
