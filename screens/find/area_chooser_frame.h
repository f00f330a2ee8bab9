#pragma once
// What the list dialogs of the find screens (the area choosers, the candidate areas, the nearby
// centres) share around their list: the screen frame with the list body and a back button in the
// title bar from the Share package, their back controls, the object they hide and the title
// from a language string.
class CResultPageInfoImpQ9_KVO;
class CUIBase;
class CUIView;

// The back button group a dialog puts in its title bar: none, 13241 (button 13242) or 13270
// (button 13271).
enum EChooserBackGroup : unsigned short {
    CHOOSER_BACK_NONE = 0,
    CHOOSER_BACK_13241 = 13241,
    CHOOSER_BACK_13270 = 13270,
};

// The frame 13216 with clearing (its ground covers the screen), the list body 13149 on it, then
// the back group.
void LoadChooserFrame(CUIView& dialog, EChooserBackGroup back);
// Whether the id is one of the back controls: the title bar's (13242, 13271), 13114 and the
// drawer's (30002).
bool IsChooserBack(unsigned short id);
// Object 13114 hidden as it is made (the choosers show their own back button).
void HideChooserObject(CUIBase* object);
// The language string (at most 63 characters) as the title.
void SetChooserTitle(CResultPageInfoImpQ9_KVO& page, long stringID);
