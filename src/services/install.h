#pragma once

namespace brimbo {

/// Registers the services' components, and hands the lower layers what they need from here: the server's clock, the
/// device's country, the shop's analytics and the stand-ins' panels.
void InstallServices();

}  // namespace brimbo
