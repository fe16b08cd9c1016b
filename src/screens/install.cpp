#include "screens/install.h"

#include "screens/widgets/install.h"

namespace brimbo {

void InstallScreens() {
    InstallWidgets();
}

}  // namespace brimbo
