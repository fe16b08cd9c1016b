/*
 * Holds at most one scene request and carries it on with each AdvanceLoad call: the template is
 * read, its objects are built inactive, and the root is handed back. Enter then records the root's
 * name as the current scene and activates it.
 */
#include "engine/scene/scenes.h"

#include <optional>

#include "engine/scene/scene_object.h"
#include "engine/scene/template.h"

namespace brimbo {
namespace {

struct Request {
    std::string name;
    bool inOneGo = true;
    std::shared_ptr<SceneLoad> load = std::make_shared<SceneLoad>();
    const Template* source = nullptr;
    // If the waiting root is destroyed, this reads as null and the next step builds the objects
    // again from the template.
    Ref<SceneObject> root;
};

std::optional<Request> request;
std::string current;

void Begin(std::string name, bool inOneGo) {
    // The replaced request may already have built its inactive objects, which would otherwise stay
    // in the tree.
    if (request && request->root) request->root->Destroy();
    request = Request{std::move(name), inOneGo};
}

/// One frame's share: reading the template, then building its objects.
void LoadFurther(Request& loading) {
    if (!loading.source) {
        loading.source = &Template::Get("Scene/" + loading.name);
        loading.load->progress = SceneLoad::READY / 2;
        if (!loading.inOneGo) return;
    }
    loading.root = &loading.source->InstantiateInactive();
    loading.load->progress = SceneLoad::READY;
}

}  // namespace

void Scenes::Load(std::string name) {
    Begin(std::move(name), true);
}

std::shared_ptr<SceneLoad> Scenes::LoadAsync(std::string name) {
    Begin(std::move(name), false);
    return request->load;
}

const std::string& Scenes::Current() {
    return current;
}

Signal<>& Scenes::Leaving() {
    static Signal<> leaving;
    return leaving;
}

SceneObject* Scenes::AdvanceLoad() {
    if (!request) return nullptr;
    // Taken out while it works, so that a broken scene fails once and not every frame.
    Request loading = *std::exchange(request, std::nullopt);
    // Noted before the work, so an asynchronous scene needs at least three calls: read, build,
    // enter. A scene loaded in one go needs one.
    const bool wasReady = loading.root;
    if (!wasReady) LoadFurther(loading);
    if (loading.inOneGo || (wasReady && loading.load->allowActivation)) {
        *loading.load = {.progress = 1, .done = true};
        return loading.root;
    }
    request = std::move(loading);
    return nullptr;
}

void Scenes::Enter(SceneObject& root) {
    current = root.Name();
    root.SetActive(true);
}

}  // namespace brimbo
