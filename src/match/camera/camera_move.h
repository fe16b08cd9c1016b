#pragma once

#include "base/math.h"
#include "engine/scene/component.h"

namespace brimbo {

/// The axes along which the camera follows its target.
enum class CAMERA_TYPE { X = 0, Y = 1, Z = 2, XY = 3, XZ = 4, YZ = 5, XYZ = 6 };

/// The match camera. It follows its target from above and behind, and swings down for the deciding goal.
class CameraMove : public Component {
public:
    /// The share of the remaining way that is covered in a second, while following and while swinging.
    static constexpr float CAMERA_SPEED = 15;
    static constexpr float ZOOM_SPEED = 2;

    static void Describe(Schema& schema);

    /// With none the camera stays where it is.
    void SetTarget(SceneObject* target);
    void CelebrationCamera();
    void DefaultCamera();

private:
    struct View {
        Vec3 offset;  ///< From the target.
        float pitch;
    };
    static inline const View DEFAULT_VIEW{{0, 14, -14}, 45};
    static inline const View CELEBRATION_VIEW{{0, 1.8f, -6.45f}, -3};

    void OnLateUpdate() override;
    void Aim();
    void Swing();
    void ChangeView(View view, bool CameraMove::*mode);
    Task ViewChange(View view, bool CameraMove::*mode);

    CAMERA_TYPE _type = CAMERA_TYPE::XZ;
    Ref<SceneObject> _target;
    View _view = DEFAULT_VIEW;
    Vec3 _targetPos = DEFAULT_VIEW.offset;  ///< Where the camera is heading.
    bool _zoomIn = false;
    bool _zoomOut = false;
    TaskHandle _viewChange;
};

}  // namespace brimbo
