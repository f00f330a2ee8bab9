#pragma once
// The link functions: each copies the addresses of core-data members into a caller's link record
// (given untyped, as the record's own address); a null record or no core data changes nothing.
// The first four fill the records of the user-interface framework (status, paint, map-data and
// map-paint links), which InstallSubsystemLinks hands them at start-up.

void SYSLIB_LinkStatus(void* record);
void SYSLIB_LinkPaint(void* record);
void SYSLIB_LinkMapData(void* record);
void SYSLIB_LinkMapPaint(void* record);
// A navigation voice player (CPlaySoundNaviBond): the system-sound player, the option and runtime
// blocks, the map engine and the favourite places.
void SYSLIB_LinkPlaySoundBond(void* player);
// A route-planner record (SRoutingContext): option and route option blocks, status block, route
// control, map engine, navigation state block.
void SYSLIB_LinkRoutePlannerData(void* record);
// The navigation control data (CNaviCtrl): the active voice player, the map engine and route
// control; its configuration and mode records stay as they are.
void SYSLIB_LinkNaviCtrl(void* navi);

// Makes the link records of the user-interface framework use the first four functions.
void InstallSubsystemLinks();
