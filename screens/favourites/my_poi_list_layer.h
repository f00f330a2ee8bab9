#pragma once
// CUIMyPOIListLayer (scene 3069): the My-POI category screen. Choosing home or office there for a
// place leaves a note that the screen which shows the place next picks up (the point-of-interest
// pop-up, the free browse screen, the My-POI list) to store the place as home or office. The notes
// are bytes, 0 at start; the screen that acts on one clears it.
class CUIMyPOIListLayer {
public:
    static unsigned char m_bIsHomeSelected;
    static unsigned char m_bIsOfficeSelected;

    // Clears both notes (for tests, which run many cases in one process).
    static void ResetNotes();
};
