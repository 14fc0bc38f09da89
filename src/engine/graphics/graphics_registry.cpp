/*
 * Fetches the registry that cameras, drawables and the drawing system share.
 */
#include "engine/graphics/graphics_registry.h"

#include "engine/scene/service_store.h"

namespace engine {

GraphicsRegistry& Graphics() { return Services().Get<GraphicsRegistry>(); }

}  // namespace engine
