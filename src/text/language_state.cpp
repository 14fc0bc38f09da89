/*
 * Keeps the language service's state as one object in the engine's service store and gives access
 * to it and to its host. Each call fetches the state afresh, so the host and the loaded font
 * belong to whichever store is current. Copy lookups go past that state, straight to the game's
 * data tables.
 */
#include "text/language_state.h"

#include <utility>

#include "core/data.h"
#include "engine/scene/service_store.h"
#include "text/sheet_copy.h"

LanguageState& CurrentLanguageState() { return engine::Services().Get<LanguageState>(); }

LanguageHost& CurrentLanguageHost() { return CurrentLanguageState().host; }

// Replaces the host functions and leaves the loaded font alone. A host built with only some
// members set brings the defaults for the rest, not the functions bound before, and its
// releaseUnusedAssets is then empty.
void BindLanguageHost(LanguageHost host) { CurrentLanguageState().host = std::move(host); }

// This is the default behind LanguageHost::findCopy; code that should respect a bound host calls
// that member instead of this function.
const DTranslation* FindCopyRow(std::string_view key) { return Data::Copy().Item(key); }
