// What the machine tells of itself for a support request: its operating system with
// the version ("Linux 6.1.0-18-amd64") and its model, as the firmware names it
// ("LENOVO 20XW0055GE"), else its kind of processor ("x86_64").
#pragma once

#include <string>

namespace engine {

std::string OperatingSystemWithVersion();
std::string DeviceModel();

}  // namespace engine
