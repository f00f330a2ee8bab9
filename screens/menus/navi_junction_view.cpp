/*
 * True when the link has a ramp bitmap in the picture-shown state and an option block set to
 * picture only; if either pointer is null, the answer is false.
 */
#include "screens/menus/navi_junction_view.h"

#include "app/settings/system_config_blocks.h"
#include "mapview/stores/ramp_bitmap.h"
#include "ui/screenkit/paint_links.h"

namespace {

constexpr unsigned char kJunctionPictureOnly = 2;

}  // namespace

bool IsJunctionPictureOnly(const CMapPaintLink& link) {
    return link.m_pRampBitmap && link.m_pRampBitmap->GetDisplayState() == CRampBitmap::kPictureShown &&
           link.m_pCfgOption &&
           link.m_pCfgOption->Byte(SWendaxCfg_Option::kShowForwardJunction) == kJunctionPictureOnly;
}
