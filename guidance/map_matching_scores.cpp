// Scoring the candidate roads of a fix: by distance from the fix, by road class and by how well
// a direction of travel agrees with the heading.
#include "guidance/map_matching.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

struct SScoreStep {
    float upTo;  // inclusive
    int score;
};

// Rows are scanned from the top and the first that fits wins, so upTo must keep rising. A distance
// of 150 passes the 140 row and takes 8 from the 160 row.
constexpr SScoreStep kDistanceScores[] = {
    {30, 20},  {40, 19},  {50, 18},  {60, 17},  {70, 16},   {80, 15},   {90, 14},   {100, 13},
    {110, 12}, {120, 11}, {130, 10}, {140, 9},  {160, 8},   {180, 7},   {200, 6},   {250, 5},
    {300, 4},  {400, 3},  {500, 2},  {600, -5}, {700, -15}, {800, -30}, {900, -50}, {1000, -100},
};
constexpr int kBeyondDistanceScore = -999;

// Road class only counts for roads nearer than this.
constexpr float kClassScoreDistance = 300;
constexpr int kClassScores[] = {7, 6, 3, 4, 4, 3, 3, 2};  // line layers 0 to 7

struct SAngleStep {
    int below;
    int score;
};

// Here the limit is exclusive, unlike upTo: an angle of 11 scores 9, not 10. Past 60 degrees the
// score falls at once from 1 to -10, so a badly turned road loses points instead of merely gaining
// none.
constexpr SAngleStep kAngleScores[] = {
    {11, 10}, {21, 9}, {26, 8}, {31, 7},   {36, 6},   {41, 5},    {46, 4},
    {51, 3},  {56, 2}, {61, 1}, {76, -10}, {91, -20}, {126, -30},
};
constexpr int kBeyondAngleScore = -40;

}  // namespace

// Takes the shorter way round the circle: 350 and 10 differ by 340, which gives 20. Both headings
// must lie within one turn, since larger differences are not reduced.
int CStickyPathRank::angled(int a, int b) {
    const int difference = std::abs(a - b);
    return difference > 180 ? 360 - difference : difference;
}

int CStickyPathRank::GetRankScore_AwayDist(float distance) {
    for (const SScoreStep& step : kDistanceScores) {
        if (distance <= step.upTo) {
            return step.score;
        }
    }
    return kBeyondDistanceScore;
}

int CStickyPathRank::GetRankScore_Class(unsigned int layer, float distance) {
    // The layer test also keeps the index inside the table.
    if (distance >= kClassScoreDistance || layer >= std::size(kClassScores)) {
        return 0;
    }
    return kClassScores[layer];
}

int CStickyPathRank::GetRankScore_Angle(int angle) {
    for (const SAngleStep& step : kAngleScores) {
        if (angle < step.below) {
            return step.score;
        }
    }
    return kBeyondAngleScore;
}

// Adds to the score already in the record, so a second call for the same evaluation would count
// everything twice. Without a heading the direction stays as it was.
void CStickyPathRank::StickyPathRank(SStickyPathInfo* info, int32_t heading) {
    info->score += GetRankScore_AwayDist(info->distance);
    if (info->object) {
        info->score += GetRankScore_Class(info->object->layer, info->distance);
    }
    if (heading == kNoHeading) {
        return;
    }
    if (info->directionCount == 2) {
        const int a = angled(info->nodes[0].heading, heading);
        const int b = angled(info->nodes[1].heading, heading);
        // The nearer direction wins and a tie goes to B. With node headings 10 and 190 and a
        // heading of 20, the angles are 10 and 170, so A is chosen and 10 points are added.
        info->direction = a >= b ? SStickyPathInfo::kDirectionB : SStickyPathInfo::kDirectionA;
        info->score += std::max(GetRankScore_Angle(a), GetRankScore_Angle(b));
    } else if (info->directionCount == 1) {
        info->direction = SStickyPathInfo::kDirectionA;
        info->score += GetRankScore_Angle(angled(info->nodes[0].heading, heading));
    }
}

void CStickyPathRank::Rank(int32_t heading) {
    for (int i = 0; i < m_candidateCount; ++i) {
        StickyPathRank(&m_candidates[i], heading);
    }
    // Stable, so candidates with equal scores keep the order in which they were evaluated.
    std::stable_sort(m_candidates, m_candidates + m_candidateCount,
                     [](const SStickyPathInfo& a, const SStickyPathInfo& b) { return a.score > b.score; });
}
