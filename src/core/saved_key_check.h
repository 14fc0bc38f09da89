// Whether a cipher key can read the progress already saved in a data folder. A key
// that reads none of it would leave every record at its default and write over it as
// play goes on, so the game refuses to start with one. One damaged value is no reason
// to refuse: it reads as its default, as it always has.
#pragma once

#include <map>
#include <string>
#include <string_view>

struct SavedKeyCheck {
  int enciphered = 0;  // saved values in the enciphered form
  int readable = 0;    // of those, the ones that decipher into a stored value's text
  // True when values are saved and not one of them reads: the key is not theirs.
  bool KeyIsForeign() const { return enciphered > 0 && readable == 0; }
};

// Looks at each saved entry under `key` (a key text of at least 8 characters, used as
// the cipher uses its default key). Entries that some services keep in plain text are
// told apart by their form: they are never the Base64 of an IV and whole cipher blocks.
SavedKeyCheck CheckSavedValues(const std::map<std::string, std::string, std::less<>>& entries,
                               std::string_view key);
