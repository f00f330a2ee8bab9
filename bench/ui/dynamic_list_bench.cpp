// A result list of 10,000 rows on a 400 x 400 list area (ten rows of 40 pixels in view), scrolled
// by 1 pixel a frame: each frame moves the window and renders the rows in view into the list's
// 16-bit back buffer, each row drawn as a filled rectangle standing for its record. The dynamic
// list lends a pool of twelve rows to the slots in view and prepares them at every move; the plain
// list holds all 10,000 rows. The arguments are the row at which the scrolling starts (the window
// goes back there after every ten rows) and whether the frame renders (1) or only moves (0).
// Creating each list is timed as well.
#include <benchmark/benchmark.h>

#include <memory>

#include "raster/dib_fill.h"
#include "ui/lists/dynamic_list.h"
#include "ui/views/ui_view.h"

namespace {

constexpr int kRows = 10000;
constexpr int kSide = 400;
constexpr int kItemHeight = 40;
constexpr int kRowsInView = kSide / kItemHeight;
constexpr int kPoolSize = kRowsInView + 2;

// Draws the record of a row: a rectangle in a colour of its index.
template <class List>
class RecordRows : public List {
public:
    explicit RecordRows(CSceneBase* parent) : List(parent) {}
    void OnItemDraw(CNUIListItem* item, int index) override {
        MDibFillRect(this->GetBackBuffer(), item->GetX(), item->GetY(), item->GetWidth(), item->GetHeight(),
                     static_cast<unsigned int>(index) * 2654435761u);
    }
};

// A view holding one list of kRows rows, its window at the top; the view deletes the list.
template <class List>
struct ListScreen {
    ListScreen() : list(new RecordRows<List>(&view)) {
        list->SetPoint(0, 0);
        list->SetWidth(kSide);
        list->SetHeight(kSide);
        tagRECT window{0, 0, kSide, kSide};
        list->UseChildScene(&window);
        list->CreateBufferDevice(nullptr, nullptr, kSide, kSide, 16, 0);
        list->EnableSlideEffect(0);
        list->PageSetup(kSide, kItemHeight, 0, 0, 0);
        list->CreateList(nullptr, nullptr, kRows, 1, 0);
    }
    CUIView view{nullptr, 1, 1};
    RecordRows<List>* list;
};

// The dynamic list's pool; the plain list has its rows already.
void CreatePool(CNUIDynamicList* list) {
    list->CreateDyItems(kPoolSize, 1, 0);
}
void CreatePool(CNUIList*) {}

template <class List>
void BM_Scroll1PixelAFrame(benchmark::State& state) {
    ListScreen<List> screen;
    CreatePool(screen.list);
    const int start = static_cast<int>(state.range(0)) * kItemHeight;
    const bool render = state.range(1) != 0;
    const int span = kRowsInView * kItemHeight;
    int moved = 0;
    screen.list->GotoPos(start);
    for (auto _ : state) {
        if (moved == span) {
            screen.list->GotoPos(start);
            moved = 0;
        } else {
            screen.list->MoveWindow(1);
            ++moved;
        }
        if (render) {
            benchmark::DoNotOptimize(screen.list->Render());
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK_TEMPLATE(BM_Scroll1PixelAFrame, CNUIDynamicList)
    ->ArgsProduct({{0, 5000, kRows - kRowsInView - 1}, {0, 1}})
    ->ArgNames({"start", "render"});
BENCHMARK_TEMPLATE(BM_Scroll1PixelAFrame, CNUIList)
    ->ArgsProduct({{0, 5000, kRows - kRowsInView - 1}, {0, 1}})
    ->ArgNames({"start", "render"});

template <class List>
void BM_CreateList(benchmark::State& state) {
    for (auto _ : state) {
        auto screen = std::make_unique<ListScreen<List>>();
        CreatePool(screen->list);
        benchmark::DoNotOptimize(screen->list->GetRow(0));
    }
}
BENCHMARK_TEMPLATE(BM_CreateList, CNUIDynamicList)->Unit(benchmark::kMicrosecond);
BENCHMARK_TEMPLATE(BM_CreateList, CNUIList)->Unit(benchmark::kMicrosecond);

}  // namespace
