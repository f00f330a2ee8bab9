#include "mapengine/routing/route_node_cache.h"

#include <algorithm>
#include <memory>
#include <new>

#include "mapengine/routing/route_link.h"

namespace {

// A node's run: the node, then its links (the node's size keeps the links aligned).
static_assert(sizeof(SRouteNode) % alignof(SNodeLink) == 0, "links follow their node aligned");
static_assert(sizeof(SNodeLink) % alignof(SRouteNode) == 0, "a node follows its predecessor's links aligned");

std::size_t RunBytes(std::size_t nodes, std::size_t links) {
    return nodes * sizeof(SRouteNode) + links * sizeof(SNodeLink);
}

}  // namespace

CRouteNodeCache::CRouteNodeCache(std::size_t budget) : m_budget(budget) {}
CRouteNodeCache::~CRouteNodeCache() = default;

bool CRouteNodeCache::Prepare(CNodePath& nodes) {
    const uint32_t count = static_cast<uint32_t>(std::max(0, nodes.GetNodeCount()));
    m_lostPage = false;
    m_pagesDecoded = 0;
    if (m_pages && m_path == &nodes && count == m_count) {
        if (m_pageBytes > m_budget) {
            DropPages();
        }
        return true;
    }
    Clear();
    const uint32_t pages = (count + kPageNodes - 1) / kPageNodes;
    m_pages.reset(new (std::nothrow) std::unique_ptr<Page>[pages]);
    if (!m_pages) {
        return false;
    }
    m_path = &nodes;
    m_count = count;
    return true;
}

void CRouteNodeCache::Clear() {
    m_pages.reset();
    m_path = nullptr;
    m_count = 0;
    m_pageBytes = 0;
    m_lostPage = false;
    m_extentKnown = m_hasExtent = false;
    m_extent = {};
}

void CRouteNodeCache::DropPages() {
    const uint32_t pages = (m_count + kPageNodes - 1) / kPageNodes;
    for (uint32_t i = 0; i < pages; ++i) {
        m_pages[i].reset();
    }
    m_pageBytes = 0;
}

// Reads the page's readable nodes and their links into the scratch arrays, then lays them out in
// the page's run of exactly their size, each node followed by its links.
const CRouteNodeCache::Page* CRouteNodeCache::Decode(uint32_t pageIndex) {
    const uint32_t first = pageIndex * kPageNodes;
    const uint32_t last = std::min(m_count, first + kPageNodes);
    std::unique_ptr<Page> page(new (std::nothrow) Page);
    try {
        m_scratchNodes.clear();
        m_scratchLinks.clear();
        SNodeFRT read;
        for (uint32_t id = first; page && id < last; ++id) {
            if (m_path->GetSNodeInfo_BySNodeID(id, &read) == 1) {
                m_scratchNodes.push_back({nullptr, id, read.xWord, read.yWord, read.linkCount});
                m_scratchLinks.insert(m_scratchLinks.end(), read.links, read.links + read.linkCount);
                NoteLinkFacts(m_scratchNodes.back(), read.links);
            }
        }
    } catch (const std::bad_alloc&) {
        page.reset();
    }
    const std::size_t bytes = RunBytes(m_scratchNodes.size(), m_scratchLinks.size());
    if (page && bytes > 0) {
        page->run.reset(new (std::nothrow) unsigned char[bytes]);
    }
    if (!page || (bytes > 0 && !page->run)) {
        m_lostPage = true;
        return nullptr;
    }
    LayOut(*page, first);
    m_pageBytes += sizeof(Page) + bytes;
    ++m_pagesDecoded;
    m_pages[pageIndex] = std::move(page);
    return m_pages[pageIndex].get();
}

void CRouteNodeCache::LayOut(Page& page, uint32_t first) const {
    unsigned char* at = page.run.get();
    const SNodeLink* links = m_scratchLinks.data();
    for (const SRouteNode& read : m_scratchNodes) {
        SRouteNode* node = new (at) SRouteNode(read);
        SNodeLink* ownLinks = reinterpret_cast<SNodeLink*>(at + sizeof(SRouteNode));
        std::uninitialized_copy(links, links + read.linkCount, ownLinks);
        node->links = read.linkCount > 0 ? ownLinks : nullptr;
        page.nodes[read.id - first] = node;
        links += read.linkCount;
        at += RunBytes(1, read.linkCount);
    }
}

void CRouteNodeCache::NoteLinkFacts(SRouteNode& node, const SNodeLink* links) const {
    bool uniform = true;
    bool shortcuts = false;
    unsigned int topLevel = 0;
    for (unsigned int i = 0; i < node.linkCount; ++i) {
        uniform = uniform && route_link::IsWellFormed(links[i], m_count) &&
                  route_link::Province(links[i]) == route_link::Province(links[0]);
        shortcuts = shortcuts || route_link::HasShortcut(links[i]);
        topLevel = std::max(topLevel, route_link::Level(links[i]));
    }
    node.linkProvince =
        uniform && node.linkCount > 0 ? static_cast<uint8_t>(route_link::Province(links[0])) : 0;
    node.topLinkLevel = uniform ? static_cast<uint8_t>(topLevel) : 0;
    node.linkFacts = static_cast<uint8_t>((uniform ? SRouteNode::kUniformLinks : 0) |
                                          (shortcuts ? SRouteNode::kShortcuts : 0));
}

bool CRouteNodeCache::IsConnection(uint32_t a, uint32_t b) {
    const SRouteNode* node = Find(a);
    for (unsigned int i = 0; node && i < node->linkCount; ++i) {
        if (route_link::Target(node->links[i]) == b && !route_link::IsRestricted(node->links[i])) {
            return true;
        }
    }
    return false;
}

const tagRECT* CRouteNodeCache::Extent() {
    if (!m_extentKnown && m_path && m_count <= kExtentPassNodes) {
        SNodeFRT read;
        bool anyRead = false;
        for (uint32_t id = 0; id < m_count; ++id) {
            if (m_path->GetSNodeInfo_BySNodeID(id, &read) != 1) {
                continue;
            }
            const tagPOINT at = route_link::NodePosition(read);
            m_extent = anyRead ? tagRECT{std::min(m_extent.left, at.x), std::min(m_extent.top, at.y),
                                         std::max(m_extent.right, at.x), std::max(m_extent.bottom, at.y)}
                               : tagRECT{at.x, at.y, at.x, at.y};
            anyRead = true;
        }
        m_hasExtent = true;
    }
    m_extentKnown = true;
    return m_hasExtent ? &m_extent : nullptr;
}
