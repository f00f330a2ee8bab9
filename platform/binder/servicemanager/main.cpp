// servicemanager CONFIG_FILE LOG_FILE
// Hosts the services of CONFIG_FILE (see service_config.h) for the binder stand-in at the socket
// path local_socket.h describes, logging their transactions to LOG_FILE, until SIGTERM or SIGINT.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/binder/local_socket.h"
#include "platform/binder/servicemanager/manager_server.h"
#include "platform/binder/servicemanager/request_handler.h"
#include "platform/binder/servicemanager/service_config.h"
#include "platform/binder/servicemanager/transaction_log.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "Usage: servicemanager CONFIG_FILE LOG_FILE\n");
        return 2;
    }
    std::vector<servicemanager::HostedService> services;
    std::string error;
    if (!servicemanager::LoadServiceConfig(argv[1], &services, &error)) {
        std::fprintf(stderr, "servicemanager: %s\n", error.c_str());
        return 1;
    }
    servicemanager::TransactionLog log(argv[2]);
    if (!log.isOpen()) {
        std::fprintf(stderr, "servicemanager: cannot write %s\n", argv[2]);
        return 1;
    }
    servicemanager::RequestHandler handler(services, log);
    return servicemanager::RunManagerServer(android::ServiceManagerSocketPath(), handler);
}
