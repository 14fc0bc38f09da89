// The support request: one "mailto:" link with a subject that names the game, the
// system and the device, and a body of technical details above the player's message,
// handed to the device's mail client. The game sends nothing itself.
#pragma once

#include <string>
#include <string_view>

class SupportEmail {
 public:
  static constexpr const char* kBuild = "1.0.2.110";
  static constexpr int kDeviceIdShortLength = 6;

  // The maker's support address; a setting read at start.
  static void SetSupportAddress(std::string address);
  static const std::string& SupportAddress();

  // Builds the link and opens it; without a mail client the game logs it and goes on.
  static void SendSupportEmail();
  static std::string SupportEmailLink();

  // Form encoding with "%20" for a space, so no mail client shows a "+".
  static std::string MyEscapeURL(std::string_view text);
  static std::string GenerateLevelProgressString();
  static std::string GenerateCharactersUnlockedString();
  static std::string GenerateThemesUnlockedString();
  static std::string Subject();
  static std::string Body();
};
