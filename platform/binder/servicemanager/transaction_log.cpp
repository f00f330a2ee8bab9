#include "platform/binder/servicemanager/transaction_log.h"

namespace servicemanager {

TransactionLog::TransactionLog(const std::string& path) : m_file(std::fopen(path.c_str(), "a")) {}

TransactionLog::~TransactionLog() {
    if (m_file != nullptr) {
        std::fclose(m_file);
    }
}

void TransactionLog::record(const std::string& service, uint32_t code, uint32_t flags,
                            const std::vector<uint8_t>& data) {
    std::fprintf(m_file, "%s code=%u flags=%u data=", service.c_str(), code, flags);
    for (uint8_t byte : data) {
        std::fprintf(m_file, "%02x", byte);
    }
    std::fputc('\n', m_file);
    std::fflush(m_file);
}

}  // namespace servicemanager
