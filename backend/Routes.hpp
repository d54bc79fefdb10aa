#pragma once

#include "backend/BackEnd.hpp"

namespace httplib {
class Server;
}

namespace tv::backend {

// Teaches a server all that the back end answers. docs/services.md lists it.
void addRoutes(httplib::Server& server, const BackEndOptions& options);

} // namespace tv::backend
