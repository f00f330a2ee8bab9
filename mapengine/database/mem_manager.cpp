#include "mapengine/database/mem_manager.h"

#include <cstdlib>

uint32_t CMemManager::m_usage = 0;
uint32_t CMemManager::m_UsageLog[CMemManager::kTagCount] = {};

void* CMemManager::malloc(std::size_t size, unsigned int tag) {
    m_usage += static_cast<uint32_t>(size);
    if (tag < kTagCount) {
        m_UsageLog[tag] += static_cast<uint32_t>(size);
    }
    return std::malloc(size);
}

void CMemManager::free(void* p) {
    std::free(p);
}
