#pragma once
// The nodes of the road network decoded for the route search: a search reads each node it
// expands and each link's target, so decoding them from the file on every read (a cache lookup
// under a lock and a copy each) would cost more than the search itself. The nodes are decoded in
// pages of 256 consecutive ids, a page at the first read of one of its nodes, through a page
// table sized by the node count; a page lays its nodes out one after the other, each followed by
// its links, so that expanding a node reads one contiguous run. The pages are kept from one
// search to the next, and dropped all at once at the start of a search when they have grown past
// a budget (kMemoryBudget unless given; one search touches at most the record table's limit of
// nodes, so its own pages stay bounded). A node whose record cannot be read stays unreadable, as
// it is in the file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/geometry_types.h"
#include "mapengine/database/node_path.h"

// One node as the search reads it, its links stored right after it; both belong to the cache.
struct SRouteNode {
    const SNodeLink* links = nullptr;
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
    // Decoded pages beyond this many bytes are dropped at the start of the next search.
    static constexpr std::size_t kMemoryBudget = std::size_t{16} << 20;
    // The extent of the network is found by one pass over its nodes only up to this many nodes.
    static constexpr uint32_t kExtentPassNodes = 1u << 16;

    // budget: the bytes of decoded pages past which they are dropped.
    explicit CRouteNodeCache(std::size_t budget = kMemoryBudget);
    ~CRouteNodeCache();
    CRouteNodeCache(const CRouteNodeCache&) = delete;
    CRouteNodeCache& operator=(const CRouteNodeCache&) = delete;

    // Readies the cache for a search over nodes: a new page table when the network differs from
    // the last one (pages held for the same network are kept, unless they exceed the budget);
    // false (nothing held) when the page table cannot be had.
    bool Prepare(CNodePath& nodes);
    void Clear();

    // The node, its page decoded now when needed; null when it lies outside the network, its
    // record cannot be read or its page cannot be had (LostPage then tells).
    const SRouteNode* Find(uint32_t id) {
        if (id >= m_count) {
            return nullptr;
        }
        const Page* page = m_pages[id / kPageNodes].get();
        if (!page && !(page = Decode(id / kPageNodes))) {
            return nullptr;
        }
        return page->nodes[id % kPageNodes];
    }
    // Whether a page could not be had since the last Prepare: the search then did not see every
    // node it asked for.
    bool LostPage() const { return m_lostPage; }

    // Whether node a has a usable (not restricted) link to node b.
    bool IsConnection(uint32_t a, uint32_t b);

    // A rectangle holding every readable node (all zero without any); null for a network of more
    // than kExtentPassNodes nodes. Found at the first call after Prepare changed the network.
    const tagRECT* Extent();

    // The bytes the decoded pages hold.
    std::size_t PageBytes() const { return m_pageBytes; }
    // The pages decoded since the last Prepare.
    uint32_t PagesDecoded() const { return m_pagesDecoded; }

private:
    // A page: where each of its nodes lies in its run of nodes and links (null when the node is
    // unreadable), and that run.
    struct Page {
        const SRouteNode* nodes[kPageNodes] = {};
        std::unique_ptr<unsigned char[]> run;
    };

    const Page* Decode(uint32_t pageIndex);
    void LayOut(Page& page, uint32_t first) const;
    void NoteLinkFacts(SRouteNode& node, const SNodeLink* links) const;
    void DropPages();

    const std::size_t m_budget;
    CNodePath* m_path = nullptr;
    std::unique_ptr<std::unique_ptr<Page>[]> m_pages;
    uint32_t m_count = 0;
    // The readable nodes and the links of the page being decoded.
    std::vector<SRouteNode> m_scratchNodes;
    std::vector<SNodeLink> m_scratchLinks;
    std::size_t m_pageBytes = 0;
    uint32_t m_pagesDecoded = 0;
    bool m_lostPage = false;
    bool m_extentKnown = false;
    bool m_hasExtent = false;
    tagRECT m_extent{};
};
