#include "mapengine/routing/route_node_cache.h"

#include <algorithm>
#include <new>

#include "mapengine/routing/route_link.h"

struct CRouteNodeCache::Page {
    SRouteNode nodes[kPageNodes];
    std::unique_ptr<SNodeLink[]> links;  // every link of the page's nodes, node after node
};

CRouteNodeCache::CRouteNodeCache(std::size_t budget) : m_budget(budget) {}
CRouteNodeCache::~CRouteNodeCache() = default;

const SRouteNode& CRouteNodeCache::NodeOf(const Page& page, uint32_t slot) {
    return page.nodes[slot];
}

bool CRouteNodeCache::Prepare(CNodePath& nodes) {
    const uint32_t count = static_cast<uint32_t>(std::max(0, nodes.GetNodeCount()));
    m_lostPage = false;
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

// Reads the page's nodes into the page, their links first into the scratch array and then into
// the page's own array of exactly their number.
const CRouteNodeCache::Page* CRouteNodeCache::Decode(uint32_t pageIndex) {
    const uint32_t first = pageIndex * kPageNodes;
    const uint32_t last = std::min(m_count, first + kPageNodes);
    std::unique_ptr<Page> page(new (std::nothrow) Page);
    std::unique_ptr<SNodeLink[]> links;
    try {
        m_scratch.clear();
        SNodeFRT read;
        for (uint32_t id = first; page && id < last; ++id) {
            if (m_path->GetSNodeInfo_BySNodeID(id, &read) == 1) {
                page->nodes[id - first] = {id, read.xWord, read.yWord, nullptr, read.linkCount, true};
                m_scratch.insert(m_scratch.end(), read.links, read.links + read.linkCount);
            }
        }
    } catch (const std::bad_alloc&) {
        page.reset();
    }
    if (page && !m_scratch.empty()) {
        links.reset(new (std::nothrow) SNodeLink[m_scratch.size()]);
    }
    if (!page || (!m_scratch.empty() && !links)) {
        m_lostPage = true;
        return nullptr;
    }
    std::copy(m_scratch.begin(), m_scratch.end(), links.get());
    size_t at = 0;
    for (SRouteNode& node : page->nodes) {
        node.links = node.linkCount > 0 ? links.get() + at : nullptr;
        at += node.linkCount;
    }
    page->links = std::move(links);
    m_pageBytes += sizeof(Page) + m_scratch.size() * sizeof(SNodeLink);
    m_pages[pageIndex] = std::move(page);
    return m_pages[pageIndex].get();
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
