#include "app/install.h"

#include "engine/install.h"

namespace brimbo {

void InstallGame() {
    InstallEngine();
}

}  // namespace brimbo
