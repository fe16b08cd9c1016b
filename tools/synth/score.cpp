/*
 * Parses written scores into notes with a start, a length and a frequency. Read splits the lines
 * into words and hands them to AddStep, which uses the score's step count as a cursor. New notes
 * start at the cursor and each word moves it on by one, so several lines form one run.
 */
#include "score.h"

#include <cmath>

#include "base/text.h"

namespace brimbo::synth {
namespace {

constexpr float SOFT_HIT = 0.45f;

float FrequencyOf(std::string_view name, DataNode line) {
    constexpr std::string_view SEMITONES = "C D EF G A B";
    constexpr int A4 = 4 * 12 + 9;
    const size_t letter = name.size() < 2 ? name.npos : SEMITONES.find(name[0]);
    const int accidental = name.size() == 3 ? (name[1] == '#') - (name[1] == 'b') : 0;
    const auto octave = letter == name.npos ? std::nullopt : Text::Parse<int>(name.substr(accidental ? 2 : 1));
    if (!octave) line.Fail("\"" + std::string(name) + "\" is no note");
    // C4 is 48 - 57 = -9 semitones from A4, which gives about 261.6 Hz.
    return 440 * std::exp2(static_cast<float>(*octave * 12 + static_cast<int>(letter) + accidental - A4) / 12);
}

void AddStep(Score& score, const std::string& word, DataNode line) {
    if (word == "-") {
        // Only notes that end at the cursor grow, so a tie holds a whole chord but does nothing
        // after a rest.
        for (Note& note : score.notes) note.steps += note.step + note.steps == score.steps;
    } else if (word == "x" || word == "o") {
        score.notes.push_back({.step = score.steps, .gain = word == "o" ? SOFT_HIT : 1});
    } else if (word != ".") {
        for (const std::string& name : Text::Split(word, '+')) {
            score.notes.push_back({.step = score.steps, .pitch = FrequencyOf(name, line)});
        }
    }
    ++score.steps;
}

}  // namespace

void Read(DataNode node, Score& score) {
    for (const DataNode line : node.IsList() ? node.Items() : std::vector{node}) {
        for (const std::string& word : Text::Split(line.Text(), ' ')) {
            if (!word.empty() && word != "|") AddStep(score, word, line);
        }
    }
    if (score.steps == 0) node.Fail("the score is empty");
}

}  // namespace brimbo::synth
