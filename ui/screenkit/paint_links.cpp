/*
 * Keeps one program-wide set of four link functions, and each record's constructor hands its own
 * address to the matching one. The functions must be installed before records are made: a record
 * built earlier stays empty, though LinkMapPaint can be called again.
 */
#include "ui/screenkit/paint_links.h"

namespace {

struct SLinkFunctions {
    LinkFunction linkStatus = nullptr;
    LinkFunction linkPaint = nullptr;
    LinkFunction linkMapData = nullptr;
    LinkFunction linkMapPaint = nullptr;
};

SLinkFunctions g_links;

void Link(LinkFunction link, void* record) {
    if (link) {
        link(record);
    }
}

}  // namespace

void SetLinkFunctions(LinkFunction linkStatus, LinkFunction linkPaint, LinkFunction linkMapData,
                      LinkFunction linkMapPaint) {
    g_links = SLinkFunctions{linkStatus, linkPaint, linkMapData, linkMapPaint};
}

CStatusLink::CStatusLink() {
    Link(g_links.linkStatus, this);
}

CPaintLink::CPaintLink() {
    Link(g_links.linkPaint, this);
}

CMapDataLink::CMapDataLink() {
    Link(g_links.linkMapData, this);
}

CMapPaintLink::CMapPaintLink() {
    LinkMapPaint();
}

void CMapPaintLink::LinkMapPaint() {
    Link(g_links.linkMapPaint, this);
}
