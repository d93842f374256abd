/*
 * Sets the start values of the window's plain fields. set_initial_fields overwrites every field,
 * so it also resets a used object, and it takes its point list from half_step_points with the same
 * decimal separator as the tolerance texts. The version message is put together from its own
 * number and build constants, apart from the full line the text log starts with.
 */
#include "shell/working_fields.h"

#include "core/text.h"

namespace veltaro {

Message version_message() {
  return msg(VT_TR("LogLine", "Veltaro v. %1 (сборка %2)"), VERSION_NUMBER, VERSION_BUILD);
}

std::vector<std::string> half_step_points(int last_step, char decimal_separator) {
  std::vector<std::string> lines;
  // last_step itself is included: 16 gives 17 lines, from 2 + 0.5 * 0 = 2.0 to 2 + 0.5 * 16 =
  // 10.0, and a negative value gives none.
  for (int k = 0; k <= last_step; ++k) lines.push_back(format_fixed(2 + 0.5 * k, 1, decimal_separator));
  return lines;
}

void set_initial_fields(WorkingFields& f, char decimal_separator) {
  f.alg_select.items = {"среднему времени впрыска (оригинальный макрос)", "среднему значению MAP",
                        "данным коррекции контроллера двигателя", "данным двух контроллеров"};
  f.alg_select.index = 0;
  f.files_list = {};
  f.file_gas = FILE_GAS_NONE;
  f.file_cont = FILE_CONT_NONE;
  f.s_vprysk.items = {"Вручную", "OMVL, Lovato", "2-10 шаг 0,5", "2-18 шаг 0,5"};
  f.s_vprysk.index = 2;
  f.l_vprysk = {half_step_points(16, decimal_separator), false};  // the lines of preset 2
  f.ob_min = "500";
  f.ob_max = "4500";
  f.ob_step = "500";
  // The windows' texts in the run's decimal mark, as every other number shows.
  const std::string sep(1, decimal_separator);
  f.dm_vprysk = f.dp_vprysk = "0" + sep + "05";
  f.dm_oboroty = f.dp_oboroty = "100";
  f.dm_map = f.dp_map = "0" + sep + "01";
  f.cs_charset.items = {"CP1251", "UTF8", "CP1250"};
  f.cs_charset.index = 0;
  f.cs_splitter.items = {"Автоматически", "Точка с запятой", "Табуляция", "Запятая"};
  f.cs_splitter.index = 0;
  // Empty lists with index -1: no column is chosen.
  f.cs_giri = f.cs_benz = f.cs_sft = f.cs_lft = PickList{};
  f.ds_k_text = "1";
  f.ds_b_text = "0";
  f.ds_chart = {};
  f.logtext = {VERSION_LINE};
  f.change_table.clear();
  f.change_table.set_size(2, 2);
  f.change_table.set_cell(0, 0, MENU_CORNER);
  f.petrol_table.clear();
  f.petrol_table.set_size(2, 2);
  f.gas_table.clear();
  f.gas_table.set_size(2, 2);
  f.active_page = Page::t_setup;
  f.controls = {};
}

}  // namespace veltaro
