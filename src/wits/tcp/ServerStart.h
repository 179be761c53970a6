#pragma once

#include <memory>

#include "wits/tcp/TextServer.h"

// A link's server on the registry's bind address, listening; none when it could not start (a
// thread that could not start is shown, as the link's open shows the rest).
std::shared_ptr<TextServer> StartedServer(TextServer::Options options);
