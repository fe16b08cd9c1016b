#include "engine/install.h"

#include "engine/audio/audio_source.h"
#include "engine/input/input.h"

namespace brimbo {

void InstallEngine() {
    InstallInput();
    InstallAudio();
}

}  // namespace brimbo
