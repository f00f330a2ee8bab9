#pragma once
// CTrackLogCtrl: the recorder and player of GPS track logs. It records nothing yet.
class CTrackLogCtrl {};
