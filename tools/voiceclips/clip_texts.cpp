/*
 * Turns a clip's name into the words to be spoken in the chosen voice. ClipText looks at the
 * prefix first: "D_" names are distances built from their number, and "T_" names are tried as
 * ordinals before the fixed wordings in kClipWords are searched. The helpers return an empty
 * string for a name they cannot read, and ClipText passes on the same sign when nothing fits;
 * SpokenText in main.cpp treats that as an error.
 */
#include "tools/voiceclips/clip_texts.h"

#include <cstdlib>

namespace voiceclips_tool {

namespace {

// One fixed wording. The name is matched exactly, upper and lower case included, and each row
// fills both languages, since ClipText builds a string from either pointer without a null check.
struct SClipWords {
    const char* name;
    const char* mandarin;
    const char* english;
};

// The Chinese texts keep clear of characters whose first listed reading is not the one meant here
// (地 reads "de", 的 "de", 系 "xi"), as every character is read by its first reading.
constexpr SClipWords kClipWords[] = {
    // Leads and joining words.
    {"A_AHEAD", "前方", "ahead"},
    {"A_FIXFOR", "请准备", "get ready to"},
    {"A_FOR", "行驶", "in"},
    {"A_PLEASE", "请", "please"},
    {"A_PLEASE2", "请您", "please"},
    {"A_AFTER", "后", "after that"},
    {"A_ABOUT", "大约", "about"},
    {"A_THEEND1", "到达终点", "you have reached the end of the route"},
    {"A_THEEND2", "本次导航结束", "the route guidance ends here"},
    {"A_BRIDGEIN", "上桥", "onto the bridge"},
    {"A_BRIDGEOUT", "下桥", "off the bridge"},
    {"A_TUNNELOUT", "出隧道", "out of the tunnel"},
    {"A_THEN", "然后", "then"},
    {"A_AT", "在", "at"},
    {"A_AND", "和", "and"},
    // Turn and lane words.
    {"T_LTURN", "左转", "turn left"},
    {"T_RTURN", "右转", "turn right"},
    {"T_LUTURN", "向左后方转弯", "turn sharp left"},
    {"T_RUTURN", "向右后方转弯", "turn sharp right"},
    {"T_LUSHER", "向左前方行驶", "bear left"},
    {"T_RUSHER", "向右前方行驶", "bear right"},
    {"T_FORWARD", "直行", "go straight on"},
    {"T_IN", "进入", "enter"},
    {"T_OUT", "驶出", "leave"},
    {"T_KEEP", "沿当前道路行驶", "keep to the road"},
    {"T_GO", "走", "take"},
    {"T_RLAND", "靠右行驶", "keep right"},
    {"T_LLAND", "靠左行驶", "keep left"},
    {"T_IN2", "驶入", "drive onto"},
    {"T_OUT2", "离开", "exit"},
    {"T_UTURN", "掉头", "make a U-turn"},
    // Road situations.
    {"S_INTERSECTION", "路口", "the intersection"},
    {"S_EXIT2", "环岛出口", "the roundabout exit"},
    {"S_EXIT1", "出口", "the exit"},
    {"S_RAMP", "匝道", "the ramp"},
    {"S_MOTORWAY", "高速公路", "the motorway"},
    {"S_EXPRESSWAY", "快速路", "the expressway"},
    {"S_BRIDGE", "桥", "the bridge"},
    {"S_UNDERWAY", "下穿通道", "the underpass"},
    {"S_TUNNEL", "隧道", "the tunnel"},
    {"S_OVERHEAD", "高架桥", "the flyover"},
    {"S_ROAD", "道路", "the road"},
    {"S_MAJOR", "主路", "the main road"},
    {"S_MINOR", "辅路", "the side road"},
    {"S_UTRN", "掉头车道", "the U-turn lane"},
    {"S_SERVICE", "服务区", "the service area"},
    {"S_REST", "休息区", "the rest area"},
    {"S_PARKING", "停车场", "the car park"},
    {"S_SYSRAMP", "立交匝道", "the interchange ramp"},
    {"S_TOLL", "收费站", "the toll station"},
    {"S_TOLLWAY", "收费公路", "the toll road"},
    {"S_RING", "环岛", "the roundabout"},
    {"S_UNDERBRG", "桥下", "under the bridge"},
    {"S_WARNING", "请注意", "attention"},
    {"S_ENTRANCE", "入口", "the entrance"},
    // Notices.
    {"O_SPEEDCAMERA", "前方有测速摄像头", "speed camera ahead"},
    {"O_SPEEDCAMERA_FIX", "前方有固定测速", "fixed speed camera ahead"},
    {"O_SPEEDCAMERA_MO", "前方有流动测速", "mobile speed camera ahead"},
    {"O_LAND_SOUTH_DOWN", "向南行驶", "heading south"},
    {"O_LAND_NORTH_UP", "向北行驶", "heading north"},
    {"O_LAND_WEST", "向西行驶", "heading west"},
    {"O_LAND_EAST", "向东行驶", "heading east"},
    {"O_APPROACH_MYPOI", "即将到达您的收藏点", "you are close to one of your places"},
    {"O_VOICENAVI_START", "开始导航", "route guidance starts"},
    {"O_VOICENAVI_END", "导航结束", "route guidance ends"},
    {"O_APPROACH_TARGET", "即将到达终点", "you are close to your destination"},
    {"O_APPROACH_STOP", "即将到达途经点", "you are close to your stop"},
    {"O_L_SIDE", "在道路左侧", "on the left"},
    {"O_R_SIDE", "在道路右侧", "on the right"},
    {"O_GPS_POS", "正在定位", "finding your position"},
    {"O_GPS_OK", "定位成功", "position found"},
    {"O_GPS_LOST", "GPS信号丢失", "GPS signal lost"},
    {"O_POWER_OUT", "电量不足", "the battery is low"},
    {"O_SAT_POS", "正在搜索卫星", "searching for satellites"},
    {"O_SAT_OK", "卫星已连接", "satellites found"},
    {"O_SPEEDY", "您已超速", "you are over the speed limit"},
    {"O_TARGET", "终点", "the destination"},
    {"O_STOP", "途经点", "the stop"},
    // Directions and traffic.
    {"M_NEARBY", "附近", "nearby"},
    {"M_NORTH", "北", "north"},
    {"M_CENTER", "中", "centre"},
    {"M_SOUTH", "南", "south"},
    {"M_EAST", "东", "east"},
    {"M_TRAFFIC1", "道路畅通", "the traffic is flowing"},
    {"M_TRAFFIC2", "车辆缓行", "the traffic is slow"},
    {"M_TRAFFIC3", "道路拥堵", "the road is congested"},
    {"M_TRAFFIC4", "严重拥堵", "the road is badly congested"},
    {"M_TRAFFIC5", "道路施工", "road works"},
    {"M_TRAFFIC6", "前方有事故", "accident ahead"},
    {"M_TRAFFIC7", "交通管制", "traffic control"},
    // Greetings and the sounds the voice players queue themselves.
    {"W_WELCOME1", "欢迎使用导航", "welcome"},
    {"W_WELCOME2", "祝您一路平安", "have a safe journey"},
    {"W_WELCOME3", "请扣好安全带", "please fasten your seat belt"},
    {"StartUP", "导航已启动", "navigation is ready"},
    {"SpeedCamera", "测速拍照", "speed check"},
    {"OVERSPEED", "您已超速", "you are speeding"},
};

// Indexed by number - 1, so the upper limit in OrdinalText has to match the length of this list.
const char* const kEnglishOrdinals[] = {"first", "second",  "third",  "fourth", "fifth",
                                        "sixth", "seventh", "eighth", "ninth",  "tenth"};

// The number digits of text stand for; 0 when text is not a short run of digits.
unsigned int NumberOf(const std::string& text) {
    // At most 4 digits pass, so the largest result is 9999 and the conversion cannot overflow.
    // Testing each character also keeps out signs and spaces, which strtoul would accept. A
    // written "0" gives 0 too, so callers cannot tell it from a bad number and refuse both.
    if (text.empty() || text.size() > 4 || text.find_first_not_of("0123456789") != std::string::npos) {
        return 0;
    }
    return static_cast<unsigned int>(std::strtoul(text.c_str(), nullptr, 10));
}

// "D_300" (metres) and "D_5K" (kilometres).
std::string DistanceText(const std::string& amount, Voice voice) {
    // Only a capital K at the end means kilometres. "5K" gives the digits "5" and the unit
    // kilometre; "300" is used whole and counted in metres. A lone "K" leaves no digits, so
    // NumberOf gives 0 and the text comes out empty.
    const bool kilometres = !amount.empty() && amount.back() == 'K';
    const std::string digits = kilometres ? amount.substr(0, amount.size() - 1) : amount;
    const unsigned int number = NumberOf(digits);
    if (number == 0) {
        return std::string();
    }
    if (voice == Voice::kMandarin) {
        // The digits go into the text as the name writes them; number serves only for the check
        // above and the plural below.
        return digits + (kilometres ? "公里" : "米");
    }
    const char* unit = kilometres ? " kilometre" : " metre";
    // "D_1K" becomes "1 kilometre" and "D_5K" becomes "5 kilometres".
    return digits + unit + (number == 1 ? "" : "s");
}

// "T_3_TH": the third.
std::string OrdinalText(const std::string& rest, Voice voice) {
    // For "T_3_TH" rest is "3_TH": the underscore is at 1, the number is 3 and the suffix is "TH".
    // For "T_LTURN" there is no underscore, so substr takes all of "LTURN", NumberOf gives 0 and
    // the result is empty.
    const size_t underscore = rest.find('_');
    const unsigned int number = NumberOf(rest.substr(0, underscore));
    const std::string suffix = underscore == std::string::npos ? "" : rest.substr(underscore + 1);
    // The suffix must be one of the four but need not suit the number: "3_TH" and "3_RD" both mean
    // the third. A name without a suffix, such as "T_3", is no ordinal. The limit of 10 keeps the
    // index into kEnglishOrdinals in range and holds for Mandarin as well.
    if (number == 0 || number > 10 ||
        (suffix != "ST" && suffix != "ND" && suffix != "RD" && suffix != "TH")) {
        return std::string();
    }
    // For 3 this gives "第3个" or, from index 2, "third".
    return voice == Voice::kMandarin ? "第" + std::to_string(number) + "个" : kEnglishOrdinals[number - 1];
}

}  // namespace

std::string ClipText(const std::string& name, Voice voice) {
    // compare shortens the range for a name of fewer than 2 characters, so short and empty names
    // are simply unequal. A "D_" name is settled here: if its distance cannot be read the result
    // is empty, and a row for it in kClipWords would not be reached.
    if (name.compare(0, 2, "D_") == 0) {
        return DistanceText(name.substr(2), voice);
    }
    // Turn words such as "T_LTURN" share the "T_" prefix with the ordinals, so an empty result
    // here means "look in the table", not "no text".
    const std::string ordinal = name.compare(0, 2, "T_") == 0 ? OrdinalText(name.substr(2), voice) : "";
    if (!ordinal.empty()) {
        return ordinal;
    }
    // The rows are tried in order and the first match wins, so a second row with the same name
    // would have no effect.
    for (const SClipWords& words : kClipWords) {
        if (name == words.name) {
            return voice == Voice::kMandarin ? words.mandarin : words.english;
        }
    }
    return std::string();
}

}  // namespace voiceclips_tool
