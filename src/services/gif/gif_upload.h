// The upload of a saved clip to the GIF hosting service: the multipart form it takes,
// and the id read from its JSON reply.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/web.h"
#include "services/gif/gif_sharing_config.h"

namespace gif_upload {

// "api_key", "username" and "tags", then the file field "file" with the clip's bytes
// (sent as "file.dat", "application/octet-stream"), posted to the upload address.
engine::WebRequest MakeRequest(const GifSharingConfig& config, std::vector<std::uint8_t> bytes);

// The text "id" of the object "data"; none, with the reason, when the reply lacks it.
std::optional<std::string> ReadUploadedId(std::string_view reply, std::string& error);

// The file's bytes; none when it can't be read.
std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path);

}  // namespace gif_upload
