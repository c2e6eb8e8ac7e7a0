#pragma once

#include <string>

#include "services/ServiceHost.h"

namespace Trovane {

/// The operating system's short name, such as "Linux".
std::string PlatformName();

/// The machine and the game's version, then what the host adds. Nothing in it identifies the player.
NamedValues CollectDeviceMetadata(const ServiceHost& host);

}  // namespace Trovane
