/*
 * Finds a role's colour by using the role's value as an array index.
 */
#include "content/d_theme.h"

const glm::vec4& DTheme::GetColorForTheme(ThemeElement element) const {
  // at() throws std::out_of_range if a cast produced a value beyond the array.
  return allColors.at(static_cast<size_t>(element));
}
