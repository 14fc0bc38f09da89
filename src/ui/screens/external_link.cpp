/*
 * Writes the analytics row before trying to open the link, so the row exists even when the
 * platform then reports failure.
 */
#include "ui/screens/external_link.h"

#include "core/data.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/log.h"
#include "services/analytics/sheet_analytics.h"

void OpenExternalLink(const std::string& url) {
  Data::Analytics().ExternalLink().LogEvent(1, {}, {}, url);
  if (!engine::Engine::Current().GetPlatform().OpenUrl(url)) {
    engine::LogWarning("Nothing could open the link {}", url);
  }
}
