// The map builder's folder commit: a run stopped at any file step leaves a whole map at the
// folder's place, never a new key file beside the previous map, and the next run finishes or
// undoes it so that the map and its key file go together and nothing stays beside them; a disk
// that fills up leaves the previous map and key file, and the error names the file the user
// knows and the reason.
#include "mapbuilder/map_folder_commit.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "mapbuilder/map_builder.h"
#include "mapbuilder/map_key_file_writer.h"
#include "tests/fixtures/file_faults.h"
#include "tests/fixtures/map_test_keys.h"
#include "tests/fixtures/scratch_dir.h"
#include "tests/fixtures/street_map_scene.h"

namespace {

namespace fs = std::filesystem;
using Files = std::map<std::string, std::string>;

constexpr tagPOINT kCentre{116300000, 39900000};

fixtures::MapScene Street(const std::string& name) {
    fixtures::MapScene scene = fixtures::StreetMapScene(kCentre);
    fixtures::MapRoad road;
    road.layer = 3;
    road.name = name;
    road.points = {kCentre, {kCentre.x + 2000, kCentre.y}};
    scene.roads.push_back(road);
    return scene;
}

// The key set of the second map: the tests' keys with the first byte changed.
fixtures::MapKeySet OtherKeys() {
    fixtures::MapKeySet keys = fixtures::kMapTestKeys;
    keys.key[0] ^= 0xFF;
    return keys;
}

Files Content(const std::string& folder) {
    Files files;
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        files[it->path().filename().string()] = fixtures::ScratchDir::Read(it->path().string());
    }
    return files;
}

// A process id that no process has: a child that has ended.
pid_t EndedProcess() {
    const pid_t child = fork();
    if (child == 0) {
        _exit(0);
    }
    waitpid(child, nullptr, 0);
    return child;
}

class MapFolderCommit : public testing::Test {
protected:
    MapFolderCommit() : m_map(m_dir.File("map")), m_keys(m_dir.File("map.keys")) {}

    // The map of name, encrypted with keys, committed with its key file.
    void Commit(const std::string& name, const fixtures::MapKeySet& keys) const {
        fixtures::CommitMapFolder(m_map, m_keys, keys, [&](const std::string& staging) {
            fixtures::WriteMapFolder(Street(name), staging, keys);
        });
    }
    void CommitFirst() const { Commit("First Street", fixtures::kMapTestKeys); }
    void CommitSecond() const { Commit("Second Street", OtherKeys()); }

    // The first map and its key file, and nothing else, as before each run.
    void StartWithTheFirstMap() const {
        fs::remove_all(m_dir.File(""));
        fs::create_directory(m_dir.File(""));
        CommitFirst();
    }

    std::vector<std::string> Entries() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(m_dir.File(""))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fixtures::ScratchDir m_dir;
    const std::string m_map;
    const std::string m_keys;
};

TEST_F(MapFolderCommit, AStopAtAnyStepLeavesAMapAndTheNextRunPairsItWithItsKeyFile) {
    StartWithTheFirstMap();
    const Files first = Content(m_map);
    const std::string firstKeys = fixtures::ScratchDir::Read(m_keys);
    const long long steps = fixtures::FileStepsOf([&] { CommitSecond(); });
    const Files second = Content(m_map);
    const std::string secondKeys = fixtures::ScratchDir::Read(m_keys);
    ASSERT_NE(first, second);
    ASSERT_NE(firstKeys, secondKeys);
    ASSERT_GT(steps, 20);  // the map's files, the note, the key file, the swap, the clean-up

    int kept = 0;
    int replaced = 0;
    for (long long step = 0; step < steps; ++step) {
        SCOPED_TRACE("stopped at step " + std::to_string(step));
        StartWithTheFirstMap();
        ASSERT_TRUE(fixtures::KilledAtFileStep([&] { CommitSecond(); }, step));
        // Right after the stop: a whole map is there, and a new key file only with the new map.
        Files there = Content(m_map);
        there.erase(".pending-key-file");
        ASSERT_TRUE(there == first || there == second);
        const std::string keys = fixtures::ScratchDir::Read(m_keys);
        EXPECT_TRUE(keys == firstKeys || keys == secondKeys);
        EXPECT_FALSE(there == first && keys == secondKeys);

        // The next run puts things right before anything else.
        fixtures::RecoverMapFolder(m_map);
        const bool isFirst = Content(m_map) == first && fixtures::ScratchDir::Read(m_keys) == firstKeys;
        const bool isSecond = Content(m_map) == second && fixtures::ScratchDir::Read(m_keys) == secondKeys;
        EXPECT_TRUE(isFirst || isSecond);
        kept += isFirst;
        replaced += isSecond;
        EXPECT_EQ(Entries(), (std::vector<std::string>{"map", "map.keys"}));
    }
    EXPECT_GT(kept, 0);
    EXPECT_GT(replaced, 0);
}

// Where the file system cannot swap two folders the previous map is moved aside for a moment,
// as every run of the builder before this commit did: a run stopped then left no map at the
// folder's place, and the next run puts the previous one back.
TEST_F(MapFolderCommit, APreviousMapLeftAsideIsPutBack) {
    StartWithTheFirstMap();
    const Files first = Content(m_map);
    const pid_t ended = EndedProcess();
    const std::string aside = m_dir.File(".map.previous-" + std::to_string(ended) + "-0");
    const std::string unfinished = m_dir.File(".map.writing-" + std::to_string(ended) + "-0");
    fs::rename(m_map, aside);
    fixtures::WriteMapFolder(Street("Second Street"), unfinished, OtherKeys());
    fixtures::RecoverMapFolder(m_map);
    EXPECT_EQ(Content(m_map), first);
    EXPECT_EQ(Entries(), (std::vector<std::string>{"map", "map.keys"}));
}

// A run that still runs keeps its folder.
TEST_F(MapFolderCommit, TheFolderOfARunThatStillRunsStays) {
    StartWithTheFirstMap();
    const std::string running = m_dir.File(".map.writing-1-0");  // process 1 always runs
    fs::create_directory(running);
    CommitSecond();
    EXPECT_TRUE(fs::is_directory(running));
}

TEST_F(MapFolderCommit, AFullDiskKeepsThePreviousMapAndNamesTheFileAndTheReason) {
    StartWithTheFirstMap();
    const Files first = Content(m_map);
    const std::string firstKeys = fixtures::ScratchDir::Read(m_keys);
    std::size_t mapBytes = 0;
    for (const auto& [name, bytes] : first) {
        mapBytes += bytes.size();
    }
    const std::string noSpace = ": No space left on device";
    const struct {
        long long room;
        std::string message;  // its start, then noSpace
    } cases[] = {
        {0, "cannot write " + m_map + "/SSC."},
        {static_cast<long long>(mapBytes / 2), "cannot write " + m_map + "/SSC."},
        // The map, its note and a few bytes of the key file fit.
        {static_cast<long long>(mapBytes + m_keys.size() + 10), "cannot write " + m_keys},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.room);
        std::string message;
        try {
            const fixtures::DiskFullAfter full(c.room);
            CommitSecond();
        } catch (const std::runtime_error& e) {
            message = e.what();
        }
        EXPECT_EQ(message.rfind(c.message, 0), 0u) << message;
        EXPECT_NE(message.find(noSpace), std::string::npos) << message;
        EXPECT_EQ(message.find(".map.writing"), std::string::npos) << message;
        EXPECT_EQ(Content(m_map), first);
        EXPECT_EQ(fixtures::ScratchDir::Read(m_keys), firstKeys);
        EXPECT_EQ(Entries(), (std::vector<std::string>{"map", "map.keys"}));
    }
}

}  // namespace
