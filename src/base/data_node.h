// Reading hand-written JSON. Whatever is wrong with it becomes a DataError that names the file and the field.
#pragma once

#include <array>
#include <initializer_list>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace brimbo {

using Json = nlohmann::ordered_json;

class DataError : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

class DataFile;

/// A value inside a DataFile. Two pointers wide, and valid for as long as the file is.
/// A type becomes readable by declaring `void Read(DataNode, Type&)` beside it.
class DataNode {
public:
    struct Member;

    DataNode(const DataFile& file, const Json& value) : _file(&file), _value(&value) {}

    bool IsBool() const;
    bool IsNumber() const;
    bool IsText() const;
    bool IsList() const;
    bool IsObject() const;

    /// A member that is null counts as absent.
    std::optional<DataNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }
    /// A member that must be there.
    DataNode operator[](std::string_view key) const;
    std::vector<DataNode> Items() const;
    std::vector<Member> Members() const;
    /// Fails on any other member, so that a misspelt field is not silently ignored.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    std::string_view Text() const;
    template <class T>
    T As() const {
        T value{};
        Read(*this, value);
        return value;
    }
    template <class T>
    T Get(std::string_view key, T fallback) const {
        Optional(key, fallback);
        return fallback;
    }
    /// Reads the member into `value` when it is there.
    template <class T>
    void Optional(std::string_view key, T& value) const {
        if (const auto member = Find(key)) Read(*member, value);
    }
    /// An enumerator by name; the names are in the enumeration's order.
    template <class Enum>
    Enum Choice(std::initializer_list<std::string_view> names) const {
        return static_cast<Enum>(IndexAmong(names));
    }

    [[noreturn]] void Fail(std::string_view problem) const;
    /// The value itself. Its address identifies the node, for caching what is built from it.
    const Json& Raw() const { return *_value; }

private:
    int IndexAmong(std::initializer_list<std::string_view> names) const;

    const DataFile* _file;
    const Json* _value;
};

struct DataNode::Member {
    std::string_view key;
    DataNode value;
};

/// A parsed JSON document, which may hold // comments. `name` is what errors call it.
class DataFile {
public:
    DataFile(std::string name, std::unique_ptr<Json> root);
    static std::unique_ptr<DataFile> Parse(std::string name, std::string_view text);
    ~DataFile();

    const std::string& Name() const { return _name; }
    DataNode Root() const { return {*this, *_root}; }

private:
    std::string _name;
    std::unique_ptr<Json> _root;
};

void Read(DataNode node, bool& value);
void Read(DataNode node, int& value);
void Read(DataNode node, int64_t& value);
void Read(DataNode node, float& value);
void Read(DataNode node, double& value);
void Read(DataNode node, std::string& value);
/// A list of numbers, or one number for all axes.
void Read(DataNode node, Vec2& value);
void Read(DataNode node, Vec3& value);
void Read(DataNode node, Vec4& value);
/// [pitch, yaw, roll] in degrees.
void Read(DataNode node, Quat& value);
/// Keeps the node, to be read later.
void Read(DataNode node, std::optional<DataNode>& value);

template <class T>
void Read(DataNode node, std::optional<T>& value) {
    Read(node, value.emplace());
}

template <class T>
void Read(DataNode node, std::vector<T>& values) {
    values.clear();
    for (const DataNode item : node.Items()) values.push_back(item.As<T>());
}

template <class T, size_t COUNT>
void Read(DataNode node, std::array<T, COUNT>& values) {
    std::vector<T> items;
    Read(node, items);
    if (items.size() != COUNT) node.Fail("expected " + std::to_string(COUNT) + " entries");
    std::move(items.begin(), items.end(), values.begin());
}

}  // namespace brimbo
