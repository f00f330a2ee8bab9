#pragma once
// The service manager's socket loop: one request per connection, answered in arrival order.
#include <string>

#include "platform/binder/servicemanager/request_handler.h"

namespace servicemanager {

// Listens at socketPath until SIGTERM or SIGINT, then removes the socket. Connections from
// processes of another user are closed unanswered. A socket file left by a manager that is gone
// is replaced; a live manager at the path, or a path that is not a socket, makes it fail.
// Returns the program's exit status: 0 after a signal, 1 when it could not listen.
int RunManagerServer(const std::string& socketPath, RequestHandler& handler);

}  // namespace servicemanager
