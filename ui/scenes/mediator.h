#pragma once
// IMediator and IColleague: how the navigation scenes talk to each other without holding
// pointers to one another. A colleague registers with the mediator under its id when it is made
// and leaves when it is destroyed; a sender asks the mediator to pass a message to the colleague
// with an id. The mediator does not own its colleagues. When the mediator goes first it tells
// each listed colleague, so that no colleague touches it afterwards.
//
// Only the host's frame thread uses them; nothing is locked.
#include "foundation/ce_list.h"

// The colleagues, stored as a word and told apart by the low byte.
enum EGENERAL_MEDIATOR_ID : unsigned {
    MEDIATOR_ZOOM_PANEL = 0,
    MEDIATOR_NAVI_TOOLBAR = 1,
    MEDIATOR_NAVI_MAP_PREVIEW = 2,
};

// The messages, one byte each: panning of the navigation map starts (the navigation preview
// sends it as the user drags the map) or ends (the toolbar's button that gives the map back to
// the car sends it to the zoom panel).
enum EMediatorMessage : unsigned char {
    MEDIATOR_PAN_STARTS = 0,
    MEDIATOR_PAN_ENDS = 1,
};

class IColleague;

class IMediator {
public:
    IMediator() = default;
    // Every listed colleague forgets the mediator.
    virtual ~IMediator();
    IMediator(const IMediator&) = delete;
    IMediator& operator=(const IMediator&) = delete;

    // Passes a message (one byte) to the colleague with the id; dropped when none has it.
    virtual void SendToColleague(EGENERAL_MEDIATOR_ID id, const void* message) = 0;

    // Appends the colleague; 0 when no list entry could be allocated.
    int AddColleague(IColleague* colleague);
    // Removes the colleague's entry; nothing when it is not listed.
    void RemoveColleague(IColleague* colleague);
    // The first listed colleague whose id has the same low byte, or null.
    IColleague* GetColleague(EGENERAL_MEDIATOR_ID id);
    // In registration order.
    const CeList<IColleague*>& GetColleagues() const { return m_Colleagues; }

private:
    CeList<IColleague*> m_Colleagues;
};

class IColleague {
public:
    // Registers with the mediator (none for null). A colleague the mediator could not list
    // forgets it, as it would never hear of the mediator's end.
    IColleague(EGENERAL_MEDIATOR_ID id, IMediator* mediator);
    // Leaves the mediator while it is still there.
    virtual ~IColleague();
    IColleague(const IColleague&) = delete;
    IColleague& operator=(const IColleague&) = delete;

    virtual void Notify(const void* message) = 0;

    unsigned char GetID() const { return static_cast<unsigned char>(m_nID); }
    IMediator* GetMediator() const { return m_pMediator; }
    // The mediator is gone.
    void RemoveMediator() { m_pMediator = nullptr; }

private:
    IMediator* m_pMediator;
    unsigned m_nID;
};
