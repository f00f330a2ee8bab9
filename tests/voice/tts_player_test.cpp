// The speech player: the sentences it sends for every prompt, read as the speech service reads
// them off its socket, the message they travel in, and the road names they say.
#include "voice/tts_player.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "guidance/guidance_records.h"
#include "host/local_socket.h"
#include "host/socket_clients.h"
#include "mapengine/database/gis_object.h"
#include "tests/fixtures/host_port.h"
#include "tests/voice/voice_rig.h"

namespace {

using Sentences = std::vector<std::string>;

// Keys into the fake's road map. kUnknownRoad is left out of that map, so looking it up fails.
constexpr unsigned kRoad = 10;             // 长安街
constexpr unsigned kKeptRoad = 20;         // 二环路
constexpr unsigned kInterchangeRoad = 30;  // 四惠立交
constexpr unsigned kUnknownRoad = 99;
constexpr uint8_t kRoadLayer = 3;
constexpr unsigned kLineCategory = 1;
// No prompt's sentence may equal this text, or Sent would stop reading too early.
const char* const kEndMark = "#end";  // sent after each prompt to mark where it ends

// The result carries no terminating zero; GetLayerName appends one itself.
std::vector<unsigned short> Utf16(const std::u16string& text) {
    return {text.begin(), text.end()};
}

// UTF-16 of the basic plane to UTF-8.
std::string Utf8(const unsigned short* units) {
    std::string out;
    // Reads up to the zero unit, so the input must be terminated.
    for (; *units; ++units) {
        const unsigned u = *units;
        if (u < 0x80) {
            out += static_cast<char>(u);
        } else if (u < 0x800) {
            out += static_cast<char>(0xC0 | u >> 6);
            out += static_cast<char>(0x80 | (u & 0x3F));
        } else {
            // Three bytes hold 4, 6 and 6 bits: 左, U+5DE6, becomes E5 B7 A6.
            out += static_cast<char>(0xE0 | u >> 12);
            out += static_cast<char>(0x80 | (u >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (u & 0x3F));
        }
    }
    return out;
}

// Road lines with names (and the line layers' names) as the map would give them.
class FakeRoadNames final : public voice::IRoadNameSource {
public:
    struct Road {
        std::u16string name;
        uint8_t layer;
    };
    // An unknown road returns 0 and leaves obj untouched. For a known one the object is cleared
    // first, because the copy adds no terminator: the zeros after the name end it. The name must
    // be shorter than the object's name array.
    int GetSLineObjectByID(uint32_t road, SGisObject* obj) override {
        const auto it = roads.find(road);
        if (it == roads.end()) {
            return 0;
        }
        *obj = SGisObject{};
        std::copy(it->second.name.begin(), it->second.name.end(), obj->name);
        obj->layer = it->second.layer;
        return 1;
    }
    // The pointer returned leads into m_layerName, so it holds until the next successful call or
    // the end of this object. An unknown layer or another category gives null.
    const unsigned short* GetLayerName(unsigned int category, unsigned int layer) override {
        const auto it = layerNames.find(layer);
        if (category != kLineCategory || it == layerNames.end()) {
            return nullptr;
        }
        m_layerName = Utf16(it->second);
        m_layerName.push_back(0);
        return m_layerName.data();
    }

    std::map<uint32_t, Road> roads;
    std::map<unsigned, std::u16string> layerNames;

private:
    // Backs the pointer that GetLayerName hands out; a local vector would be gone by the time the
    // caller reads it.
    std::vector<unsigned short> m_layerName;
};

// Runs the player against a host port that plays the speech service, so sentences are checked
// after a real trip through the client sockets. The same player is linked to the rig, which
// records any clips it queues.
class TtsPlayerTest : public ::testing::Test {
protected:
    // The player takes ownership of the name source. The raw pointer is kept so that a test can
    // change roads and layer names after the player has been set up.
    TtsPlayerTest() {
        auto names = std::make_unique<FakeRoadNames>();
        roadNames = names.get();
        roadNames->roads = {{kRoad, {u"长安街", kRoadLayer}},
                            {kKeptRoad, {u"二环路", kRoadLayer}},
                            {kInterchangeRoad, {u"四惠立交", kRoadLayer}}};
        roadNames->layerNames = {{kRoadLayer, u"国道"}};
        player.SetRoadNames(std::move(names));
        player.SetVoiceFolder(fixtures::WideText(rig.VoiceFolder().c_str()));
        player.Link(rig.Links());
    }
    // Both clients connect before the host accepts them. This sits in SetUp and not in the
    // constructor because the ASSERT macros return from the function, which a constructor does not
    // allow.
    void SetUp() override {
        ASSERT_EQ(1, tts_send_client.Open(speech.dir().c_str(), speech.name().c_str()));
        ASSERT_EQ(1, tts_receive_client.Open(speech.dir().c_str(), speech.name().c_str()));
        ASSERT_TRUE(speech.AcceptClients());
    }
    // The two clients are not members of the fixture and outlive it, so they are closed here for
    // the next test to open again. The request test closes the sending one itself, so Close also
    // has to bear a second call.
    void TearDown() override {
        tts_send_client.Close();
        tts_receive_client.Close();
    }

    // The sentences say() sends, in order, as the speech service decodes them.
    Sentences Sent(const std::function<void()>& say) {
        say();
        // The mark follows the prompt through the same player and socket. A silent prompt is
        // therefore recognised by the mark arriving first, with no need to wait for a sentence
        // that never comes.
        player.PlaySound_TTS(fixtures::WideText(kEndMark));
        Sentences sentences;
        for (;;) {
            // Requests have one fixed size, so each read of that size takes exactly one sentence
            // and leaves the next one whole.
            const fixtures::Bytes message = speech.ReadFromSender(kSpeechMessageSize);
            unsigned short units[kSpeechTextUnits];
            // A short or unreadable message ends the loop. It returns a text no case expects
            // rather than an empty list, since an empty list is the right answer for a silent
            // prompt.
            if (!IpcDecodeSpeech(message.data(), static_cast<unsigned>(message.size()), units)) {
                return {"(no end mark)"};
            }
            if (Utf8(units) == kEndMark) {
                return sentences;
            }
            sentences.push_back(Utf8(units));
        }
    }

    // Members are destroyed in reverse order, so the rig must stay ahead of the player, which is
    // linked to the rig's play list and configuration.
    voicetest::VoiceRig rig;
    fixtures::HostPort speech{"tts"};
    // Not owned: the object belongs to the player and is valid as long as the player keeps it.
    FakeRoadNames* roadNames = nullptr;
    CNaviPlaySoundFile_TTS player{4};
};

// One row of the turn tables: the first four fields go into the SRtPathNavInfo handed to the
// player, and road is passed beside it. The follow-up test does not read road and leaves it 0.
struct STurn {
    uint8_t code;
    uint8_t kind;
    uint8_t exitCount;
    uint8_t stage;
    unsigned road;
    std::string sentence;  // empty: nothing is sent
};

// Turns an empty sentence into an empty list, because a list holding one empty string would mean
// that something was sent.
Sentences Expected(const std::string& sentence) {
    return sentence.empty() ? Sentences{} : Sentences{sentence};
}

// Stages 1 and 4 speak of what lies just ahead, 2 and 5 of a distance where one is said: three
// hundred metres for ordinary turns, one kilometre for the exits of codes 33 and 34. An exit
// number of 2 or more takes the place of that opening, so {33, 2, 3, 5} starts with 请从第3个立交出口 and
// moves the road name to the end.
TEST_F(TtsPlayerTest, TurnSentencesByGroupCodeKindAndExitWithTheRoadsName) {
    const STurn cases[] = {
        {1, 1, 0, 2, kRoad, "三百米后,请左转,长安街"},
        {1, 1, 0, 1, kRoad, "前方路口,请左转,长安街"},
        {1, 1, 0, 3, kRoad, ""},  // the first reminder is not said
        {1, 1, 0, 6, kRoad, ""},
        {1, 1, 0, 7, kRoad, ""},
        {1, 1, 0, 0, kRoad, ""},
        {1, 1, 0, kVoiceStageNothingDue, kRoad, ""},
        {4, 3, 0, 4, kRoad, "前方路口,请从,长安街,调头"},
        {5, 4, 0, 5, kRoad, "三百米后,请从,长安街,调头"},
        {5, 7, 0, 5, kRoad, "三百米后,请继续直行,长安街"},
        {2, 5, 0, 1, kRoad, "请靠左侧车道,从前方立交上,长安街"},
        {3, 2, 0, 1, kRoad, "请从前方立交,右转上,长安街"},
        {3, 3, 0, 2, kRoad, "三百米后,请调头,从立交上,长安街"},
        {3, 4, 0, 2, kRoad, "三百米后,请调头,从立交上,长安街"},
        {16, 6, 0, 1, kRoad, "前方路口,请靠右侧车道,进入隧道,长安街"},
        {18, 2, 0, 2, kRoad, "三百米后,请右转,行驶回转道,长安街"},
        {19, 7, 0, 2, kRoad, "三百米后,请行驶,长安街"},
        {32, 6, 0, 1, kRoad, "前方路口,请靠右侧车道离开,长安街"},
        {35, 7, 0, 1, kRoad, "前方路口,请离开高架,长安街"},
        // Roundabout exits: straight on only, numbered from the second exit.
        {36, 7, 1, 1, kRoad, "前方路口,请离开环岛,长安街"},
        {36, 7, 0, 2, kRoad, "三百米后,离开环岛,长安街"},
        {36, 7, 3, 2, kRoad, "请从第3路口,离开环岛,长安街"},
        {36, 1, 3, 1, kRoad, ""},
        // Freeway and expressway exits: "立交" follows a name that does not say it.
        {33, 2, 1, 5, kInterchangeRoad, "一公里后请从,四惠立交,右转离开高速公路"},
        {33, 2, 1, 5, kRoad, "一公里后请从,长安街立交,右转离开高速公路"},
        {33, 2, 3, 5, kRoad, "请从第3个立交出口,右转离开高速公路,长安街"},
        {33, 5, 0, 1, kInterchangeRoad, "前方,请靠左侧车道从,四惠立交,离开高速公路"},
        {33, 4, 0, 4, kInterchangeRoad, "前方,请调头,离开高速公路,四惠立交"},
        {34, 3, 0, 2, kRoad, "一公里后,请调头,离开快速路,长安街"},
        {34, 7, 0, 4, kRoad, "前方,请从,长安街立交,离开快速路"},
        {34, 1, 10, 1, kRoad, "请从第10个立交出口,左转离开快速路,长安街"},
        // Codes without sentences of their own: keeping left names the road kept on.
        {12, 5, 0, 1, kRoad, "请保持行驶在二环路"},
        {12, 6, 0, 2, kRoad, "保持右侧车道行驶"},
        {37, 7, 2, 1, kRoad, "继续行驶"},
        {0, 7, 0, 5, kRoad, "继续行驶"},
        {12, 1, 0, 1, kRoad, ""},
        {8, 9, 0, 1, kRoad, ""},  // no such turn kind
        // A road the map does not know leaves the name empty.
        {1, 2, 0, 1, kUnknownRoad, "前方路口,请右转,"},
    };
    for (const STurn& c : cases) {
        // Bits 4 and 5 are set on top of the kind, so kind 1 is passed as 0x31. The sentences come
        // out right only if the player ignores those bits.
        SRtPathNavInfo info{c.code, static_cast<uint8_t>(0x30 | c.kind), 0, c.exitCount, 0, 0, c.stage, 0};
        // kKeptRoad is passed for every row but is heard in just one, code 12 with kind 5, where
        // the driver stays on the road. The other sentences name c.road or no road.
        EXPECT_EQ(Sent([&] { player.Sound_NaviResult(&info, c.road, 0, kKeptRoad); }), Expected(c.sentence))
            << "code " << int(c.code) << " kind " << int(c.kind) << " n " << int(c.exitCount) << " stage "
            << int(c.stage);
    }
}

// The stage only decides whether a follow-up is said and adds no distance: stages 1, 2, 3, 4 and 7
// speak here, though 3 and 7 are silent in the main prompt. Stage 0, kVoiceStageNothingDue and
// kVoiceStageBehind give nothing. Exit numbers again start at 2, so {36, 7, 1} has no number.
TEST_F(TtsPlayerTest, FollowUpSentencesNameNoRoadAndIgnoreTheSwitches) {
    // With both switches at 0 the main prompt would be silent at these stages, so any sentence
    // below shows that follow-ups do not consult them.
    rig.config.option.SetByte(SWendaxCfg_Option::kLastReminder, 0);
    rig.config.option.SetByte(SWendaxCfg_Option::kSecondReminder, 0);
    const STurn cases[] = {
        {1, 1, 0, 1, 0, "然后左转"},
        {1, 5, 0, 3, 0, "然后靠左行驶"},
        {2, 7, 0, 7, 0, "然后直行,从立交上高速公路"},
        {19, 7, 0, 2, 0, "然后继续直行"},
        {32, 5, 0, 1, 0, "然后靠左侧车道,行驶"},
        {33, 1, 0, 1, 0, "然后左转,从立交离开高速公路"},
        {33, 5, 2, 1, 0, "然后从第2个立交出口,靠左车道离开高速公路"},
        {33, 7, 5, 1, 0, "然后从第5个立交出口,离开高速公路"},
        {34, 6, 4, 4, 0, "然后从第4个立交出口,靠右车道离开快速路"},
        {36, 7, 1, 1, 0, "然后,离开环岛"},
        {36, 7, 2, 1, 0, "然后,从第2个路口,离开环岛"},
        {36, 2, 2, 1, 0, ""},
        {20, 5, 0, 1, 0, "然后靠左侧车道行驶"},
        {20, 6, 0, 1, 0, "然后靠右侧车道行驶"},
        {38, 7, 0, 1, 0, "然后继续直行"},
        {20, 2, 0, 1, 0, ""},
        {1, 1, 0, 0, 0, ""},
        {1, 1, 0, kVoiceStageNothingDue, 0, ""},
        {1, 1, 0, kVoiceStageBehind, 0, ""},
    };
    for (const STurn& c : cases) {
        SRtPathNavInfo info{c.code, c.kind, 0, c.exitCount, 0, 0, c.stage, 0};
        EXPECT_EQ(Sent([&] { player.Sound_NaviResult_Follow(&info, 0); }), Expected(c.sentence))
            << "code " << int(c.code) << " kind " << int(c.kind) << " n " << int(c.exitCount) << " stage "
            << int(c.stage);
    }
}

// Stages 1 and 4 obey the last-reminder switch, 2 and 5 the second. The last-reminder switch is
// not set before the loop, so the first two rows also rely on its default being 1.
TEST_F(TtsPlayerTest, EachReminderIsSaidOnlyWhileItsSwitchHoldsOne) {
    rig.config.option.SetByte(SWendaxCfg_Option::kSecondReminder, 0);
    // Switched on deliberately: stages 3 and 6 must stay silent even so, because this player has
    // no sentence for the first reminder.
    rig.config.option.SetByte(SWendaxCfg_Option::kFirstReminder, 1);
    const struct {
        uint8_t stage;
        bool said;
    } cases[] = {{1, true}, {4, true}, {2, false}, {5, false}, {3, false}, {6, false}};
    for (const auto& c : cases) {
        SRtPathNavInfo info{1, 1, 0, 0, 0, 0, c.stage, 0};
        EXPECT_EQ(Sent([&] { player.Sound_NaviResult(&info, kRoad, 0, 0); }).empty(), !c.said)
            << int(c.stage);
    }
    // 2 is not zero, yet it silences the reminder: the switch counts as on only when it equals 1.
    rig.config.option.SetByte(SWendaxCfg_Option::kLastReminder, 2);
    SRtPathNavInfo last{1, 1, 0, 0, 0, 0, 1, 0};
    EXPECT_EQ(Sent([&] { player.Sound_NaviResult(&last, kRoad, 0, 0); }), Sentences{});
}

TEST_F(TtsPlayerTest, RoadNamesEndBeforeTheirFirstSeparatorAndFallBackToTheLayer) {
    // The separators are |, ; and an opening bracket, and the earliest in the name wins whichever
    // it is: a(b;c|d gives a. When nothing is left before it, as in |G6, the layer's name is
    // spoken instead.
    const struct {
        std::u16string name;
        std::string spoken;
    } cases[] = {
        {u"长安街|Chang'an Avenue", "长安街"},
        {u"京藏高速;G6", "京藏高速"},
        {u"学院路(北段)", "学院路"},
        {u"a(b;c|d", "a"},
        {u"", "国道"},
        {u"|G6", "国道"},
        {std::u16string(40, u'路'), std::string(31 * 3, '\0')},  // 31 units kept (filled below)
    };
    for (const auto& c : cases) {
        // Road 1 is overwritten for each row, so each lookup must read the source afresh to pass.
        roadNames->roads[1] = {c.name, kRoadLayer};
        char out[CNaviPlaySoundFile_TTS::kRoadNameBytes];
        std::string expected = c.spoken;
        // A leading zero byte marks the row whose expected text is built here: 31 times 路, 93
        // bytes. It stands for a 40-unit name cut to 31 units.
        if (expected[0] == '\0') {
            expected.clear();
            for (int i = 0; i < 31; ++i) {
                expected += "路";
            }
        }
        // On success the call returns the caller's own buffer, so the pointer lives as long as
        // that buffer.
        ASSERT_EQ(player.PlaySound_GetRoadName(1, out), out);
        EXPECT_EQ(std::string(out), expected);
    }
    // The layer's name is cut like a road's name: 40 units become 31, which is 93 bytes of UTF-8.
    roadNames->layerNames[kRoadLayer] = std::u16string(40, u'国');
    roadNames->roads[1] = {u"", kRoadLayer};
    char out[CNaviPlaySoundFile_TTS::kRoadNameBytes];
    ASSERT_NE(player.PlaySound_GetRoadName(1, out), nullptr);
    EXPECT_EQ(strlen(out), 31u * 3);

    // An unknown road returns null and must not touch the buffer, so a caller has to check the
    // result before using the text.
    strcpy(out, "unchanged");
    EXPECT_EQ(player.PlaySound_GetRoadName(kUnknownRoad, out), nullptr);
    EXPECT_STREQ(out, "unchanged");
    char small[8];  // a small buffer gets whole characters only: 长安 is 6 bytes
    // All three characters would take 9 bytes and a terminator, 10 in all; two take 7 and fit into
    // 8.
    ASSERT_NE(player.PlaySound_GetRoadName(kRoad, small, sizeof small), nullptr);
    EXPECT_STREQ(small, "长安");
}

TEST_F(TtsPlayerTest, ArrivalNoticesAndWarningsSayTheirSentences) {
    // Longer than the hint accepts, to show the cut. The zero is added by hand because the player
    // gets a bare pointer.
    std::vector<unsigned short> longName(100, u'站');
    longName.push_back(0);
    fixtures::WideText service(Utf16(u"服务区"));
    // The arguments of the arrival calls are stop kind, side, stage and distance. Stage picks the
    // wording: 150 and 200 metres both give 两百米后 at stage 2, and stage 3 drops the side. Kind 0 is
    // the destination, while 1 and 5 both give the waypoint sentence.
    const struct {
        const char* what;
        std::function<void()> say;
        Sentences sentences;
    } cases[] = {
        {"destination near, right",
         [&] { player.Sound_VoiceEnd_NextTurnDist(0, 2, 2, 200); },
         {"两百米后到达目的地位于右侧"}},
        {"destination reached", [&] { player.Sound_VoiceEnd_NextTurnDist(0, 0, 3, 0); }, {"到达目的地"}},
        {"waypoint near, left",
         [&] { player.Sound_VoiceEnd_NextTurnDist(1, 1, 2, 150); },
         {"两百米后到达经过地位于左侧"}},
        {"waypoint reached", [&] { player.Sound_VoiceEnd_NextTurnDist(5, 3, 3, 0); }, {"到达经过地"}},
        {"arrival far", [&] { player.Sound_VoiceEnd_NextTurnDist(0, 2, 1, 800); }, {}},
        {"arrival stage 4", [&] { player.Sound_VoiceEnd_NextTurnDist(0, 2, 4, 0); }, {}},
        {"start", [&] { player.Sound_PostionDevice(PLAYSOUND_VOICENAVI_START); }, {"导航开始"}},
        {"searching", [&] { player.Sound_PostionDevice(PLAYSOUND_SATELLITE_SEARCH); }, {"卫星定位中"}},
        {"fixed", [&] { player.Sound_PostionDevice(PLAYSOUND_POSITION_FIXED); }, {"卫星定位完成"}},
        {"planned", [&] { player.Sound_PostionDevice(PLAYSOUND_ROUTE_PLANNED); }, {"路径规划完毕"}},
        {"other status", [&] { player.Sound_PostionDevice(static_cast<_EPlaySoundDeviceStatus>(4)); }, {}},
        {"speedy", [&] { player.PlaySound_Speedy(); }, {"您已超速，请小心驾驶"}},
        {"camera 0", [&] { player.PlaySound_SpeedCamera(0); }, {"前方车道有电子警察"}},
        {"camera 4", [&] { player.PlaySound_SpeedCamera(4); }, {"前方车道有电子警察"}},
        {"camera 5", [&] { player.PlaySound_SpeedCamera(5); }, {}},
        {"favourite", [&] { player.PlaySound_MyPOI(service); }, {"接近我的收藏"}},
        {"rest area", [&] { player.PlaySound_RampHint(0, service); }, {"两公里后服务区"}},
        {"toll", [&] { player.PlaySound_RampHint(8, service); }, {"两公里后服务区"}},
        {"no name", [&] { player.PlaySound_RampHint(9, nullptr); }, {"两公里后"}},
        {"long name",
         [&] { player.PlaySound_RampHint(1, longName.data()); },
         {"两公里后" +
          [] {
              std::string rest;
              // 59 of the 100 characters are kept after the opening phrase.
              for (int i = 0; i < 59; ++i) {
                  rest += "站";
              }
              return rest;
          }()}},
        {"far turn",
         [&] {
             // Far turns, like rerouting in the next row, are calls this player accepts without
             // sending a sentence.
             SRtPathNav nav{1, 1, 0, 0};
             player.Sound_NaviResult_NextTurnDist(&nav, kRoad, 900, 0);
         },
         {}},
        {"rerouting", [&] { player.PlaySound_Rerouting(service); }, {}},
    };
    // The lambdas run only here, inside Sent, so the locals they capture by reference must still
    // be alive at this point.
    for (const auto& c : cases) {
        EXPECT_EQ(Sent(c.say), c.sentences) << c.what;
    }
}

TEST_F(TtsPlayerTest, TheThreeShortSoundsAreClipsOfTheVoiceFolder) {
    // Runs the call through Sent, so it is true when nothing but the end mark reached the socket.
    const auto noSentence = [&](const std::function<void()>& say) { return Sent(say).empty(); };
    // The two helpers are nested to watch both outputs during one call: the play list must get the
    // clip and the speech service must get no sentence. The other two sounds are checked for their
    // clip alone.
    EXPECT_EQ(rig.Spoken([&] { EXPECT_TRUE(noSentence([&] { player.PlaySound_Startup(); })); }),
              std::vector<std::string>{"StartUP"});
    EXPECT_EQ(rig.Spoken([&] { player.PlaySound_SpeedCamera_Beep(); }),
              std::vector<std::string>{"SpeedCamera"});
    EXPECT_EQ(rig.Spoken([&] { player.PlaySound_OverSpeed(); }), std::vector<std::string>{"OVERSPEED"});
}

// The layout is an 8-byte header, then 256 units of 2 bytes: 8 + 512 = 520. The word at offset 0
// is the whole size and the word at 4 the bytes of text without the terminator, here 2 units, so
// 4.
TEST_F(TtsPlayerTest, TheRequestIs520BytesWithTheSentenceInLittleEndianUnits) {
    fixtures::WideText text(Utf16(u"左A"));
    EXPECT_EQ(player.PlaySound_TTS(text), static_cast<int>(kSpeechMessageSize));
    const fixtures::Bytes message = speech.ReadFromSender(kSpeechMessageSize);
    ASSERT_EQ(message.size(), 520u);
    EXPECT_EQ(fixtures::WordAt(message, 0), 520);
    EXPECT_EQ(fixtures::WordAt(message, 4), 4);
    // Six bytes cover the two units and the zero unit that ends them.
    const fixtures::Bytes units(message.begin() + 8, message.begin() + 14);
    EXPECT_EQ(units, (fixtures::Bytes{0xE6, 0x5D, 'A', 0, 0, 0}));  // 左 is U+5DE6

    // 300 units do not fit into 256 with a terminator, so the last 45 are dropped.
    std::vector<unsigned short> tooLong(300, u'x');
    tooLong.push_back(0);
    player.PlaySound_TTS(tooLong.data());
    const fixtures::Bytes cut = speech.ReadFromSender(kSpeechMessageSize);
    ASSERT_EQ(cut.size(), 520u);
    // Byte 516 is the low half of the last unit kept; the terminator fills bytes 518 and 519.
    EXPECT_EQ(cut[8 + 2 * 254], 'x');
    EXPECT_EQ(cut[8 + 2 * 255], 0);  // 255 units, then the terminator
    EXPECT_EQ(cut[8 + 2 * 255 + 1], 0);

    // Empty and null texts both return 0, which sets them apart from the full message size on
    // success and the negative value on a failed send.
    EXPECT_EQ(player.PlaySound_TTS(fixtures::WideText("")), 0);
    EXPECT_EQ(player.PlaySound_TTS(nullptr), 0);
    tts_send_client.Close();  // the service went away: the sentence is lost, nothing breaks
    EXPECT_LT(player.PlaySound_TTS(text), 0);
}

}  // namespace
