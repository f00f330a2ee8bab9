#include "mapbuilder/map_builder_rtree.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <stdexcept>

#include "mapbuilder/map_builder_bytes.h"

namespace fixtures {
namespace map_build {
namespace {

constexpr uint32_t kFileTag = 0xAABBCCDD;
constexpr uint32_t kLayerTag = 0xAFABAA00;
constexpr uint32_t kMaxLevels = 9;
constexpr std::size_t kLevelSlots = 10;

Box Union(const Box& a, const Box& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
            std::max(a.bottom, b.bottom)};
}

int64_t CentreX(const Box& b) {
    return int64_t{b.left} + b.right;
}
int64_t CentreY(const Box& b) {
    return int64_t{b.top} + b.bottom;
}

// One tree level: the tree's nodes of that level and the children of its last (partial) node.
struct Level {
    std::vector<Box> boxes;
    uint32_t partialChildren = 0;
};

Level GroupIntoNodes(const std::vector<Box>& children) {
    Level level;
    for (std::size_t first = 0; first < children.size(); first += kTreeFanOut) {
        const std::size_t end = std::min(children.size(), first + kTreeFanOut);
        Box box = children[first];
        for (std::size_t i = first + 1; i < end; ++i) {
            box = Union(box, children[i]);
        }
        level.boxes.push_back(box);
        level.partialChildren = static_cast<uint32_t>(end - first);
    }
    return level;
}

// Levels root first. An empty layer is one empty root, so every layer has a valid tree.
std::vector<Level> BuildLevels(const std::vector<Box>& elements) {
    std::vector<Level> levels;
    if (elements.empty()) {
        levels.push_back(Level{{Box{}}, 0});
        return levels;
    }
    const std::vector<Box>* children = &elements;
    do {
        levels.push_back(GroupIntoNodes(*children));
        children = &levels.back().boxes;
    } while (children->size() > 1);
    if (levels.size() > kMaxLevels) {
        throw std::invalid_argument("layer too large for a tree of nine levels");
    }
    std::reverse(levels.begin(), levels.end());
    return levels;
}

void WriteLayerBlock(ByteWriter& out, const std::vector<Box>& elements, uint32_t position) {
    const std::vector<Level> levels = BuildLevels(elements);
    uint32_t counts[kLevelSlots] = {};
    uint32_t rems[kLevelSlots] = {};
    uint32_t partials[kLevelSlots] = {};
    uint32_t nodes = 0;
    for (std::size_t l = 0; l < levels.size(); ++l) {
        counts[l] = static_cast<uint32_t>(levels[l].boxes.size());
        rems[l] = levels[l].partialChildren;
        nodes += counts[l];
        partials[l] = nodes - 1;
    }
    counts[levels.size()] = static_cast<uint32_t>(elements.size());

    out.U32(kLayerTag + position);
    out.U32(static_cast<uint32_t>(levels.size()));
    out.U32(nodes);
    for (const uint32_t* field : {counts, rems, partials}) {
        for (std::size_t i = 0; i < kLevelSlots; ++i) {
            out.U32(field[i]);
        }
    }
    for (const Level& level : levels) {
        for (const Box& b : level.boxes) {
            out.I32(b.left);
            out.I32(b.top);
            out.I32(b.right);
            out.I32(b.bottom);
        }
    }
}

}  // namespace

Box BoxOfPoint(const tagPOINT& point) {
    return {point.x, point.y, point.x, point.y};
}

Box BoxOfPoints(const std::vector<tagPOINT>& points) {
    if (points.empty()) {
        return Box{};
    }
    Box box = BoxOfPoint(points[0]);
    for (const tagPOINT& p : points) {
        box = Union(box, BoxOfPoint(p));
    }
    return box;
}

std::vector<std::size_t> LeafOrder(const std::vector<Box>& boxes) {
    std::vector<std::size_t> order(boxes.size());
    std::iota(order.begin(), order.end(), std::size_t{0});
    const std::size_t leaves = (boxes.size() + kTreeFanOut - 1) / kTreeFanOut;
    const auto slabs = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(leaves))));
    const std::size_t slabSize = std::max<std::size_t>(1, slabs) * kTreeFanOut;

    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return CentreX(boxes[a]) < CentreX(boxes[b]); });
    for (std::size_t first = 0; first < order.size(); first += slabSize) {
        const auto begin = order.begin() + static_cast<std::ptrdiff_t>(first);
        const auto end =
            order.begin() + static_cast<std::ptrdiff_t>(std::min(order.size(), first + slabSize));
        std::stable_sort(begin, end,
                         [&](std::size_t a, std::size_t b) { return CentreY(boxes[a]) < CentreY(boxes[b]); });
    }
    return order;
}

std::string SpatialIndexFile(const std::vector<std::vector<Box>>& layers) {
    std::string file;
    ByteWriter out(file);
    out.U32(kFileTag);
    out.U32(static_cast<uint32_t>(layers.size()));
    out.Zeros(24);
    for (std::size_t j = 0; j < layers.size(); ++j) {
        WriteLayerBlock(out, layers[j], static_cast<uint32_t>(j));
    }
    return file;
}

}  // namespace map_build
}  // namespace fixtures
