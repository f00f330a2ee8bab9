#pragma once
// The nodes of the road network decoded for the route search: a search reads each node it
// expands and each link's target, so decoding them from the file on every read (a cache lookup
// under a lock and a copy each) would cost more than the search itself. The nodes are decoded in
// pages of 256 consecutive ids, a page at the first read of one of its nodes, through a page
// table sized by the node count. A page is one block: where each of its nodes lies, then its
// nodes one after the other, each followed by its links (12 bytes each) and then by the
// shortcuts of those links, so that expanding a node reads one contiguous run (64 bytes for a
// node of four links without shortcuts) right after the one small table that finds it.
//
// The pages are kept from one search to the next within a budget that follows the map: room for
// every node of the network (kBudgetBytesPerNode a node), up to a ceiling (kDefaultCeiling unless
// given). A page leaves only when memory asks for it: when decoding another page would pass the
// budget, or its memory cannot be had, the pages no read has touched for the longest time go
// first, and never a page the running search has read (the search holds its nodes; one search
// touches at most the record table's limit of nodes, so its own pages stay bounded). A map that
// fits its budget is thus decoded once. A node whose record cannot be read stays unreadable, as
// it is in the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/geometry_types.h"
#include "mapengine/database/node_path.h"
#include "mapengine/routing/route_link.h"

// One node as the search reads it, its links stored right after it; both belong to the cache.
struct SRouteNode {
    using SRouteLink = route_link::SRouteLink;

    uint32_t id = 0;
    uint32_t xWord = 0;  // bits 0-27 x; bit 28 the turn-restriction flag
    uint32_t yWord = 0;  // bits 0-27 y
    uint8_t linkCount = 0;
    // Facts about all the links together, found when the node is decoded, so that the search
    // asks once per node what would otherwise be asked per link.
    uint8_t linkFacts = 0;
    // The province of every link when they all share one, else 0.
    uint8_t linkProvince = 0;
    // The highest level of any link when the links are uniform (HasUniformLinks), else 0.
    uint8_t topLinkLevel = 0;

    // The node's links, which follow it in its page.
    const SRouteLink* Links() const { return reinterpret_cast<const SRouteLink*>(this + 1); }
    // Whether turns at this node may be restricted.
    bool HasTurnRestrictions() const { return (xWord & kTurnFlag) != 0; }
    // Every link is well formed in the network it was decoded for and all lie in one province.
    bool HasUniformLinks() const { return (linkFacts & kUniformLinks) != 0; }
    // Some link has a shortcut.
    bool HasShortcuts() const { return (linkFacts & kShortcuts) != 0; }

    static constexpr uint32_t kTurnFlag = 1u << 28;
    static constexpr uint8_t kUniformLinks = 1;
    static constexpr uint8_t kShortcuts = 2;
};

class CRouteNodeCache {
public:
    static constexpr uint32_t kPageNodes = 256;
    // The budget a network gets per node: a node of nine links, or of five with shortcuts (road
    // networks average three to four links, a node of four without shortcuts takes 66 bytes).
    static constexpr std::size_t kBudgetBytesPerNode = 128;
    // The most a network's budget may be, unless the cache is given another ceiling.
    static constexpr std::size_t kDefaultCeiling = std::size_t{64} << 20;
    // The extent of the network is found by one pass over its nodes only up to this many nodes.
    static constexpr uint32_t kExtentPassNodes = 1u << 16;

    // ceiling: the most bytes of decoded pages any network may keep.
    explicit CRouteNodeCache(std::size_t ceiling = kDefaultCeiling);
    ~CRouteNodeCache();
    CRouteNodeCache(const CRouteNodeCache&) = delete;
    CRouteNodeCache& operator=(const CRouteNodeCache&) = delete;

    // Readies the cache for a search over nodes: a new page table when the network differs from
    // the last one, else every page held is kept; false (nothing held) when the page table cannot
    // be had.
    bool Prepare(CNodePath& nodes);
    void Clear();

    // The node, its page decoded now when needed; null when it lies outside the network, its
    // record cannot be read or its page cannot be had (LostPage then tells).
    const SRouteNode* Find(uint32_t id) {
        if (id >= m_count) {
            return nullptr;
        }
        const uint32_t index = id / kPageNodes;
        const Page* page = m_pages[index].get();
        if (!page && !(page = Decode(index))) {
            return nullptr;
        }
        m_pageUse[index] = m_search;
        const uint16_t at = page->at[id % kPageNodes];
        return at == kUnreadable ? nullptr : reinterpret_cast<const SRouteNode*>(page->Run() + at * kUnit);
    }
    // Whether a page could not be had since the last Prepare: the search then did not see every
    // node it asked for.
    bool LostPage() const { return m_lostPage; }

    // Whether node a has a usable (not restricted) link to node b. Inline: a search asks it of
    // both ends' roads.
    bool IsConnection(uint32_t a, uint32_t b) {
        const SRouteNode* node = Find(a);
        for (unsigned int i = 0; node && i < node->linkCount; ++i) {
            const route_link::SRouteLink& link = node->Links()[i];
            if (route_link::Target(link) == b && !route_link::IsRestricted(link)) {
                return true;
            }
        }
        return false;
    }

    // A rectangle holding every readable node (all zero without any); null for a network of more
    // than kExtentPassNodes nodes. Found at the first call after Prepare changed the network.
    const tagRECT* Extent();

    // Gives up pages no read has touched since the last Prepare, the longest untouched first,
    // until the pages hold at most keepBytes (or no such page is left).
    void ReleasePages(std::size_t keepBytes);

    // The bytes the decoded pages may hold for the current network, and hold.
    std::size_t Budget() const { return m_budget; }
    std::size_t PageBytes() const { return m_pageBytes; }
    // The pages decoded since the last Prepare.
    uint32_t PagesDecoded() const { return m_pagesDecoded; }

private:
    // Nodes, links and shortcuts lie in the run in units of 4 bytes.
    static constexpr std::size_t kUnit = 4;
    static constexpr uint16_t kUnreadable = 0xFFFF;

    // A page: where each of its nodes lies in the run that follows (in units from its start;
    // kUnreadable for none), the head of one block with its run.
    struct Page {
        uint16_t at[kPageNodes];
        const unsigned char* Run() const { return reinterpret_cast<const unsigned char*>(this + 1); }
        unsigned char* Run() { return reinterpret_cast<unsigned char*>(this + 1); }
    };
    struct PageRelease {
        void operator()(Page* page) const;
    };
    using PageBlock = std::unique_ptr<Page, PageRelease>;

    const Page* Decode(uint32_t pageIndex);
    bool ReadPage(uint32_t pageIndex);
    PageBlock AllocatePage(std::size_t bytes);
    void LayOut(Page& page, uint32_t first) const;
    void NoteLinkFacts(SRouteNode& node, const SNodeLink* links) const;
    void DropPage(uint32_t pageIndex);

    const std::size_t m_ceiling;
    std::size_t m_budget = 0;
    CNodePath* m_path = nullptr;
    std::unique_ptr<PageBlock[]> m_pages;
    // Per page: the search that last read it (pages read by the running search stay).
    std::unique_ptr<uint32_t[]> m_pageUse;
    uint32_t m_search = 0;
    // Set once every page left has been read by the running search: nothing can leave before the
    // next Prepare, as every page decoded from then on is read by it too.
    bool m_nothingToRelease = false;
    uint32_t m_count = 0;
    // The readable nodes and the links of the page being decoded, with the number of links that
    // have a shortcut.
    std::vector<SRouteNode> m_scratchNodes;
    std::vector<SNodeLink> m_scratchLinks;
    std::size_t m_scratchShortcuts = 0;
    std::unique_ptr<uint32_t[]> m_pageSizes;  // per page, the bytes it holds (0 when not decoded)
    std::size_t m_pageBytes = 0;
    uint32_t m_pagesDecoded = 0;
    bool m_lostPage = false;
    bool m_extentKnown = false;
    bool m_hasExtent = false;
    tagRECT m_extent{};
};
