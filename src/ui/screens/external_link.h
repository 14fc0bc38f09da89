// The one way out of the game to a page: the link is logged as an outside link and
// handed to the device; with nothing there that can open it, the game says so in its
// log and goes on.
#pragma once

#include <string>

void OpenExternalLink(const std::string& url);
