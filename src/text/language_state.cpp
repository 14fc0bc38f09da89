#include "text/language_state.h"

#include "engine/scene/service_store.h"

#include <utility>

LanguageState& CurrentLanguageState() { return engine::Services().Get<LanguageState>(); }

LanguageHost& CurrentLanguageHost() { return CurrentLanguageState().host; }

void BindLanguageHost(LanguageHost host) { CurrentLanguageState().host = std::move(host); }
