#include "tools/service/usage.h"

void PrintUsage(android::TextOutput& out) {
    out << "Usage: service [-h|-?]\n"
           "       service list\n"
           "       service check SERVICE\n"
           "       service call SERVICE CODE [i32 INT | s16 STR] ...\n"
           "Options:\n"
           "   i32: Write the integer INT into the send parcel.\n"
           "   s16: Write the UTF-16 string STR into the send parcel.\n";
}
