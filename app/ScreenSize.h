// The size of the display and of the game screen that covers it.
#pragma once

constexpr int screenWidth = 800;
constexpr int screenHeight = 600;
