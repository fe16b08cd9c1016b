#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brimbo {

/// Makes the label on its object show the text of one key.
class StringTextUI : public Component {
public:
    static void Describe(Schema& schema);

private:
    void OnStart() override;

    std::string _id;
};

}  // namespace brimbo
