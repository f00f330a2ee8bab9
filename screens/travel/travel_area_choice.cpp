/*
 * Copies the chooser's answer into a plain record, then turns that record into the name and
 * province flag used by the area search, writing both into the caller's variables.
 */
#include "screens/travel/travel_area_choice.h"

#include "foundation/mstring.h"

namespace {

void Keep(const unsigned short* text, unsigned short* name, int units) {
    name[0] = 0;
    if (text) {
        SafeCopyWSZ(name, units, text);
    }
}

}  // namespace

STravelAreaChoice AreaChoiceOf(const IAreaChooserAnswer& answer) {
    STravelAreaChoice choice;
    choice.mode = answer.GetMode();
    choice.wholeProvince = answer.IsWholeProvince();
    choice.cityIndex = answer.GetChosenCity();
    // Copies the pointer and not the text, so the record is good only while the answer's name is.
    choice.provinceName = answer.GetProvinceName();
    return choice;
}

void ApplyAreaChoice(const STravelAreaChoice& choice, const unsigned short* cityName, unsigned short* name,
                     int nameUnits, int* isProvince) {
    const bool whole = choice.wholeProvince != 0;
    if (choice.mode == 1 && whole) {
        return;  // the previous search again
    }
    // Mode 2 without the whole province fails both tests and ends as a city.
    if ((choice.mode == 1 && !whole) || (choice.mode == 2 && whole)) {
        *isProvince = 1;
        Keep(choice.provinceName, name, nameUnits);
        return;
    }
    *isProvince = 0;
    Keep(cityName, name, nameUnits);
}
