/*
 * Prepares an upload and reads its outcome without touching the network itself. The preview's
 * routine loads the clip with ReadFile, sends what MakeRequest builds, and passes the reply of a
 * successful request to ReadUploadedId.
 */
#include "services/gif/gif_upload.h"

#include <fstream>
#include <iterator>

#include "engine/platform/json.h"

namespace gif_upload {

engine::WebRequest MakeRequest(const GifSharingConfig& config, std::vector<std::uint8_t> bytes) {
  engine::WebRequest request;
  request.method = engine::WebRequest::Method::Post;
  request.url = config.uploadUrl;
  request.form.push_back({.name = "api_key", .value = config.apiKey});
  request.form.push_back({.name = "username", .value = config.userName});
  request.form.push_back({.name = "tags", .value = config.tags});
  engine::WebFormField file;
  file.name = "file";
  file.isFile = true;
  file.bytes = std::move(bytes);  // no file name: it goes out as "file.dat"
  request.form.push_back(std::move(file));
  return request;
}

std::optional<std::string> ReadUploadedId(std::string_view reply, std::string& error) {
  try {
    const engine::Json json = engine::Json::Parse(reply, "GIF upload reply");
    // The order matters: each test makes the next lookup possible, so "data" is searched for an id
    // only once it is known to be an object.
    if (!json.IsObject() || !json.Has("data") || !json["data"].IsObject() ||
        !json["data"].Has("id") || !json["data"]["id"].IsString()) {
      error = "the GIF upload reply has no data.id";
      return std::nullopt;
    }
    return json["data"]["id"].String();
  } catch (const engine::JsonError& e) {
    // Text that isn't valid JSON ends here, so the caller gets the parser's message and no
    // exception.
    error = e.what();
    return std::nullopt;
  }
}

std::optional<std::vector<std::uint8_t>> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that can't be opened gives none, while an empty one gives an empty list of bytes.
  if (!in) return std::nullopt;
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

}  // namespace gif_upload
