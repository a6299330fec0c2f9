#pragma once

#include <memory>

#include "platform/link/Wire.h"

namespace Devaze::Platform {

/// The real network, for as long as the result lives. Sockets, name look-ups and TLS run on a thread of its own.
/// Certificates and host names are checked against the system's trust store.
std::unique_ptr<Wire> MakeSystemWire();

}  // namespace Devaze::Platform
