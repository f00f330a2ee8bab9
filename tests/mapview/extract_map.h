#pragma once
// The real Liechtenstein map for the painters' tests: the folder the map builder writes from the
// extract, opened by the map engine once per test binary (a suite drops it in its
// TearDownTestSuite), and the engine's gathering of every layer of a square about a point.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tests/fixtures/engine_map_fixture.h"
#include "tests/fixtures/extract_map_folder.h"
#include "tests/fixtures/required.h"

namespace mapview_test {

// Schaan, where one-way streets, woods and a river meet.
constexpr tagPOINT kSchaan{9508400, 47167300};
// The Rhine bridge of Bendern and its approaches, raised one level.
constexpr tagPOINT kBendern{9500700, 47210000};
// The gathered square, in micro-degrees, a little larger than the tests' views.
constexpr int32_t kExtractGatherSpan = 12000;

class ExtractMap {
public:
    // The opened map, built on first use; null when the extract is not in the shared data.
    static fixtures::EngineMapFolder* Folder() {
        if (!s_folder) {
            s_folder = std::make_unique<fixtures::EngineMapFolder>();
            const std::unique_ptr<fixtures::ExtractMap> extract =
                fixtures::WriteExtractMapFolder(s_folder->Folder());
            s_opened = extract && s_folder->Open(extract->layout);
        }
        return s_opened ? s_folder.get() : nullptr;
    }
    static void Release() {
        s_folder.reset();
        s_opened = false;
    }

    // The view of every layer of the square of side span about centre; `enabled` keeps the layer
    // flags it points to. With names, the names of every element kind are gathered too.
    static SMapViewParam ViewAround(tagPOINT centre, std::vector<std::vector<uint32_t>>& enabled,
                                    int32_t span = kExtractGatherSpan, bool names = false) {
        SMapViewParam view{};
        view.centreX = centre.x;
        view.centreY = centre.y;
        view.width = span;
        view.height = span;
        enabled.assign(3, {});
        for (unsigned category = 0; category < 3; ++category) {
            enabled[category].assign(s_folder->engine.GetLayerNum(category) + 1, 1);
            view.enable[category] = enabled[category].data();
            if (names) {
                view.values[category] = enabled[category].data();
            }
        }
        return view;
    }

    // The engine gathers the view of ViewAround; the gathered elements, null when it gives none.
    static const SMapViewElements* GatherAround(tagPOINT centre, int32_t span = kExtractGatherSpan,
                                                bool names = false) {
        std::vector<std::vector<uint32_t>> enabled;
        const SMapViewParam view = ViewAround(centre, enabled, span, names);
        EXPECT_EQ(1, s_folder->engine.GetMapViewElements(&view, false));
        return s_folder->engine.GetSMapViewElementsStutPtr();
    }

private:
    static inline std::unique_ptr<fixtures::EngineMapFolder> s_folder;
    static inline bool s_opened = false;
};

}  // namespace mapview_test
