// The figures of the cast, wherever they stand.
#pragma once

#include <string>

namespace brimbo {

class Animator;
class Template;

/// The default skin's when there is none of that id: the server's catalogue may be newer than this client's models.
const Template& FigureOf(const std::string& skinID);

/// What a figure does whenever it stands still: idle, cheer, shrug or hang its head.
enum class MOOD { CALM, GLAD, PUZZLED, GLUM };

/// Of a side that has ended the match that many goals ahead.
constexpr MOOD MoodAtLead(int lead) {
    return lead > 0 ? MOOD::GLAD : lead < 0 ? MOOD::GLUM : MOOD::PUZZLED;
}

void ShowMood(Animator& figure, MOOD mood);

}  // namespace brimbo
