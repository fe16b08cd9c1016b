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

    // The two views: the offset from the target, and the pitch in degrees.
    static constexpr float POSITIONX_DEFAULT = 0;
    static constexpr float POSITIONY_DEFAULT = 14;
    static constexpr float POSITIONZ_DEFAULT = -14;
    static constexpr float ROTATIONX_DEFAULT = 45;
    static constexpr float POSITIONX_CELEBRATION = 0;
    static constexpr float POSITIONY_CELEBRATION = 1.8f;
    static constexpr float POSITIONZ_CELEBRATION = -6.45f;
    static constexpr float ROTATIONX_CELEBRATION = -3;

    static void Describe(Schema& schema);

    /// With none the camera stays where it is.
    void SetTarget(SceneObject* target);
    void CelebrationCamera();
    void DefaultCamera();

private:
    struct View {
        Vec3 Offset() const { return {_positionX, _positionY, _positionZ}; }

        float _positionX, _positionY, _positionZ, _rotationX;
    };
    static constexpr View DEFAULT_VIEW{POSITIONX_DEFAULT, POSITIONY_DEFAULT, POSITIONZ_DEFAULT, ROTATIONX_DEFAULT};
    static constexpr View CELEBRATION_VIEW{POSITIONX_CELEBRATION, POSITIONY_CELEBRATION, POSITIONZ_CELEBRATION,
                                           ROTATIONX_CELEBRATION};
    enum class ZOOM { IN, OUT };

    void OnLateUpdate() override;
    void Aim();
    void Swing();
    void ChangeView(ZOOM zoom);
    Task ViewChange(ZOOM zoom);

    CAMERA_TYPE _type = CAMERA_TYPE::XZ;
    Ref<SceneObject> _target;
    View _view = DEFAULT_VIEW;
    Vec3 _targetPos = DEFAULT_VIEW.Offset();  ///< Where the camera is heading.
    bool _zoomIn = false;
    bool _zoomOut = false;
    TaskHandle _viewChange;
};

}  // namespace brimbo
