#pragma once

#include "wits/tcp/TextServer.h"

// Shows what a server start that found no thread says; true when the server listens.
bool ServerStarted(TextServer::Started result);
