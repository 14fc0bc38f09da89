// The root of the user interface: the active scene object named "UI". Language changes
// refresh only the texts below it; the others take the language when they next wake.
#pragma once

namespace engine {
class GameObject;
}

inline constexpr const char* kUiRootName = "UI";

// True when the object is the UI root or below it, active or not. False while the scene
// has no active object of that name.
bool IsUnderUiRoot(const engine::GameObject& object);
