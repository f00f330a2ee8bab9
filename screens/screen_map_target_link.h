#pragma once
// The map-paint link of the map balloons of the browse screens (ui/screenkit/target_info_services.h)
// over the application core: the map engine's hit tests at a ground point, the hit radii's scale
// from the last map fetch, the zoom control's point-of-interest icon size, and the map centre and
// north angle of the map view. Every browse screen with a balloon hands this to it.
class CTargetInfoMapLink;

// The process's link, made on first use.
CTargetInfoMapLink& ScreenMapTargetLink();
