#pragma once
// The change map's colour scale: full colour at +-100 % (as the map was
// always coloured), +-25 % or +-10 %, where the few per cent a tuner acts on
// show clearly. Chosen in the output menu, remembered beside the settings
// file, shown by a legend strip under the map; the colour printout follows.
#include <QMenu>
#include <QWidget>

namespace veltaro {
struct State;
}

// The scales offered, widest first.
inline constexpr int kColourScales[] = {100, 25, 10};

// The remembered scale (100 when none or an unknown one is remembered).
int remembered_colour_scale(const QString& ini);
void remember_colour_scale(const QString& ini, int scale);

// "Шкала цвета": one checkable item per scale. A choice sets
// state.colour_scale, remembers it and raises chosen().
class ColourScaleMenu : public QMenu {
  Q_OBJECT

 public:
  ColourScaleMenu(veltaro::State& state, QWidget* parent);
  // The items' checks as the state holds them.
  void show_choice();

 signals:
  void chosen();

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void retranslate();
  veltaro::State& state_;
};

// The strip under the change map: the colours from -scale to +scale with
// their values, leaner (azure) to the left, richer (orange) to the right.
class ColourLegend : public QWidget {
  Q_OBJECT

 public:
  explicit ColourLegend(const veltaro::State& state, QWidget* parent = nullptr);
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }
  // The values the strip labels, left to right.
  QStringList labels() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  const veltaro::State& state_;
};
