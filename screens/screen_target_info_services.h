#pragma once
// The services of the target information balloons (ui/screenkit/target_info_services.h) over the
// application core: the zoom control's map centre, the map objects under a point through the map
// function app, the language strings, the host's screen width and the shared fonts. Every screen
// with a balloon hands these to it.
class CTargetInfoServices;

// The process's services, made on first use.
CTargetInfoServices& ScreenTargetInfoServices();
