#pragma once
// The size every layout is drawn for. Positions and distances in layouts and
// code are in its units; the window is fitted to it when a layout loads.

constexpr float kDesignWidth = 1024;
constexpr float kDesignHeight = 680;
