// How a moving obstacle travels: along its path, spinning, both, or not at all.
#pragma once

enum class ObstacleMotion { DoNothing = -1, Move = 0, Rotate = 1, MoveAndRotate = 2 };
