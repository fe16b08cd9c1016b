#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "base/data_node.h"

namespace brimbo {

class SceneObject;

/// A tree of objects described in JSON (see docs/templates.md). Everything here throws DataError, naming the file and
/// the field, when the description is wrong.
class Template {
public:
    /// Loaded once and kept for the life of the process, as are the DataNodes that components read from it.
    /// Null when there is no such file.
    static const Template* Find(std::string_view path);
    /// For one that must be there.
    static const Template& Get(std::string_view path);
    /// Makes `text` the template at `path`, for tests and tools.
    static const Template& Define(std::string path, std::string_view text);
    ~Template();

    const std::string& Path() const { return _path; }
    /// The root object's description, with everything inherited filled in.
    DataNode Root() const { return _expanded->Root(); }

    /// OnCreate and OnShow run inside the call. The object is named after the file.
    SceneObject& Instantiate(SceneObject* parent = nullptr) const;
    /// Bound but not yet created, so that the caller can place and prepare it before SetActive(true).
    SceneObject& InstantiateInactive(SceneObject* parent = nullptr) const;

private:
    Template(std::string path, DataNode source);
    static const Template& Remember(std::string path, DataNode source);

    std::string _path;
    std::unique_ptr<DataFile> _expanded;
};

/// A resource path, or "" for none.
void Read(DataNode node, const Template*& source);

}  // namespace brimbo
