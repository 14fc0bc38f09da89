/*
 * Finds templates by scanning their lists for a name. A missing level yields null, while a missing
 * ball falls back to the first one; both log an error. The results point into the lists
 * themselves, so they hold only while those lists stay unchanged.
 */
#include "core/assets.h"

#include "content/d_character.h"
#include "engine/scene/log.h"

PieceTemplateRef MarathonModePieces::TryGetPieceTemplate(int pieceIndex) const {
  // The sign is tested before the cast, since -1 as a size_t would be a huge index. Null can also
  // mean that the entry itself is empty, so callers must expect it inside the range too.
  if (pieceIndex < 0 || pieceIndex >= static_cast<int>(levelPieces.size())) return nullptr;
  return levelPieces[static_cast<std::size_t>(pieceIndex)];
}

namespace {

const engine::Template* FindByName(const std::vector<engine::Template>& templates,
                                   std::string_view name) {
  for (const engine::Template& entry : templates) {
    // With duplicate names the first buildable entry wins.
    if (entry.build && entry.name == name) return &entry;  // an empty entry is skipped
  }
  return nullptr;
}

const engine::Template* FindBall(const std::vector<engine::Template>& balls,
                                 const DCharacter& character, const char* missingLine) {
  if (const engine::Template* found = FindByName(balls, character.templateName)) return found;
  engine::LogError("{}", missingLine);
  return balls.empty() ? nullptr : &balls.front();
}

}  // namespace

const engine::Template* Assets::LoadSetLevelByName(std::string_view name) const {
  const engine::Template* found = FindByName(setLevelTemplates, name);
  if (!found) engine::LogError("Set Level \"{}\" could not be found", name);
  return found;
}

const engine::Template* Assets::LoadCommunityLevelByName(std::string_view name) const {
  const engine::Template* found = FindByName(communityLevelTemplates, name);
  if (!found) engine::LogError("Community Level \"{}\" could not be found", name);
  return found;
}

const engine::Template* Assets::GetBallTemplate(const DCharacter& character) const {
  return FindBall(playerBalls, character, "COULD NOT RETREIVE BALL TEMPLATE");
}

const engine::Template* Assets::GetUIBall(const DCharacter& character) const {
  return FindBall(uiBalls, character, "COULD NOT RETREIVE UI BALL TEMPLATE");
}
