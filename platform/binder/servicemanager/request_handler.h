#pragma once
// Answers the binder stand-in's requests (platform/binder/manager_protocol.h) from the hosted
// services: the descriptor transaction gets the service's descriptor, every other transaction is
// logged and gets the service's configured reply.
#include <vector>

#include "platform/binder/parcel.h"
#include "platform/binder/servicemanager/service_config.h"
#include "platform/binder/servicemanager/transaction_log.h"

namespace servicemanager {

class RequestHandler {
public:
    RequestHandler(const std::vector<HostedService>& services, TransactionLog& log)
        : m_services(services), m_log(log) {}

    // The answer parcel to one request; a malformed request is answered with BAD_VALUE.
    android::Parcel handle(android::Parcel& request);

private:
    const HostedService* find(const android::String16& name) const;
    android::Parcel checkService(android::Parcel& request) const;
    android::Parcel listServices() const;
    android::Parcel transact(android::Parcel& request);

    const std::vector<HostedService>& m_services;
    TransactionLog& m_log;
};

}  // namespace servicemanager
