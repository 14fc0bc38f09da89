#include "services/gif/gif_run_info.h"

#include "engine/scene/service_store.h"

namespace {
struct RunSource {
  GifRunInfo::Source source;
};
}  // namespace

void GifRunInfo::SetSource(Source source) {
  engine::Services().Get<RunSource>().source = std::move(source);
}

std::optional<GifRunInfo> GifRunInfo::Current() {
  const Source& source = engine::Services().Get<RunSource>().source;
  return source ? source() : std::nullopt;
}
