// The readable name of a type, as written in code ("Assets", "engine::Camera").
#pragma once

#include <string>
#include <typeinfo>

namespace engine {

std::string TypeName(const std::type_info& type);

}  // namespace engine
