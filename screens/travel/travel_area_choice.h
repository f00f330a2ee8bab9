#pragma once
// What the province and city chooser's answer makes of the area search: a province (by name) or
// a city (by the map's name of the chosen city), or the previous search again.
#include "app/stores/province_table.h"
#include "screens/find/area_chooser_answer.h"

struct STravelAreaChoice {
    unsigned char mode = 0;  // the chooser's mode: 1 provinces, 2 a province's cities
    int wholeProvince = 0;   // the "whole province" row was chosen
    int cityIndex = -1;      // the map's index of the chosen city
    const unsigned short* provinceName = nullptr;
};

// The choice of a chooser's answer.
STravelAreaChoice AreaChoiceOf(const IAreaChooserAnswer& answer);

// The name searched and whether it is a province (1) or a city (0), changed by the choice:
// mode 1 without the whole-province row and mode 2 with it choose the province, mode 1 with it
// keeps the previous search, every other choice the city (cityName, its map name).
void ApplyAreaChoice(const STravelAreaChoice& choice, const unsigned short* cityName, unsigned short* name,
                     int nameUnits, int* isProvince);
