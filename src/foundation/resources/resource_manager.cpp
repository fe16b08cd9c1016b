/*
 * Lends, poses and takes back pooled instances. A path leads through LoadObject to its template
 * and through PoolOf to that template's pool; the Load that takes a pool does the actual lending.
 * Release hides the instance and parks it under the manager's own object. Delayed releases wait in
 * one shared list, which lending and releasing both clear of the object at hand.
 */
#include "foundation/resources/resource_manager.h"

#include <algorithm>

#include "engine/render/particle_system.h"
#include "engine/scene/template.h"

namespace brimbo {
namespace {

// Whatever the loader returns is stored, null or empty included, so a failed path is not tried
// again.
template <class Cache, class Loader>
auto Cached(Cache& cache, std::string_view path, Loader load) {
    const auto known = cache.find(path);
    return known != cache.end() ? known->second : cache.emplace(path, load(path)).first->second;
}

}  // namespace

void ResourceManager::Initialize() {
    AdoptOrCreate("ResourceManager");
}

ResourceManager& ResourceManager::Started() {
    if (!_instance) Initialize();
    return *_instance;
}

SceneObject* ResourceManager::Load(std::string_view path, SceneObject* parent, Vec3 pos, Quat rot, Vec3 scale) {
    GameObjectCache* cache = LoadCache(path);
    return cache ? Load(*cache, parent, pos, rot, scale) : nullptr;
}

SceneObject* ResourceManager::Load(const Template& source, SceneObject* parent, Vec3 pos, Quat rot, Vec3 scale) {
    return Load(PoolOf(source), parent, pos, rot, scale);
}

SceneObject* ResourceManager::Load(GameObjectCache& cache, SceneObject* parent, Vec3 pos, Quat rot, Vec3 scale) {
    SceneObject& object = cache.GetObject();
    // An instance hidden along with its old parent counts as free while its timer still runs. Left
    // running, that timer would release it from its new borrower.
    StopTimersOf(object);
    // One that was only hidden by its old parent would otherwise show before it is posed.
    object.SetActive(false);
    object.SetParent(parent);
    object.LocalPosition(pos);
    object.LocalRotation(rot);
    object.LocalScale(scale);
    object.SetActive(true);
    return &object;
}

void ResourceManager::Release(SceneObject* object) {
    if (!object) return;
    StopTimersOf(*object);
    object->SetActive(false);
    if (_instance) object->SetParent(&_instance->Object());
}

bool ResourceManager::IsPooled(const SceneObject& object) {
    return std::ranges::any_of(_gameObjCache, [&](const auto& pool) { return pool.second.Holds(object); });
}

void ResourceManager::ReleaseAtTime(SceneObject* object, float seconds) {
    if (!object) return;
    // The timer holds a Ref, so if the object is destroyed in the meantime, Release receives null
    // and does nothing.
    const TaskHandle timer = Started().After(seconds, [lent = Ref(object)] { Release(lent); });
    _pendingReleases.push_back({object, timer});
}

void ResourceManager::StopTimersOf(const SceneObject& object) {
    for (const PendingRelease& pending : _pendingReleases) {
        if (pending.object == &object) pending.timer.Stop();
    }
    // Sweeps out the timers stopped above together with those of other objects that have already
    // run out.
    std::erase_if(_pendingReleases, [](const PendingRelease& pending) { return !pending.timer.IsRunning(); });
}

void ResourceManager::ReleaseParticleAtTime(SceneObject* object, float seconds) {
    if (!object) return;
    for (ParticleSystem* particles : object->GetAllInChildren<ParticleSystem>()) particles->Stop();
    ReleaseAtTime(object, seconds);
}

void ResourceManager::PreLoad(std::string_view path, int count) {
    if (GameObjectCache* cache = LoadCache(path)) cache->PreLoad(count, &Started().Object());
}

// Templates and sprites stay cached; only the pools go, and with them every pointer that LoadCache
// gave out.
void ResourceManager::Clean() {
    for (auto& [path, cache] : _gameObjCache) cache.Clean();
    _gameObjCache.clear();
}

const Template* ResourceManager::LoadObject(std::string_view path) {
    return Cached(_objCache, path, Template::Find);
}

Sprite ResourceManager::LoadSprite(std::string_view path) {
    return Cached(_spriteCache, path, Sprite::Load);
}

GameObjectCache* ResourceManager::LoadCache(std::string_view path) {
    if (const Template* source = LoadObject(path)) return &PoolOf(*source);
    Log::Debug("Error : object path not found");
    return nullptr;
}

GameObjectCache& ResourceManager::PoolOf(const Template& source) {
    Started();
    // An existing pool is returned untouched. Map nodes don't move, so the reference stays good
    // while other pools are added.
    return _gameObjCache.try_emplace(source.Path(), source).first->second;
}

}  // namespace brimbo
