/*
 * Asks the kernel through uname and the firmware through two small files, and falls back to a
 * plainer answer when either has nothing to tell.
 */
#include "engine/platform/host_system.h"

#include <sys/utsname.h>

#include <fstream>

namespace engine {
namespace {

// The firmware's own words for the machine; unreadable or absent on some systems.
constexpr const char* kVendorFile = "/sys/class/dmi/id/sys_vendor";
constexpr const char* kProductFile = "/sys/class/dmi/id/product_name";

// A file that cannot be opened gives an empty string, which callers treat as no answer.
std::string FirstLineOf(const char* path) {
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

}  // namespace

std::string OperatingSystemWithVersion() {
  utsname names{};
  if (uname(&names) != 0) return "Unknown";
  return std::string(names.sysname) + " " + names.release;
}

std::string DeviceModel() {
  const std::string vendor = FirstLineOf(kVendorFile);
  const std::string product = FirstLineOf(kProductFile);
  // A vendor without a product is dropped, and the processor kind is used instead.
  if (!product.empty()) return vendor.empty() ? product : vendor + " " + product;
  utsname names{};
  if (uname(&names) != 0) return "Unknown";
  return names.machine;
}

}  // namespace engine
