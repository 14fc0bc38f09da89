// The rising coin totals that each earn one unlock point. Its key is a number, so
// it has no lookup by key and no named getters.
#pragma once

#include "content/sheet.h"

namespace DataTypes {

struct Unlock {
  int id = 0;        // position + 1
  int required = 0;  // coin total of the threshold
};

class SheetUnlock : public Sheet<Unlock> {
 public:
  static constexpr int kRowCount = 99;
  SheetUnlock();
  void Init();
};

}  // namespace DataTypes
