#include "platform/binder/servicemanager/request_handler.h"

#include "platform/binder/ibinder.h"
#include "platform/binder/manager_protocol.h"

namespace servicemanager {

using android::NO_ERROR;
using android::Parcel;
using android::status_t;
using android::String16;

namespace {

Parcel StatusOnly(status_t status) {
    Parcel answer;
    answer.writeInt32(status);
    return answer;
}

}  // namespace

Parcel RequestHandler::handle(Parcel& request) {
    int32_t kind = 0;
    if (request.readInt32(&kind) != NO_ERROR) {
        return StatusOnly(android::BAD_VALUE);
    }
    switch (static_cast<android::ManagerRequest>(kind)) {
        case android::ManagerRequest::kPing:
            return StatusOnly(NO_ERROR);
        case android::ManagerRequest::kListServices:
            return listServices();
        case android::ManagerRequest::kCheckService:
            return checkService(request);
        case android::ManagerRequest::kTransact:
            return transact(request);
    }
    return StatusOnly(android::BAD_VALUE);
}

const HostedService* RequestHandler::find(const String16& name) const {
    for (const HostedService& service : m_services) {
        if (service.name16 == name) {
            return &service;
        }
    }
    return nullptr;
}

Parcel RequestHandler::listServices() const {
    Parcel answer = StatusOnly(NO_ERROR);
    answer.writeInt32(static_cast<int32_t>(m_services.size()));
    for (const HostedService& service : m_services) {
        answer.writeString16(service.name16);
    }
    return answer;
}

Parcel RequestHandler::checkService(Parcel& request) const {
    String16 name;
    if (request.readString16(&name) != NO_ERROR) {
        return StatusOnly(android::BAD_VALUE);
    }
    Parcel answer = StatusOnly(NO_ERROR);
    answer.writeInt32(find(name) != nullptr ? 1 : 0);
    return answer;
}

Parcel RequestHandler::transact(Parcel& request) {
    String16 name;
    int32_t code = 0;
    int32_t flags = 0;
    std::vector<uint8_t> data;
    if (request.readString16(&name) != NO_ERROR || request.readInt32(&code) != NO_ERROR ||
        request.readInt32(&flags) != NO_ERROR || request.readByteVector(&data) != NO_ERROR) {
        return StatusOnly(android::BAD_VALUE);
    }
    const HostedService* service = find(name);
    if (service == nullptr) {
        return StatusOnly(android::NAME_NOT_FOUND);
    }
    const bool describe = static_cast<uint32_t>(code) == android::IBinder::INTERFACE_TRANSACTION;
    if (!describe) {
        m_log.record(service->name, static_cast<uint32_t>(code), static_cast<uint32_t>(flags), data);
    }
    if (service->status != NO_ERROR) {
        return StatusOnly(service->status);
    }
    Parcel reply;
    if (describe) {
        reply.writeString16(service->descriptor);
    } else {
        reply.setData(service->reply.data(), service->reply.size());
    }
    Parcel answer = StatusOnly(NO_ERROR);
    answer.writeByteVector(std::vector<uint8_t>(reply.data(), reply.data() + reply.dataSize()));
    return answer;
}

}  // namespace servicemanager
