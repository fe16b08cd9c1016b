#pragma once

#include <string>

#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace brimbo {

class Animator;

/// Holds the one figure that a preview shows, and stages its entrances.
class PreviewModel : public Component {
public:
    /// `black` shows a silhouette. Nothing changes when that skin is already there.
    void ChangeModel(const std::string& id, bool black);
    /// Plays that celebration; 0 ends it.
    void ChangeAnimation(int id);
    /// Struts in from the back and blows a kiss.
    void AnimationNew();
    void AnimationUpgrade();

    /// Null until there is a figure.
    Animator* Ani() const;

private:
    void OnCreate() override;
    void OnHide() override { EndWalk(); }
    Task WalkIn();
    void EndWalk();

    Ref<Animator> _ani;
    Ref<SceneObject> _model;
    Material _blackMaterial;
    std::string _id;
    int _celebrationID = 0;
};

}  // namespace brimbo
