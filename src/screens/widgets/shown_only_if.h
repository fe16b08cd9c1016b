// Markers that hide their object from the players it is not meant for.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brimbo {

/// Shown only where the game speaks Korean.
class KoreaOnlyUI : public Component {
private:
    void OnCreate() override;
};

/// Shown only when the settings have the link that it names, so that no button leads nowhere.
class LinkOnlyUI : public Component {
public:
    /// Field: `link`.
    static void Describe(Schema& schema);

private:
    void OnCreate() override;

    std::string _link;
};

/// Never shown: for guides that help while a screen is being laid out.
class SafeAreaUI : public Component {
private:
    void OnCreate() override;
};

}  // namespace brimbo
