/*
 * Wraps parsed JSON in small nodes that check each value's type as it is read. A DataFile owns the
 * tree and a DataNode points into it, so nodes are valid only while their file lives. The Read
 * overloads convert single values, and the wider ones build on the narrower through As. Failed
 * checks end in DataNode::Fail, which works out the value's place and throws.
 */
#include "base/data_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace brimbo {
namespace {

/// Nodes do not carry their place: it is searched for only when there is an error to report.
std::optional<std::string> PathTo(const Json& from, const Json* target) {
    // Compares addresses, not values, since an equal value may stand elsewhere in the tree.
    if (&from == target) return "";
    if (!from.is_structured()) return std::nullopt;
    for (const auto& member : from.items()) {
        // Builds the path on the way back up: the 1 in {"a": [5, 1]} gives "/a/1", as list items
        // have their index for a key.
        if (const auto rest = PathTo(member.value(), target)) return "/" + member.key() + *rest;
    }
    return std::nullopt;
}

template <class Vector>
void ReadVector(DataNode node, Vector& value) {
    const Json& json = node.Raw();
    // A single number fills every axis, so 2 reads as (2, 2, 2) for a Vec3.
    if (json.is_number()) {
        value = Vector(json.get<float>());
        return;
    }
    const auto isNumber = [](const Json& item) { return item.is_number(); };
    // The length is checked before the items, and both before `value` is touched, so a failed read
    // leaves it unchanged.
    if (!json.is_array() || std::ssize(json) != Vector::length() || !std::all_of(json.begin(), json.end(), isNumber)) {
        node.Fail(fmt::format("expected {} numbers", Vector::length()));
    }
    for (int axis = 0; axis < Vector::length(); ++axis) value[axis] = json[axis].template get<float>();
}

}  // namespace

bool DataNode::IsBool() const {
    return _value->is_boolean();
}
bool DataNode::IsNumber() const {
    return _value->is_number();
}
bool DataNode::IsText() const {
    return _value->is_string();
}
bool DataNode::IsList() const {
    return _value->is_array();
}
bool DataNode::IsObject() const {
    return _value->is_object();
}

std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!IsObject()) Fail("expected an object");
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        // A member set to null counts as absent, here and in Members.
        if (name == key && !value.is_null()) return DataNode(*_file, value);
    }
    return std::nullopt;
}

DataNode DataNode::operator[](std::string_view key) const {
    const std::optional<DataNode> member = Find(key);
    // Fails on the object itself, because a missing member has no place of its own to report.
    if (!member) Fail(fmt::format("\"{}\" is missing", key));
    return *member;
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsList()) Fail("expected a list");
    std::vector<DataNode> items;
    // Null items are kept, unlike null members, so positions match the file.
    for (const Json& item : *_value) items.emplace_back(*_file, item);
    return items;
}

std::vector<DataNode::Member> DataNode::Members() const {
    if (!IsObject()) Fail("expected an object");
    std::vector<Member> members;
    for (const auto& [name, value] : _value->get_ref<const Json::object_t&>()) {
        if (!value.is_null()) members.push_back({name, DataNode(*_file, value)});
    }
    return members;
}

void DataNode::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : Members()) {
        if (std::find(keys.begin(), keys.end(), key) == keys.end()) {
            // Fails on the value, so that the error's path ends in the unknown key.
            value.Fail(fmt::format("unknown field; expected one of {}", fmt::join(keys, ", ")));
        }
    }
}

std::string_view DataNode::Text() const {
    if (!IsText()) Fail("expected a text");
    // The view points into the tree. Copy it if it must outlive the file.
    return _value->get_ref<const std::string&>();
}

// Returns the position in `names`, so a caller that maps it to an enum has to list the names in
// the enum's order.
int DataNode::IndexAmong(std::initializer_list<std::string_view> names) const {
    const auto name = std::find(names.begin(), names.end(), Text());
    if (name == names.end()) Fail(fmt::format("expected one of {}", fmt::join(names, ", ")));
    return static_cast<int>(name - names.begin());
}

// Does not return, which is why callers go on without a check. A message reads like
// "settings.json: server/rooms: expected a text"; the leading slash is cut off, and an empty path
// is shown as "top level".
void DataNode::Fail(std::string_view problem) const {
    const std::string path = PathTo(_file->Root().Raw(), _value).value_or("");
    throw DataError(fmt::format("{}: {}: {}", _file->Name(), path.empty() ? "top level" : path.substr(1), problem));
}

DataFile::DataFile(std::string name, std::unique_ptr<Json> root) : _name(std::move(name)), _root(std::move(root)) {}

DataFile::~DataFile() = default;

std::unique_ptr<DataFile> DataFile::Parse(std::string name, std::string_view text) {
    try {
        // The third argument makes errors throw, and the last lets files contain comments.
        auto root = std::make_unique<Json>(Json::parse(text, nullptr, true, /*ignore_comments=*/true));
        // `name` is moved from only once the parse has succeeded, since the catch below still
        // needs it.
        return std::make_unique<DataFile>(std::move(name), std::move(root));
    } catch (const Json::exception& error) {
        // The parser goes on to quote the text around the error, which in a settings file may be a secret.
        const std::string_view message = error.what();
        // If the marker is not in the message, find returns npos and the whole message is kept.
        throw DataError(fmt::format("{}: {}", name, message.substr(0, message.find("; last read"))));
    }
}

void Read(DataNode node, bool& value) {
    if (!node.IsBool()) node.Fail("expected true or false");
    value = node.Raw().get<bool>();
}

void Read(DataNode node, int64_t& value) {
    // A number written as 3.0 is stored as a float and is refused here.
    if (!node.Raw().is_number_integer()) node.Fail("expected a whole number");
    value = node.Raw().get<int64_t>();
}

void Read(DataNode node, int& value) {
    // Goes through 64 bits so that 3000000000 is reported as too large instead of wrapping to a
    // negative number.
    const auto wide = node.As<int64_t>();
    if (!std::in_range<int>(wide)) node.Fail("the number is too large");
    value = static_cast<int>(wide);
}

void Read(DataNode node, double& value) {
    // Whole numbers pass too, so 3 and 3.0 both work.
    if (!node.IsNumber()) node.Fail("expected a number");
    value = node.Raw().get<double>();
}

void Read(DataNode node, float& value) {
    value = static_cast<float>(node.As<double>());
}
void Read(DataNode node, std::string& value) {
    value = node.Text();
}
void Read(DataNode node, Vec2& value) {
    ReadVector(node, value);
}
void Read(DataNode node, Vec3& value) {
    ReadVector(node, value);
}
void Read(DataNode node, Vec4& value) {
    ReadVector(node, value);
}
void Read(DataNode node, Quat& value) {
    // Rotations are written as three angles, or as one number for all three axes, by the rules for
    // a Vec3.
    value = Euler(node.As<Vec3>());
}
void Read(DataNode node, std::optional<DataNode>& value) {
    // Keeps the node as it is, with no check of its type, for a caller that reads it later. The
    // file has to live until then.
    value = node;
}

}  // namespace brimbo
