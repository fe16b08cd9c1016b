#pragma once

#include <string>

#include "engine/scene/component.h"

namespace brimbo {

class ModelRenderer;

/// Keeps the wire fence see-through around the local human, until the match is over.
class Fence : public Component {
public:
    /// The width of the opening.
    static constexpr float SIZE = 15;

    static void Describe(Schema& schema);

private:
    void OnStart() override;
    void OnUpdate() override;

    std::string _texture;  ///< The shape of the opening.
    Ref<ModelRenderer> _renderer;
};

}  // namespace brimbo
