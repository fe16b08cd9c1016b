/*
 * Reads materials and blend modes from data, where a material is either an object or the path of a
 * file that holds one.
 */
#include "engine/render/material.h"

#include "base/assets.h"
#include "engine/scene/palette.h"

namespace brimbo {

Material Material::Load(std::string_view path) {
    return Assets::Data(path).As<Material>();
}

void Read(DataNode node, Material& material) {
    if (node.IsText()) {
        const std::optional<DataNode> file = Assets::FindData(node.Text());
        // The file must hold an object, not another path, so the call below goes only one level
        // deep.
        if (!file || !file->IsObject()) node.Fail("there is no such material");
        return Read(*file, material);
    }
    node.AllowOnly({"shader", "blend", "color", "team", "flash", "texture", "offset", "outline", "twoSided"});
    if (const auto shader = node.Find("shader")) {
        // The names stand in the order of the Shader values, so a new shader belongs at the same
        // place in both lists.
        material.shader = shader->Choice<Shader>({"toon", "unlit", "silhouette", "see_through"});
    }
    node.Optional("blend", material.blend);
    node.Optional("color", material.color);
    node.Optional("team", material.team);
    node.Optional("flash", material.flash);
    node.Optional("texture", material.texture);
    node.Optional("offset", material.offset);
    node.Optional("outline", material.outline);
    node.Optional("twoSided", material.twoSided);
    // Checked while the node is at hand, so the error can point at the field.
    if (!material.texture.empty() && !Assets::Find(material.texture, ".svg"))
        node["texture"].Fail("there is no such picture");
}

void Read(DataNode node, Blend& blend) {
    blend = node.Choice<Blend>({"solid", "alpha", "add"});
}

}  // namespace brimbo
