// Drawing the lines of a target information balloon.
#include "ui/screenkit/target_info_text.h"

#include <algorithm>

#include "drawing/text/font_lib.h"
#include "drawing/text/text_draw.h"
#include "foundation/mstring.h"
#include "ui/screenkit/target_info_services.h"

namespace {

constexpr unsigned kBorderWhite = 0x00FFFFFF;
constexpr unsigned kTextBlack = 0;
// The longest line a balloon draws in part: a place name (63 units).
constexpr int kPartLineUnits = 64;

}  // namespace

CBalloonTextWriter::CBalloonTextWriter(CTargetInfoServices& services, CShareGDIRes* resources,
                                       const tagRECT& rect, int pitch)
    : m_services(services),
      m_pResources(resources),
      m_rect(rect),
      m_nPitch(pitch),
      m_nLineTop(rect.top + kFirstLineOffset),
      m_pSavedFont(MGetCurrentFont()),
      m_eSavedStyle(MSetTextStyle(TEXT_STYLE_BORDERED)),
      m_uSavedBorder(MSetTextBorderColor(kBorderWhite)),
      m_uSavedColour(MSetTextColor(kTextBlack)) {}

CBalloonTextWriter::~CBalloonTextWriter() {
    MSetTextColor(m_uSavedColour);
    MSetTextBorderColor(m_uSavedBorder);
    MSetTextStyle(m_eSavedStyle);
    MSetFont(m_pSavedFont);
}

void CBalloonTextWriter::SelectFont(unsigned short size, unsigned short weight) {
    if (m_pResources == nullptr) {
        return;
    }
    if (void* font = m_services.GetFont(*m_pResources, size, weight)) {
        MSetFont(font);
    }
}

void CBalloonTextWriter::DrawLine(const unsigned short* text) {
    DrawLine(text, text != nullptr ? MStrLen(text) : 0, m_nPitch);
}

void CBalloonTextWriter::DrawLine(const unsigned short* text, int length, int advance) {
    if (text == nullptr || text[0] == 0 || length < 1) {
        return;
    }
    unsigned short part[kPartLineUnits];
    const unsigned short* line = text;
    if (length < MStrLen(text)) {
        MStrNCpy(part, text, std::min(length, kPartLineUnits - 1));
        line = part;
    }
    const tagRECT lineRect{m_rect.left, m_nLineTop, m_rect.right, m_rect.bottom};
    MDrawText(lineRect, line, 0);
    m_nLineTop += advance;
}
