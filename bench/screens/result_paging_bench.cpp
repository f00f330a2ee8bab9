// Paging a keyword result file of 1,000 records in the point-of-interest result list, as the
// result screen shows it on an 800 x 480 screen: the rows of the Find package's row layout
// (drawn from data/ui/Find for that size, five rows of 68 pixels in view), each record's name and
// distance drawn in the real font into the list's 16-bit back buffer, the records read through
// the list's result pool (a window of five pages of twelve records over the file). Cases: drawing
// the page in view again (its records in the window), turning a page down through the file (the
// window slides a page of twelve records when the page leaves it), jumping from one end of the
// file to the other (the window is read anew: 60 records), and the same jumps of the pool alone.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "app/search/search_result_file.h"
#include "databuilder/ui_layout_reader.h"
#include "databuilder/ui_package_writer.h"
#include "drawing/text/font_lib.h"
#include "drawing/shape_tables.h"
#include "foundation/gfile.h"
#include "screens/find/result_poi_list_box.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/wide_text.h"
#include "ui/fonts/ui_font.h"
#include "ui/views/ui_view.h"

namespace {

constexpr int kRecords = 1000;
constexpr int kWidth = 800;
constexpr int kHeight = 480;
constexpr unsigned short kRowLayout = 60000;

std::vector<unsigned short> Wide(const std::string& path) {
    std::vector<unsigned short> wide(path.begin(), path.end());
    wide.push_back(0);
    return wide;
}

// The package and the result file in a scratch folder, the fonts, for the whole run.
class PagingData {
public:
    PagingData() {
        MGraphShapeInit(kWidth, kHeight);
        MGraphFontInit();
        CUIFont::m_obShareFont.CreateWithDensity(160);
        const fixtures::PackageGroup find =
            databuilder::ReadUILayoutFile(NAVCORE_SOURCE_DIR "/data/ui/Find/Find.layout", {kWidth, kHeight});
        std::ofstream(m_dir.File("Find.psu"), std::ios::binary) << fixtures::BuildUIPackage(find);
        m_package = Wide(m_dir.File("Find.psu"));
        m_file.Open(m_package.data(), GFILE_READ | GFILE_BINARY);
        m_results = Wide(m_dir.File("results.fjg"));
        WriteResults();
    }
    ~PagingData() {
        CUIFont::m_obShareFont.Cleanup();
        MGraphFontExit();
        MGraphShapeExit();
    }

    CGFile* Package() { return &m_file; }
    unsigned short* Results() { return m_results.data(); }

private:
    void WriteResults() {
        CIQ9FindResultStrJug file;
        file.Open(m_results.data());
        file.CleanUp(1);
        std::vector<SGisObject> records(kRecords);
        for (int i = 0; i < kRecords; ++i) {
            SGisObject& record = records[i];
            const std::string name = "Place " + std::to_string(i + 1) + "|+423 000 00 00|Street";
            for (size_t k = 0; k < name.size(); ++k) {
                record.name[k] = static_cast<unsigned char>(name[k]);
            }
            record.x = 9520000 + i;
            record.y = 47140000 + i;
            record.distance = 37 * i + 40;
        }
        file.AppendData(records.data(), kRecords);
        file.WriteHeader();
        file.CloseFile();
    }

    fixtures::ScratchDir m_dir;
    std::vector<unsigned short> m_package;
    std::vector<unsigned short> m_results;
    CGFile m_file;
};

PagingData& Data() {
    static PagingData data;
    return data;
}

// The list as the page controls set it up: the list area of the landscape layout, the rows of
// the row layout, a pool of a page and two rows, the result pool open on the file.
struct ResultList {
    ResultList() : list(new CNUIResultPOIFindListBox(&view)) {
        const int rowHeight = 68;
        const int rowWidth = 696;
        list->SetPoint(20, 68);
        list->SetWidth(rowWidth);
        list->SetHeight(5 * rowHeight);
        tagRECT window{0, 0, rowWidth, 5 * rowHeight};
        list->UseChildScene(&window);
        list->CreateBufferDevice(nullptr, nullptr, kWidth, kHeight, 16, 0);
        list->EnableSlideEffect(0);
        list->EnableCentring(0);
        list->PageSetup(rowWidth, rowHeight, 0, 0, 0);
        list->LoadLayout(Data().Package(), kRowLayout, 1);
        list->RefetchData(Data().Results());
        list->CreateList(nullptr, nullptr, list->GetPool().GetRecordCount(), 4002, 0);
        list->CreateDyItems(list->GetPageSize() + 2, 4002, 0);
    }
    int PageTop(int page) const { return page * list->GetPageSize() * list->GetItemHeight(); }

    CUIView view{nullptr, 1, 1};
    CNUIResultPOIFindListBox* list;  // deleted by the view
};

void BM_DrawThePageInView(benchmark::State& state) {
    ResultList screen;
    screen.list->GotoPos(static_cast<int>(state.range(0)) * screen.list->GetItemHeight());
    screen.list->Render();
    for (auto _ : state) {
        benchmark::DoNotOptimize(screen.list->Render());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawThePageInView)->Arg(0)->Arg(500)->Arg(995);

// One page down a frame through the whole file, drawn; back to the top after the last page.
void BM_TurnAPageDownAndDraw(benchmark::State& state) {
    ResultList screen;
    const int pages = screen.list->GetPageCount();
    int page = 0;
    for (auto _ : state) {
        page = page + 1 < pages ? page + 1 : 0;
        screen.list->GotoPos(screen.PageTop(page));
        benchmark::DoNotOptimize(screen.list->Render());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TurnAPageDownAndDraw);

// From the first page to the last and back, a jump a frame, drawn.
void BM_JumpAcrossTheFileAndDraw(benchmark::State& state) {
    ResultList screen;
    const int last = screen.list->GetPageCount() - 1;
    bool atEnd = false;
    for (auto _ : state) {
        atEnd = !atEnd;
        screen.list->GotoPos(screen.PageTop(atEnd ? last : 0));
        benchmark::DoNotOptimize(screen.list->Render());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_JumpAcrossTheFileAndDraw);

// The same jumps of the pool alone: the window read anew for the first row of each end's page.
void BM_JumpAcrossTheFilePoolOnly(benchmark::State& state) {
    ResultList screen;
    CFindResultPool& pool = screen.list->GetPool();
    bool atEnd = false;
    for (auto _ : state) {
        atEnd = !atEnd;
        benchmark::DoNotOptimize(pool.GetResult(atEnd ? kRecords - 1 : 0));
    }
}
BENCHMARK(BM_JumpAcrossTheFilePoolOnly);

}  // namespace
