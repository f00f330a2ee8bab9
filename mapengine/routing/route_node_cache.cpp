/*
 * Turns the network's node records into packed pages for the search and drops older pages to keep
 * their bytes near a budget. Prepare comes first: it numbers the search and sizes the tables that
 * Find reads, and Find calls Decode when a page's slot is empty. Decode has ReadPage fill the
 * scratch arrays, takes one block of the exact size, and has LayOut copy them in. The page, use
 * and size tables share one index, and m_pageBytes stays the sum of the sizes.
 */
#include "mapengine/routing/route_node_cache.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <new>
#include <utility>

#include "mapengine/routing/route_link.h"

namespace {

using route_link::SRouteLink;
using route_link::SRouteShortcut;

// A node's run: the node, its links, their shortcuts, all in whole units of 4 bytes.
static_assert(sizeof(SRouteNode) == 16 && sizeof(SRouteLink) == 12 && sizeof(SRouteShortcut) == 8,
              "nodes, links and shortcuts fill whole units");
static_assert(alignof(SRouteNode) == 4 && alignof(SRouteLink) == 4 && alignof(SRouteShortcut) == 4,
              "nodes, links and shortcuts lie at any unit");

std::size_t RunBytes(std::size_t nodes, std::size_t links, std::size_t shortcuts) {
    return nodes * sizeof(SRouteNode) + links * sizeof(SRouteLink) + shortcuts * sizeof(SRouteShortcut);
}

}  // namespace

CRouteNodeCache::CRouteNodeCache(std::size_t ceiling) : m_ceiling(ceiling) {}
CRouteNodeCache::~CRouteNodeCache() = default;

// The page was constructed in a raw block larger than Page, so it is destroyed and its block
// released in two steps, mirroring AllocatePage; a plain delete would assume a block of
// sizeof(Page).
void CRouteNodeCache::PageRelease::operator()(Page* page) const {
    page->~Page();
    ::operator delete(page);
}

bool CRouteNodeCache::Prepare(CNodePath& nodes) {
    const uint32_t count = static_cast<uint32_t>(std::max(0, nodes.GetNodeCount()));
    m_lostPage = false;
    m_pagesDecoded = 0;
    m_nothingToRelease = false;
    // A new number makes every page held older than the running search, so all of them may be
    // released until Find stamps them again.
    ++m_search;
    if (m_pages && m_path == &nodes && count == m_count) {
        return true;
    }
    Clear();
    // Rounded up, so a partly filled last page counts: 600 nodes give 855 / 256 = 3 pages.
    const uint32_t pages = (count + kPageNodes - 1) / kPageNodes;
    m_pages.reset(new (std::nothrow) PageBlock[pages]);
    m_pageUse.reset(new (std::nothrow) uint32_t[pages]());
    m_pageSizes.reset(new (std::nothrow) uint32_t[pages]());
    if (!m_pages || !m_pageUse || !m_pageSizes) {
        Clear();
        return false;
    }
    m_path = &nodes;
    m_count = count;
    // 1000 nodes get 128000 bytes; the default ceiling takes over above 524288 nodes.
    m_budget = std::min(m_ceiling, std::size_t{count} * kBudgetBytesPerNode);
    return true;
}

void CRouteNodeCache::Clear() {
    m_pages.reset();
    m_pageUse.reset();
    m_pageSizes.reset();
    m_path = nullptr;
    // With a count of zero Find turns every id away before it touches the freed tables.
    m_count = 0;
    m_budget = 0;
    m_pageBytes = 0;
    m_lostPage = false;
    m_extentKnown = m_hasExtent = false;
    m_extent = {};
}

void CRouteNodeCache::DropPage(uint32_t pageIndex) {
    m_pages[pageIndex].reset();
    m_pageBytes -= m_pageSizes[pageIndex];
    m_pageSizes[pageIndex] = 0;
}

void CRouteNodeCache::ReleasePages(std::size_t keepBytes) {
    if (!m_pages || m_pageBytes <= keepBytes || m_nothingToRelease) {
        return;
    }
    const uint32_t pages = (m_count + kPageNodes - 1) / kPageNodes;
    // The pages not read by the running search, the longest untouched first (the searches'
    // numbers count on past their wrap, so the age is the distance back from this search).
    std::vector<std::pair<uint32_t, uint32_t>> untouched;  // age, page
    try {
        for (uint32_t i = 0; i < pages; ++i) {
            if (m_pages[i] && m_pageUse[i] != m_search) {
                // Unsigned subtraction keeps the age right across the wrap: search 2 and a page
                // last read by search 0xFFFFFFFF give 3.
                untouched.push_back({m_search - m_pageUse[i], i});
            }
        }
    } catch (const std::bad_alloc&) {
        // No room even to list them: give them all up, in page order.
        for (uint32_t i = 0; i < pages && m_pageBytes > keepBytes; ++i) {
            if (m_pages[i] && m_pageUse[i] != m_search) {
                DropPage(i);
            }
        }
        return;
    }
    std::sort(untouched.begin(), untouched.end(), std::greater<>());
    std::size_t k = 0;
    for (; k < untouched.size() && m_pageBytes > keepBytes; ++k) {
        DropPage(untouched[k].second);
    }
    // True also when the list was empty; later calls in this search then skip the scan.
    m_nothingToRelease = k == untouched.size();
}

// Decodes the page, making room first when it would pass the budget, and once more when its
// memory cannot be had.
const CRouteNodeCache::Page* CRouteNodeCache::Decode(uint32_t pageIndex) {
    if (!ReadPage(pageIndex)) {
        m_lostPage = true;
        return nullptr;
    }
    // The size is known only after reading, since unreadable nodes take no room and links and
    // shortcuts vary by node.
    const std::size_t bytes =
        sizeof(Page) + RunBytes(m_scratchNodes.size(), m_scratchLinks.size(), m_scratchShortcuts);
    // The budget is a target, not a hard limit: when the running search's own pages fill it,
    // nothing can leave and the new page is added all the same.
    if (m_pageBytes + bytes > m_budget) {
        // Down to seven eighths of the budget, so that room is made once for many pages.
        ReleasePages(m_budget / 8 * 7 > bytes ? m_budget / 8 * 7 - bytes : 0);
    }
    PageBlock page = AllocatePage(bytes);
    if (!page) {
        ReleasePages(0);
        page = AllocatePage(bytes);
    }
    if (!page) {
        m_lostPage = true;
        return nullptr;
    }
    LayOut(*page, pageIndex * kPageNodes);
    m_pageBytes += bytes;
    m_pageSizes[pageIndex] = static_cast<uint32_t>(bytes);
    ++m_pagesDecoded;
    m_pages[pageIndex] = std::move(page);
    // Find stamps the page's use right after this returns; until then it still carries an older
    // search's number.
    return m_pages[pageIndex].get();
}

// Reads the page's readable nodes and their links into the scratch arrays; false when they
// cannot be had.
bool CRouteNodeCache::ReadPage(uint32_t pageIndex) {
    const uint32_t first = pageIndex * kPageNodes;
    const uint32_t last = std::min(m_count, first + kPageNodes);
    try {
        // Clearing keeps the vectors' capacity, so later pages seldom allocate here.
        m_scratchNodes.clear();
        m_scratchLinks.clear();
        m_scratchShortcuts = 0;
        SNodeFRT read;
        for (uint32_t id = first; id < last; ++id) {
            if (m_path->GetSNodeInfo_BySNodeID(id, &read) == 1) {
                // The id is stored because skipped records leave gaps, so a node's place in the
                // scratch array does not tell its slot.
                m_scratchNodes.push_back({id, read.xWord, read.yWord, read.linkCount});
                m_scratchLinks.insert(m_scratchLinks.end(), read.links, read.links + read.linkCount);
                NoteLinkFacts(m_scratchNodes.back(), read.links);
                // This must count by the same test LayOut uses, as the block's size rests on it.
                m_scratchShortcuts += static_cast<std::size_t>(
                    std::count_if(read.links, read.links + read.linkCount,
                                  [](const SNodeLink& link) { return route_link::HasShortcut(link); }));
            }
        }
    } catch (const std::bad_alloc&) {
        // The slot stays empty, so the next Find for this page tries again.
        return false;
    }
    return true;
}

CRouteNodeCache::PageBlock CRouteNodeCache::AllocatePage(std::size_t bytes) {
    void* block = ::operator new(bytes, std::nothrow);
    // Page's table is left uninitialized here; LayOut fills it before the page is published.
    return PageBlock(block ? new (block) Page : nullptr);
}

// Lays the scratch nodes out in the page's run, each followed by its links and their shortcuts,
// and notes where each lies.
void CRouteNodeCache::LayOut(Page& page, uint32_t first) const {
    // Slots of skipped records, and those past the network's end in the last page, keep this mark.
    std::fill(std::begin(page.at), std::end(page.at), kUnreadable);
    unsigned char* const run = page.Run();
    std::size_t at = 0;  // in units
    const SNodeLink* read = m_scratchLinks.data();
    for (const SRouteNode& node : m_scratchNodes) {
        new (run + at * kUnit) SRouteNode(node);
        page.at[node.id - first] = static_cast<uint16_t>(at);
        at += sizeof(SRouteNode) / kUnit;
        // The links' room is skipped to find the first shortcut. For a node at unit 0 with four
        // links, links start at 4 and shortcuts at 16; if the first two links have one, their
        // offsets are 16 - 4 = 12 and 18 - 7 = 11, and the next node starts at 20.
        std::size_t shortcutAt = at + node.linkCount * sizeof(SRouteLink) / kUnit;
        for (unsigned int i = 0; i < node.linkCount; ++i, ++read, at += sizeof(SRouteLink) / kUnit) {
            const bool shortcut = route_link::HasShortcut(*read);
            new (run + at * kUnit) SRouteLink{read->road, read->target, read->length,
                                              static_cast<uint8_t>(shortcut ? shortcutAt - at : 0),
                                              static_cast<uint8_t>(route_link::IsWellFormed(*read, m_count))};
            if (shortcut) {
                new (run + shortcutAt * kUnit)
                    SRouteShortcut{route_link::ShortcutNode(*read), route_link::ShortcutLength(*read)};
                shortcutAt += sizeof(SRouteShortcut) / kUnit;
            }
        }
        at = shortcutAt;
    }
}

// Runs on the scratch node before LayOut copies it, so the facts travel with the node. A node
// without links counts as uniform, with province and top level 0.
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

const tagRECT* CRouteNodeCache::Extent() {
    // Reads the records directly rather than through Find, so the pass neither decodes nor evicts
    // pages.
    if (!m_extentKnown && m_path && m_count <= kExtentPassNodes) {
        SNodeFRT read;
        bool anyRead = false;
        for (uint32_t id = 0; id < m_count; ++id) {
            if (m_path->GetSNodeInfo_BySNodeID(id, &read) != 1) {
                continue;
            }
            const tagPOINT at = route_link::NodePosition(read);
            // The first readable node sets all four sides; starting from the zero rectangle would
            // stretch the extent to the origin.
            m_extent = anyRead ? tagRECT{std::min(m_extent.left, at.x), std::min(m_extent.top, at.y),
                                         std::max(m_extent.right, at.x), std::max(m_extent.bottom, at.y)}
                               : tagRECT{at.x, at.y, at.x, at.y};
            anyRead = true;
        }
        m_hasExtent = true;
    }
    // Set even when no pass was made, so a null answer also stands until Clear.
    m_extentKnown = true;
    return m_hasExtent ? &m_extent : nullptr;
}
