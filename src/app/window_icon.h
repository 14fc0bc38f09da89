// The window's icon: the logo's ball on its trail, drawn from art/app_icon.svg.
#pragma once

namespace engine {
class Window;
}

namespace app {

// Leaves the system's own icon when the art can't be read.
void ShowWindowIcon(engine::Window& window);

}  // namespace app
