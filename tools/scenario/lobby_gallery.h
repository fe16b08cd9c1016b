#pragma once

namespace brimbo {

struct Gallery;

/// The practice, and the windows that belong to the lobby: help, offers, questions, leagues and celebrations.
void TakeLobbyPictures(const Gallery& gallery);

}  // namespace brimbo
