#pragma once
// The answer of the province and city chooser (scene 3076), as the screen it answers reads it.
#include <cstdint>

// The chooser's second value for its reduced form (the travel book's area search): no whole
// rows and no towns.
constexpr uintptr_t kAreaChooserReducedForm = 1;

class IAreaChooserAnswer {
public:
    virtual ~IAreaChooserAnswer() = default;
    // 1 while provinces are listed, 2 while a province's cities are.
    virtual unsigned char GetMode() const = 0;
    virtual int IsWholeProvince() const = 0;
    // The map's index of the chosen city, -1 for none.
    virtual int GetChosenCity() const = 0;
    virtual const unsigned short* GetProvinceName() const = 0;
};
