#pragma once

namespace brimbo {

/// Starts the process-wide managers, each after those that it needs. ProjectGlobal::Initialize calls it.
void StartManagers();

}  // namespace brimbo
