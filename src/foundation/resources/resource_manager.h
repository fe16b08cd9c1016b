#pragma once

#include <map>

#include "engine/ui/graphics/sprite.h"
#include "foundation/manager.h"
#include "foundation/resources/game_object_cache.h"

namespace brimbo {

/// An object and the seconds until it goes back to its pool.
struct ResourceReleaseTimer {
    Ref<SceneObject> _object;
    float _time = 0;
};

/// Lends out pooled instances of templates: windows, effects, list cells. An instance is created and started once and
/// then only shown and hidden, so whatever has to be fresh each time belongs in OnShow. It starts itself when needed.
class ResourceManager : public Manager<ResourceManager> {
public:
    static void Initialize();

    /// An active instance, posed relative to `parent` before it is shown. Null when the path does not load.
    static SceneObject* Load(std::string_view path, SceneObject* parent = nullptr, Vec3 pos = {}, Quat rot = {},
                             Vec3 scale = Vec3(1));
    static SceneObject* Load(const Template& source, SceneObject* parent, Vec3 pos, Quat rot = {},
                             Vec3 scale = Vec3(1));
    static SceneObject* Load(GameObjectCache& cache, SceneObject* parent, Vec3 pos, Quat rot = {},
                             Vec3 scale = Vec3(1));

    /// Hides the instance and parks it where scene loads spare it. All three accept null.
    static void Release(SceneObject* object);
    /// Whether a pool lent it.
    static bool IsPooled(const SceneObject& object);
    /// The timer ends with the loan, so it never takes the instance from its next borrower.
    static void ReleaseAtTime(SceneObject* object, float seconds);
    /// Also ends its emission now, so that the live particles can fade out first.
    static void ReleaseParticleAtTime(SceneObject* object, float seconds);

    /// Grows the pool to `count`, so that nothing has to be made in the middle of play.
    static void PreLoad(std::string_view path, int count);
    /// Destroys every pooled instance and forgets the pools.
    static void Clean();

    // Storage is asked once for each path, even when it has nothing; the answer is then null or empty.
    static const Template* LoadObject(std::string_view path);
    static Sprite LoadSprite(std::string_view path);
    /// Valid until Clean.
    static GameObjectCache* LoadCache(std::string_view path);

private:
    struct PendingRelease {
        Ref<SceneObject> object;
        TaskHandle timer;
    };

    static ResourceManager& Started();
    static GameObjectCache& PoolOf(const Template& source);
    static void StopTimersOf(const SceneObject& object);

    static inline std::map<std::string, const Template*, std::less<>> _objCache;
    static inline std::map<std::string, Sprite, std::less<>> _spriteCache;
    /// By the template's path.
    static inline std::map<std::string, GameObjectCache, std::less<>> _gameObjCache;
    static inline std::vector<PendingRelease> _pendingReleases;
};

}  // namespace brimbo
