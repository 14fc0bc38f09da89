// The list of every live text that follows the language: UI text components (re-fonted on a
// font change) and translated elements (re-filled on a language change). Each subscribes
// when it wakes and keeps the returned subscription; dropping it unsubscribes.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

class TranslatedTextRegistry;

// Move-only; unsubscribes when destroyed.
class TextSubscription {
 public:
  TextSubscription() = default;
  TextSubscription(TextSubscription&& other) noexcept;
  TextSubscription& operator=(TextSubscription&& other) noexcept;
  TextSubscription(const TextSubscription&) = delete;
  TextSubscription& operator=(const TextSubscription&) = delete;
  ~TextSubscription();

  bool Active() const { return id_ != 0; }
  void Reset();

 private:
  friend class TranslatedTextRegistry;
  explicit TextSubscription(std::uint64_t id) : id_(id) {}
  std::uint64_t id_ = 0;
};

class TranslatedTextRegistry {
 public:
  enum class Kind { Font, Copy };

  struct Subscriber {
    Kind kind;
    // True while the text sits under the scene object "UI", active or not; only those
    // are refreshed.
    std::function<bool()> isUnderUiRoot;
    // Font: the text component's UpdateFontAsset. Copy: the element's RefreshElement.
    std::function<void()> refresh;
  };

  // The registry of the running game.
  static TranslatedTextRegistry& Current();

  TextSubscription Subscribe(Subscriber subscriber);

  // Runs `refresh` of every subscriber of that kind under the UI root, in subscription order.
  // A subscriber that goes away meanwhile is skipped; one that comes meanwhile waits for the
  // next call.
  void Refresh(Kind kind);

  size_t Count() const { return entries_.size(); }

 private:
  friend class TextSubscription;
  struct Entry {
    std::uint64_t id;
    Subscriber subscriber;
  };
  void Remove(std::uint64_t id);
  const Entry* Find(std::uint64_t id) const;

  std::vector<Entry> entries_;
  std::uint64_t nextId_ = 1;
};
