#pragma once

namespace brimbo {

/// Registers every component of the match: its flow, the pitch, the ball, the characters, the items and the widgets.
void InstallMatch();

}  // namespace brimbo
