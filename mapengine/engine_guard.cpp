#include "mapengine/engine_guard.h"

CEngineGuard::CQuery::~CQuery() {
    if (m_admitted) {
        m_guard.Leave();
    }
}

CEngineGuard::CHold::~CHold() {
    if (m_taken) {
        m_guard.Release();
    }
}

bool CEngineGuard::IsOpen() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_open && !m_held;
}

void CEngineGuard::SetOpen(bool open) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_open = open;
}

bool CEngineGuard::Admit() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (!m_open || m_held) {
        return false;
    }
    ++m_queries;
    return true;
}

void CEngineGuard::Leave() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (--m_queries == 0) {
        m_changed.notify_all();
    }
}

bool CEngineGuard::Take(EHoldKind kind) {
    std::unique_lock<std::mutex> lock(m_mutex);
    if (kind == kHoldForSearch) {
        if (!m_open || m_held) {
            return false;
        }
    } else {
        m_changed.wait(lock, [this] { return !m_held; });
    }
    // From here on new queries are refused; the ones inside finish first.
    m_held = true;
    m_changed.wait(lock, [this] { return m_queries == 0; });
    return true;
}

void CEngineGuard::Release() {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_held = false;
    m_changed.notify_all();
}
