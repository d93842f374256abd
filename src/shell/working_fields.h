#pragma once
// The window's values as plain data. The window shows these same fields as
// controls; the shell's handlers read and write them here, and hand the lower
// layers typed values taken from them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/chart_point.h"
#include "core/map_table.h"
#include "core/message.h"
#include "core/method.h"
#include "core/window_port.h"

namespace veltaro {

// A fixed list: the user only chooses an item. index -1 means none chosen.
struct PickList {
  std::vector<std::string> items;
  int index = -1;
};

// An ordered list of texts with a selected entry (-1 for none).
struct ItemList {
  std::vector<std::string> items;
  int selected = -1;
};

struct Lines {
  std::vector<std::string> lines;
  bool editable = false;
};

struct ChartSeries {
  uint32_t colour = 0;  // R + 256*G + 65536*B
  std::vector<ChartPoint> points;
};

struct Chart {
  std::vector<ChartSeries> series;
};

// Which controls of the setup pages are shown or enabled for the chosen method.
struct MethodControls {
  bool files_list_visible = true;
  bool file_cont_visible = false;
  bool file_gas_visible = false;
  bool graph_group_visible = false;
  bool sync_fields_visible = false;  // Label15, ds_k_text, Label16, ds_b_text
  bool column_choice_enabled = false;  // cs_giri, cs_benz, cs_sft, cs_lft, cs_splitter
  bool vpr_delta_enabled = true;       // dm_vprysk, dp_vprysk
  bool map_delta_enabled = true;       // dm_map, dp_map
};

inline constexpr const char* VERSION_LINE = "Veltaro v. 0.4.2 a3 (сборка 2020/02/04)";
inline constexpr const char* VERSION_NUMBER = "0.4.2 a3";  // the two parts of VERSION_LINE
inline constexpr const char* VERSION_BUILD = "2020/02/04";
// VERSION_LINE as a message: the log's first line and veltaro-cli's --version.
Message version_message();
inline constexpr const char* FILE_GAS_NONE = "Файл данных газового контроллера не открыт";
inline constexpr const char* FILE_CONT_NONE = "Файл данных контроллера двигателя не открыт";
inline constexpr const char* FILE_NOT_LOADED = "Файл не загружен.";
inline constexpr const char* MENU_CORNER = "[Меню]";
inline constexpr const char* LFT_OFF = "Отключено";

struct WorkingFields {
  PickList alg_select;
  ItemList files_list;
  std::string file_gas;
  std::string file_cont;
  PickList s_vprysk;
  Lines l_vprysk;
  std::string ob_min, ob_max, ob_step;
  std::string dm_vprysk, dp_vprysk;
  std::string dm_oboroty, dp_oboroty;
  std::string dm_map, dp_map;
  PickList cs_charset;
  PickList cs_splitter;
  PickList cs_giri, cs_benz, cs_sft, cs_lft;
  std::string ds_k_text, ds_b_text;
  Chart ds_chart;
  std::vector<std::string> logtext;
  MapTable change_table, petrol_table, gas_table;
  Page active_page = Page::t_setup;
  MethodControls controls;
};

// 2 + 0.5 k for k = 0 .. last_step, one decimal: the point lists of the
// presets "2-10 шаг 0,5" (last_step 16) and "2-18 шаг 0,5" (32).
std::vector<std::string> half_step_points(int last_step, char decimal_separator);

// The fields as the window sets them when it is first shown, before the
// settings file and the preset handler run (l_vprysk holds preset 2's points).
void set_initial_fields(WorkingFields& f, char decimal_separator);

}  // namespace veltaro
