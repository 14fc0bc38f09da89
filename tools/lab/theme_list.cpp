/*
 * Looks up comma-separated names in the theme sheet, stopping at the first unknown one; themes
 * found before it stay in `chosen`.
 */
#include "tools/lab/theme_list.h"

#include <sstream>

#include "content/sheet_themes.h"
#include "core/data.h"

namespace lab {

bool ChosenThemes(const std::string& themes, std::vector<const DTheme*>& chosen) {
  std::istringstream names(themes);
  for (std::string name; std::getline(names, name, ',');) {
    const DTheme* theme = Data::Themes().Item(name);
    if (!theme) return false;
    chosen.push_back(theme);
  }
  return true;
}

}  // namespace lab
