#pragma once
// The icons of the favourite-place screens from the POI icon package: a category's icon (the
// favourite-place family in the 32-pixel size, by the category's icon number) and the marks of
// the list's rows.
class CMapPaintLink;
class CUIBase;
struct tagMYPOI_LAYER;

// The category's icon, or null without the icon package, the category or such an icon.
CUIBase* MyPOILayerIcon(CMapPaintLink& link, const tagMYPOI_LAYER* layer);
// The mark with the number, or null.
CUIBase* MyPOIMark(CMapPaintLink& link, unsigned char number);
