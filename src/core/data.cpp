#include "core/data.h"

#include "content/sheet_audio.h"
#include "content/sheet_audio_set.h"
#include "content/sheet_backgrounds.h"
#include "content/sheet_characters.h"
#include "content/sheet_community_levels.h"
#include "content/sheet_curves.h"
#include "content/sheet_daily_challenges.h"
#include "content/sheet_languages.h"
#include "content/sheet_level_sets.h"
#include "content/sheet_links.h"
#include "content/sheet_minimum_bounce_levels.h"
#include "content/sheet_set_levels.h"
#include "content/sheet_themes.h"
#include "content/sheet_unlock.h"
// The text and service tables sit in later layers; only this file reaches up to them.
#include "engine/scene/service_store.h"
#include "services/analytics/sheet_analytics.h"
#include "services/games/sheet_achievements.h"
#include "services/games/sheet_leaderboards.h"
#include "text/sheet_copy.h"
#include "text/sheet_original_translation.h"
#include "text/sheet_share_text.h"
#include "text/sheet_store_copy_translated.h"

namespace {

// All sheets of one running game, made in list order and then filled in list order.
struct DataTables {
#define QUIBBLY_DATA_MEMBER(name, sheet) DataTypes::sheet name;
  QUIBBLY_DATA_SHEETS(QUIBBLY_DATA_MEMBER)
#undef QUIBBLY_DATA_MEMBER

  void FillAll() {
#define QUIBBLY_DATA_FILL(name, sheet) name.Init();
    QUIBBLY_DATA_SHEETS(QUIBBLY_DATA_FILL)
#undef QUIBBLY_DATA_FILL
  }
};

DataTables& Tables() {
  engine::ServiceStore& store = engine::Services();
  if (DataTables* tables = store.Find<DataTables>()) return *tables;
  // Every sheet exists before the first is filled, so a fill may reach another
  // sheet through the registry (the sound sets take rows of the sounds).
  DataTables& tables = store.Emplace<DataTables>();
  tables.FillAll();
  return tables;
}

}  // namespace

#define QUIBBLY_DATA_ACCESSOR(name, sheet) \
  DataTypes::sheet& Data::name() { return Tables().name; }
QUIBBLY_DATA_SHEETS(QUIBBLY_DATA_ACCESSOR)
#undef QUIBBLY_DATA_ACCESSOR
