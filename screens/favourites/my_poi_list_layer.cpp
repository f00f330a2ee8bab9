#include "screens/favourites/my_poi_list_layer.h"

unsigned char CUIMyPOIListLayer::m_bIsHomeSelected = 0;
unsigned char CUIMyPOIListLayer::m_bIsOfficeSelected = 0;

void CUIMyPOIListLayer::ResetNotes() {
    m_bIsHomeSelected = 0;
    m_bIsOfficeSelected = 0;
}
