/*
 * Turns template files into live objects. A template is expanded once, when Find or Define first
 * meets its path, and stays in the loaded map, so later calls share one tree. Instantiating walks
 * that tree and then the components found: Builder::Build makes every object and component, and
 * Builder::Bind reads the components' fields. The root is inactive throughout and gets its parent
 * only after both have succeeded.
 */
#include "engine/scene/template.h"

#include <fmt/core.h>

#include <map>

#include "base/assets.h"
#include "engine/scene/schema.h"
#include "engine/scene/template_expansion.h"

namespace brimbo {
namespace {

std::map<std::string, std::unique_ptr<Template>, std::less<>> loaded;

/// Makes all objects and components first and reads the fields afterwards, so that references can point anywhere.
class Builder {
public:
    void Build(SceneObject& object, DataNode description) {
        for (const auto& [key, value] : description.Members()) {
            if (IsComponentKey(key)) {
                AddComponent(object, key, value);
            } else if (key != "children") {
                SetProperty(object, key, value);
            }
        }
        if (const auto children = description.Find("children")) {
            for (const auto& [name, child] : children->Members()) {
                Build(SceneObject::Create(std::string(name), &object), child);
            }
        }
    }

    void Bind() const {
        for (const auto& [component, schema, fields] : _unbound) {
            const Binding binding(component->Object());
            for (const auto& [name, value] : fields.Members()) {
                const Schema::Reader* read = schema->FindField(name);
                if (!read) value.Fail("unknown field; expected one of " + schema->FieldNames());
                (*read)(*component, value);
            }
        }
    }

private:
    struct Unbound {
        Component* component;
        const Schema* schema;
        DataNode fields;
    };

    void AddComponent(SceneObject& object, std::string_view key, DataNode fields) {
        // Keys within one JSON object should differ, so a suffix lets an object carry two
        // components of a kind: "Image#2" looks up "Image". Without a '#' the whole key is used.
        const Schema* schema = Schema::Named(key.substr(0, key.find('#')));
        if (!schema) fields.Fail("unknown component");
        _unbound.push_back({&object.Attach(schema->Make()), schema, fields});
    }

    void SetProperty(SceneObject& object, std::string_view key, DataNode value) const {
        if (key == "position") return object.LocalPosition(value.As<Vec3>());
        if (key == "rotation") return object.LocalRotation(value.As<Quat>());
        if (key == "scale") return object.LocalScale(value.As<Vec3>());
        if (key == "tag") return object.Tag(value.As<std::string>());
        if (key == "layer") return object.SetLayer(value.As<Layer>());
        if (key != "active") value.Fail("unknown field of an object");
        // The root stays off until it is bound.
        if (object.Parent()) object.SetActive(value.As<bool>());
    }

    std::vector<Unbound> _unbound;
};

}  // namespace

// The file name is built from _path because path has been moved from by then, so _path must stay
// declared before _expanded.
Template::Template(std::string path, DataNode source)
    : _path(std::move(path)), _expanded(ExpandTemplate(_path + ".json", source)) {}

Template::~Template() = default;

// The expansion runs before the insertion, so a description that throws leaves nothing in the map.
// Find calls this only after its own lookup has missed; a duplicate therefore comes from Define.
const Template& Template::Remember(std::string path, DataNode source) {
    std::unique_ptr<Template> made(new Template(path, source));
    const auto [entry, isNew] = loaded.emplace(path, std::move(made));
    if (!isNew) throw DataError(path + ": this template is already loaded");
    return *entry->second;
}

const Template* Template::Find(std::string_view path) {
    if (const auto known = loaded.find(path); known != loaded.end()) return known->second.get();
    const std::optional<DataNode> source = Assets::FindData(path);
    return source ? &Remember(std::string(path), *source) : nullptr;
}

const Template& Template::Get(std::string_view path) {
    const Template* found = Find(path);
    if (!found) throw DataError(fmt::format("{}.json: no such template", path));
    return *found;
}

const Template& Template::Define(std::string path, std::string_view text) {
    const auto source = DataFile::Parse(path + ".json", text);
    return Remember(std::move(path), source->Root());
}

SceneObject& Template::Instantiate(SceneObject* parent) const {
    SceneObject& root = InstantiateInactive(parent);
    // SetProperty passes over the root's "active", so it takes effect here; without one the object
    // is switched on.
    root.SetActive(Root().Get("active", true));
    return root;
}

SceneObject& Template::InstantiateInactive(SceneObject* parent) const {
    // "Menus/Pause" gives the name "Pause". With no slash, rfind returns npos, npos + 1 is 0, and
    // the whole path is the name.
    SceneObject& root = SceneObject::Create(_path.substr(_path.rfind('/') + 1));
    root.SetActive(false);
    // Set before Build, so that a "layer" in the description replaces the parent's.
    if (parent) root.SetLayer(parent->GetLayer());
    try {
        Builder builder;
        builder.Build(root, Root());
        builder.Bind();
    } catch (...) {
        root.Destroy();
        throw;
    }
    // Has to follow Build: SetProperty knows the root by its having no parent. It also keeps a
    // failed build from ever hanging under the parent.
    if (parent) root.SetParent(parent);
    return root;
}

void Read(DataNode node, const Template*& source) {
    source = node.Text().empty() ? nullptr : Template::Find(node.Text());
    if (!source && !node.Text().empty()) node.Fail("no such template");
}

}  // namespace brimbo
