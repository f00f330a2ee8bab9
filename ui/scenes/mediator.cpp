/*
 * Keeps the list of colleagues and the links back to the mediator in step, whichever side is
 * destroyed first.
 */
#include "ui/scenes/mediator.h"

IMediator::~IMediator() {
    // RemoveMediator() only clears the colleague's pointer, so the list does not change during the
    // walk.
    for (auto* node = m_Colleagues.GetHead(); node; node = node->next) {
        node->value->RemoveMediator();
    }
}

int IMediator::AddColleague(IColleague* colleague) {
    return m_Colleagues.AddTail(colleague);
}

void IMediator::RemoveColleague(IColleague* colleague) {
    m_Colleagues.Remove(colleague);
}

IColleague* IMediator::GetColleague(EGENERAL_MEDIATOR_ID id) {
    // Only the low byte counts: 0x101 would find the colleague with id 1.
    const auto wanted = static_cast<unsigned char>(id);
    for (IColleague** colleague = m_Colleagues.GetFirst(); colleague; colleague = m_Colleagues.GetNext()) {
        if ((*colleague)->GetID() == wanted) {
            return *colleague;
        }
    }
    return nullptr;
}

IColleague::IColleague(EGENERAL_MEDIATOR_ID id, IMediator* mediator) : m_pMediator(mediator), m_nID(id) {
    if (m_pMediator && !m_pMediator->AddColleague(this)) {
        m_pMediator = nullptr;
    }
}

IColleague::~IColleague() {
    if (m_pMediator) {
        m_pMediator->RemoveColleague(this);
    }
}
