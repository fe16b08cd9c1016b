#pragma once

namespace brimbo {

/// Registers the engine's components and hooks its systems into the frame. Once, before any template is used.
void InstallEngine();

}  // namespace brimbo
