/*
 * Keeps callbacks in subscription order and ties the life of each to a TextSubscription handle.
 * Subscribe numbers entries from 1, so an id of 0 marks a handle that holds nothing; moving a
 * handle leaves 0 behind and so keeps one owner for an entry. Reset removes the entry by id, and
 * Refresh finds entries by id too, so both still work after the list has moved in memory.
 */
#include "text/translated_text_registry.h"

#include "engine/scene/service_store.h"

#include <algorithm>
#include <utility>

TextSubscription::TextSubscription(TextSubscription&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

TextSubscription& TextSubscription::operator=(TextSubscription&& other) noexcept {
  if (this != &other) {
    // Leave the old entry first; overwriting its id would keep it in the list with no handle to
    // remove it.
    Reset();
    id_ = std::exchange(other.id_, 0);
  }
  return *this;
}

TextSubscription::~TextSubscription() { Reset(); }

void TextSubscription::Reset() {
  if (id_ == 0) return;
  // A text outliving the running game has nothing left to leave.
  if (engine::HasServices()) {
    if (auto* registry = engine::Services().Find<TranslatedTextRegistry>()) registry->Remove(id_);
  }
  id_ = 0;
}

TranslatedTextRegistry& TranslatedTextRegistry::Current() {
  return engine::Services().Get<TranslatedTextRegistry>();
}

TextSubscription TranslatedTextRegistry::Subscribe(Subscriber subscriber) {
  std::uint64_t id = nextId_++;
  entries_.push_back(Entry{id, std::move(subscriber)});
  return TextSubscription(id);
}

void TranslatedTextRegistry::Refresh(Kind kind) {
  // Ids are gathered first because a callback may add or remove entries, which would invalidate a
  // running loop over entries_.
  std::vector<std::uint64_t> ids;
  for (const Entry& entry : entries_) {
    if (entry.subscriber.kind == kind) ids.push_back(entry.id);
  }
  for (std::uint64_t id : ids) {
    const Entry* entry = Find(id);
    if (entry == nullptr) continue;
    // Copy the callbacks: a refresh may subscribe others and move the list.
    Subscriber subscriber = entry->subscriber;
    if (subscriber.isUnderUiRoot && !subscriber.isUnderUiRoot()) continue;
    if (subscriber.refresh) subscriber.refresh();
  }
}

void TranslatedTextRegistry::Remove(std::uint64_t id) {
  std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

const TranslatedTextRegistry::Entry* TranslatedTextRegistry::Find(std::uint64_t id) const {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [id](const Entry& entry) { return entry.id == id; });
  return it == entries_.end() ? nullptr : &*it;
}
