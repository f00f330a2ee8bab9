#pragma once
// CSystemFunctionApp: the foreground jobs (which screens are open) and the paths of the data root.
#include <cstdint>

#include "app/core/psu_table.h"

class CForegroundJobInfo;
class CGFile;

class CSystemFunctionApp {
public:
    virtual ~CSystemFunctionApp() = default;

    // Asks for a job: with byteIndex -1 the whole code, with 0 to 3 only that byte of it (0 the
    // top byte); the parameter goes with the request. Landmark models loaded on demand are
    // released unless the job is now the 3-D navigation view (family 0x01, sub-code 2). The job
    // process sets the job up at its next pass.
    void ChangeJob(uint32_t code, int byteIndex, void* param);
    // Asks for the job on top of the stack (the base job when the stack is empty).
    void GoBackJob();
    CForegroundJobInfo* GetForegroundJobInfo();

    // Folder paths: each copies the folder into out (capacity units) and answers 1.
    int GetCfgPath_Working(unsigned short* out, int capacity);
    int GetCfgPath_Extern(unsigned short* out, int capacity);
    int GetCfgPath_Track(unsigned short* out, int capacity);
    int GetCfgPath_Photo(unsigned short* out, int capacity);
    // File paths of the core data; 1 when the file exists. A path that does not fit capacity
    // leaves out empty and answers 0.
    int GetCfgPath_TravelBook(unsigned short* out, int capacity);
    int GetCfgPath_PhoneResFile(unsigned short* out, int capacity);
    int GetCfgPath_MapResource(unsigned short* out, int capacity);
    int GetCfgPath_NaviComObj(unsigned short* out, int capacity, emPsuId id);
    int GetCfgPath_SystemIcon(unsigned short* out, int capacity, emPsuId id);
    int GetCfgPath_China3City(unsigned short* out, int capacity);
    int GetCfgPath_ChinaQPin(unsigned short* out, int capacity);
    int GetCfgPath_MainUI(unsigned short* out, int capacity, emPsuId id);
    int GetCfgPath_DepMainUI(unsigned short* out, int capacity, emPsuId id);
    CGFile* GetMMFile_MainUI(emPsuId id, int cached);
};
