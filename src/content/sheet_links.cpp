/*
 * Builds each link's address during the fill from a fixed scheme, the host kept in the service
 * store and the row's path; a host set later leaves filled rows as they are.
 */
#include "content/sheet_links.h"

#include <utility>

#include "engine/scene/service_store.h"

namespace DataTypes {
namespace {

constexpr const char* kScheme = "http://";
constexpr const char* kShippedHost = "links.quibbly.example";

struct LinkHostState {
  std::string host = kShippedHost;
};

}  // namespace

SheetLinks::SheetLinks() : Sheet({"id", "url"}, kRowCount) {}

void SheetLinks::SetHost(std::string host) {
  engine::Services().Get<LinkHostState>().host = std::move(host);
}

const std::string& SheetLinks::Host() { return engine::Services().Get<LinkHostState>().host; }

void SheetLinks::Init() {
  // The sum compiles because Host() is a std::string; two bare literals could not be added.
  const std::string prefix = kScheme + Host() + "/";
#define QUIBBLY_LINK_ROW(getter, id, path) Links{id, prefix + path},
  Fill({QUIBBLY_LINK_ROWS(QUIBBLY_LINK_ROW)});
#undef QUIBBLY_LINK_ROW
}

}  // namespace DataTypes
