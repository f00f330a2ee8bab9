#pragma once
// The border with the Java host: the virtual machine and class kept at load, the calls back
// into the host (Ext_ callbacks) and the host value getters. Every callback and getter asks the
// virtual machine for the calling thread's environment and does nothing (returns 0) without one.
#include <jni.h>

// Kept by JNI_OnLoad: the virtual machine and a global reference to the bridge class.
extern JavaVM* g_jni_vm;
extern jclass g_jni_cls;
// The battery code last given by the host; 4 until it gives one.
extern int g_nBatteryStatus;

JavaVM* JNI_GetVM();
JNIEnv* Ext_GetJNIEnv();
jclass Ext_GetJNIClass();

// Host callbacks.
void Ext_PlayPCMBlock(const char* path);
void Ext_PlaySoundBlock(const char* path);
void Ext_PlaySound(const char* path);
void Ext_CallLorvexFind(const unsigned short* keyword);
void Ext_ShowInput(const unsigned short* text, int mode);
void Ext_EditNumber(const unsigned short* text, int mode);
void Ext_EditText(const unsigned short* title, const unsigned short* text, int mode);
void Ext_HideInput();
void Ext_KeepScreenOn(int on);
void Ext_EnableGpsSatellite(int on);
void Ext_SystemExit();
void Ext_StartGServer();
void Ext_StartTServer();
void Ext_ButtonVibrate();
int Ext_GetBatteryCode();

// Host value getters.
int Ext_GetWidth();
int Ext_GetHeight();
int Ext_GetDPIX();
int Ext_GetDPIY();
// The host's frame buffer of width x height RGB565 pixels; null when the host has none or it is
// smaller than width x height.
void* Ext_GetBitmapBuffer();
int Ext_GetPixelFormat();
int Ext_GetLatitude();
int Ext_GetLongitude();
int Ext_GetAngle();
int Ext_GetAltitude();
int Ext_GetSpeedKM();
int Ext_GetAccuracy();
int Ext_GetUTC_Time();
