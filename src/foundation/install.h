#pragma once

namespace brimbo {

/// Registers the foundation's components, and gives the user interface its texts and its click.
void InstallFoundation();

}  // namespace brimbo
