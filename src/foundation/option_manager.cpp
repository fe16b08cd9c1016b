/*
 * Stores the switches as boolean attributes of one XML element. The table SWITCHES drives both
 * loading and saving, so an entry added there takes part in both, and a change to one switch
 * rewrites the whole file.
 */
#include "foundation/option_manager.h"

#include "foundation/files/local_files.h"
#include "foundation/sound/sound_manager.h"
#include "foundation/xml/plix_node.h"

namespace brimbo {
namespace {

constexpr std::string_view FILE_NAME = "opt.dat";

}  // namespace

void OptionManager::Load() {
    Util::ReadXmlFromFile(FILE_NAME, [](const PlixNode& root) {
        // The entry is const, but its flag is a reference, so this assignment reaches the static
        // switch itself.
        for (const Switch& each : SWITCHES) each.flag = root.GetAttributeBool(each.attribute);
    });
}

void OptionManager::Save() {
    PlixNode root("option", "");
    for (const Switch& each : SWITCHES) root.SetAttributeBool(each.attribute, each.flag);
    Util::WriteXmlToFile(root, FILE_NAME);
}

void OptionManager::EnableBGM(bool enable) {
    if (enable) {
        SoundManager::RestartBGM();
    } else {
        SoundManager::StopBGM();
    }
    Store(_enableBGM, enable);
}

void OptionManager::Store(bool& flag, bool value) {
    flag = value;
    Save();
}

}  // namespace brimbo
