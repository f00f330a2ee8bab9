// The choice of the navigation panel layout and the freeway entries it counts.
#include "mapview/scenes/plot_car_navi_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/fixtures/wide_text.h"

namespace {

// A driver on a planned route, matched to a road of class 3, 300 m before an ordinary turn.
SNaviPanelFacts Driving() {
    SNaviPanelFacts facts;
    // 'A' is a usable fix; the first rows below replace it by 'V' and 'I'.
    facts.fixSource = 'A';
    facts.onRoad = true;
    facts.routed = true;
    facts.turnInfoValid = true;
    facts.roadClass = 3;
    // Under 500 m, so the unchanged facts give NAVI_PANEL_L1 with code 0. A row that differs from
    // this does so only through the facts it changes.
    facts.turnDistance = 300;
    return facts;
}

// In the rows without guidance the code tells the reason: 1 without a fix, 2 without a road or
// next-turn facts, 0 without a route. The rows with guidance all have code 0.
TEST(NaviPanelLayout, ChoiceByTheSituation) {
    struct Case {
        const char* what;
        // The lambdas below capture nothing, which is what lets them convert to this plain
        // function pointer.
        void (*change)(SNaviPanelFacts&);
        uint32_t layout;
        int code;
    };
    // By distance a class 3 road gives L below 500 m, M from 500 to 799 m and S from 800 m. A
    // road-type icon picks the second form of each, such as M2 in place of M1.
    const std::vector<Case> cases = {
        {"no usable fix while routed", [](SNaviPanelFacts& f) { f.fixSource = 'V'; }, NAVI_PANEL_NO_GUIDANCE,
         1},
        {"fix by dead reckoning", [](SNaviPanelFacts& f) { f.fixSource = 'I'; }, NAVI_PANEL_L1, 0},
        {"no road", [](SNaviPanelFacts& f) { f.onRoad = false; }, NAVI_PANEL_NO_GUIDANCE, 2},
        {"no route", [](SNaviPanelFacts& f) { f.routed = false; }, NAVI_PANEL_NO_GUIDANCE, 0},
        {"no next-turn facts", [](SNaviPanelFacts& f) { f.turnInfoValid = false; }, NAVI_PANEL_NO_GUIDANCE,
         2},
        {"near the turn", [](SNaviPanelFacts&) {}, NAVI_PANEL_L1, 0},
        {"road-type icon", [](SNaviPanelFacts& f) { f.roadTypeIcon = true; }, NAVI_PANEL_L2, 0},
        {"499 m", [](SNaviPanelFacts& f) { f.turnDistance = 499; }, NAVI_PANEL_L1, 0},
        {"500 m", [](SNaviPanelFacts& f) { f.turnDistance = 500; }, NAVI_PANEL_M1, 0},
        {"799 m with road type",
         [](SNaviPanelFacts& f) {
             // The last metre of the middle band, here together with the icon.
             f.turnDistance = 799;
             f.roadTypeIcon = true;
         },
         NAVI_PANEL_M2, 0},
        {"800 m", [](SNaviPanelFacts& f) { f.turnDistance = 800; }, NAVI_PANEL_S1, 0},
        {"far with road type and extras",
         [](SNaviPanelFacts& f) {
             // Two freeway entries would give a larger layout near the turn; at this distance they
             // change nothing and the small layout stays.
             f.turnDistance = 5000;
             f.roadTypeIcon = true;
             f.freewayCount = 2;
         },
         NAVI_PANEL_S2, 0},
        {"far on a class-1 road",
         [](SNaviPanelFacts& f) {
             // On a class 1 road the panel does not shrink with distance: 5000 m still gives L1,
             // where class 3 has S1 from 800 m on.
             f.turnDistance = 5000;
             f.roadClass = 1;
         },
         NAVI_PANEL_L1, 0},
        {"exactly the class threshold",
         [](SNaviPanelFacts& f) {
             // Class 2 at 500 m already gets the medium layout, so only a class below 2 keeps the
             // large one.
             f.turnDistance = 500;
             f.roadClass = 2;
         },
         NAVI_PANEL_M1, 0},
        {"one extra", [](SNaviPanelFacts& f) { f.exitBoard = 1; }, NAVI_PANEL_L3, 0},
        {"one extra with road type",
         [](SNaviPanelFacts& f) {
             // A following turn counts as one extra just as the exit board does in the row before;
             // the icon turns L3 into L4.
             f.following = 1;
             f.roadTypeIcon = true;
         },
         NAVI_PANEL_L4, 0},
        {"two extras",
         [](SNaviPanelFacts& f) {
             // Extras of different kinds are added up: one following turn and one freeway entry
             // make two, which gives L5.
             f.following = 1;
             f.freewayCount = 1;
         },
         NAVI_PANEL_L5, 0},
        {"junction picture alone",
         [](SNaviPanelFacts& f) {
             // Both facts are needed for a ramp layout: the mode must be on and a picture must be
             // shown. The last two rows each leave one out.
             f.junctionViewMode = 1;
             f.junctionPictureShown = true;
         },
         NAVI_PANEL_RAMP1, 0},
        {"junction picture and following turn",
         [](SNaviPanelFacts& f) {
             // One extra beside the picture leads from RAMP1 to RAMP2.
             f.junctionViewMode = 1;
             f.junctionPictureShown = true;
             f.following = 1;
         },
         NAVI_PANEL_RAMP2, 0},
        {"junction picture and two entries",
         [](SNaviPanelFacts& f) {
             // Two entries and a following turn make three extras, and the layout is RAMP3.
             f.junctionViewMode = 1;
             f.junctionPictureShown = true;
             f.freewayCount = 2;
             f.following = 1;
         },
         NAVI_PANEL_RAMP3, 0},
        {"picture only, whatever the entries",
         [](SNaviPanelFacts& f) {
             // Mode 2 gives the picture the whole panel, so the three entries that count in mode 1
             // are ignored.
             f.junctionViewMode = 2;
             f.junctionPictureShown = true;
             f.freewayCount = 3;
         },
         NAVI_PANEL_RAMP4, 0},
        {"junction view off",
         [](SNaviPanelFacts& f) {
             // With mode 0 the picture that is shown has no effect, and the choice falls back to
             // the distance rule: 300 m gives L1.
             f.junctionViewMode = 0;
             f.junctionPictureShown = true;
         },
         NAVI_PANEL_L1, 0},
        {"junction view on without picture", [](SNaviPanelFacts& f) { f.junctionViewMode = 2; },
         NAVI_PANEL_L1, 0},
    };
    for (const Case& c : cases) {
        // Fresh facts for each row, so that no change carries over into the next.
        SNaviPanelFacts facts = Driving();
        c.change(facts);
        const SNaviPanelChoice choice = ChooseNaviPanelLayout(facts);
        EXPECT_EQ(c.layout, choice.layout) << c.what;
        EXPECT_EQ(c.code, choice.statusCode) << c.what;
    }
}

void Fill(SFreewayInfo& record, uint32_t found, const std::u16string& text) {
    // Clears the whole name first, so that a shorter text leaves nothing of an earlier one behind
    // and is followed by a zero.
    record = {};
    record.found = found;
    for (size_t i = 0; i < text.size() && i < kNextTurnTextUnits; ++i) {
        record.name[i] = text[i];
    }
}

// Entries are packed: record 0 is absent, so records 1 and 2 fill out[0] and out[1], and the third
// slot stays untouched although three were wanted.
TEST(NaviPanelFreewayEntries, ServiceWordsAbsentRecordsAndTheWantedCount) {
    SFreewayInfo records[kFreewayFacilities];
    // Has a text but found is 0, so it must be skipped for the flag alone.
    Fill(records[0], 0, u"Gone");
    Fill(records[1], 1, u"Rastplatz Ost");
    Fill(records[2], 1, u"Ausfahrt Vaduz|Mitte");
    // The word list holds bare pointers into these vectors, so they have to live as long as the
    // calls below.
    const std::vector<unsigned short> service = fixtures::Wide(u"Rast");
    const std::vector<unsigned short> empty = fixtures::Wide(u"");
    // An empty word and a null pointer surround the real one; neither may match or stop the
    // search.
    const unsigned short* words[] = {empty.data(), service.data(), nullptr};
    SDrawFreewayInfoIndex out[CMapPaintNavi::kFreewayEntries] = {};

    EXPECT_EQ(2, CollectFreewayEntries(records, words, 3, 3, out));
    EXPECT_EQ(&records[1], out[0].info);
    // The icon is 1 for a match and not the position of the word: here the word is at index 1, in
    // the next test at index 0, and both give 1.
    EXPECT_EQ(1, out[0].icon);
    EXPECT_EQ(&records[2], out[1].info);
    EXPECT_EQ(0, out[1].icon);  // an empty word matches nothing
    EXPECT_EQ(nullptr, out[2].info);

    SDrawFreewayInfoIndex one[CMapPaintNavi::kFreewayEntries] = {};
    // The wanted count of 1 ends the collection at record 1, although record 2 qualifies as well.
    EXPECT_EQ(1, CollectFreewayEntries(records, words, 3, 1, one));
    EXPECT_EQ(nullptr, one[1].info);

    Fill(records[1], 1, u"");  // present but without text: no entry
    // The wanted count is only an upper limit: 200 are asked for and one is found. Record 2 now
    // moves up into the first slot.
    EXPECT_EQ(1, CollectFreewayEntries(records, words, 3, 200, one));
    EXPECT_EQ(&records[2], one[0].info);
}

// Every unit of the name is a letter, so a search that waited for a zero would run past the
// record. It has to stop at the length of the array and still find the word.
TEST(NaviPanelFreewayEntries, TextFillingTheWholeRecordIsReadWithinIt) {
    SFreewayInfo records[kFreewayFacilities] = {};
    records[0].found = 1;
    for (unsigned short& unit : records[0].name) {
        unit = 'R';  // no terminator inside the record
    }
    const std::vector<unsigned short> word = fixtures::Wide(u"RR");
    const unsigned short* words[] = {word.data()};
    SDrawFreewayInfoIndex out[CMapPaintNavi::kFreewayEntries] = {};
    EXPECT_EQ(1, CollectFreewayEntries(records, words, 1, 3, out));
    EXPECT_EQ(1, out[0].icon);
}

}  // namespace
