#pragma once
// The log of every transaction the hosted services receive, except the descriptor requests.
// One line each: "<service> code=<code> flags=<flags> data=<parcel bytes in hex>", code and flags
// in decimal, written and flushed as the transaction arrives.
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace servicemanager {

class TransactionLog {
public:
    // Appends to the file at path.
    explicit TransactionLog(const std::string& path);
    ~TransactionLog();
    TransactionLog(const TransactionLog&) = delete;
    TransactionLog& operator=(const TransactionLog&) = delete;

    bool isOpen() const { return m_file != nullptr; }
    void record(const std::string& service, uint32_t code, uint32_t flags, const std::vector<uint8_t>& data);

private:
    FILE* m_file;
};

}  // namespace servicemanager
