// Saves as a player's stands by the time a part of the game has opened to them. The
// lab reaches every mode and level as a player does, through the menus, and a fresh
// save opens only the first level; so a run that goes further begins by marking
// in the running game's save the levels that its player would have won by then.
#pragma once

namespace lab {

// The first `count` set levels won; with `allPickups`, each with its three pickups,
// so that they count as crowns.
void WinSetLevels(int count, bool allPickups);

// As many set levels won as the marathon and both daily challenges need to open.
void OpenTheGeneratedModes();
// As many set levels won as the minimum-bounce levels need to open.
void OpenMinimumBounces();
// Every set level before the one at `position` won with all of its pickups, which
// opens it whichever rule its set has, the last of them the one last played.
void OpenSetLevel(int position);

}  // namespace lab
