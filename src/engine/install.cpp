#include "engine/install.h"

namespace brimbo {

void InstallEngine() {}

}  // namespace brimbo
