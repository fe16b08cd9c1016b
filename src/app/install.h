#pragma once

namespace brimbo {

/// Registers every folder's components and connects the lower layers' callbacks to the higher ones.
/// It starts nothing and touches no file. Once, first thing in a program.
void InstallGame();

}  // namespace brimbo
