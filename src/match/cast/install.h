#pragma once

namespace brimbo {

/// Registers the figures' components and their pictures.
void InstallCast();

}  // namespace brimbo
