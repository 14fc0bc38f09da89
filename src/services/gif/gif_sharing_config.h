// Where saved clips go and where an upload is sent: the app fills this in from its
// data folder and settings at start-up. Without it clips go to the working folder and
// an upload fails at once (an empty address never touches the network).
#pragma once

#include <string>

struct GifSharingConfig {
  std::string dataFolder;
  std::string uploadUrl;  // an https address whose path is "/v1/gifs"
  std::string apiKey;
  std::string userName = "korvwerk";  // the maker's account on the hosting service
  std::string tags = "Quibbly, Korvwerk";

  static void Install(GifSharingConfig config);
  static const GifSharingConfig& Get();
};
