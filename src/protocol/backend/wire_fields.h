#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brimbo {

using TextMap = std::map<std::string, std::string>;
using CountMap = std::map<std::string, int>;

/// A message is not JSON, lacks a field, or has one of the wrong type or range.
struct WireError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class WireFields;

template <class T>
concept WireMessage = requires(T message, WireFields& fields) {
    message.Fields(fields);
};

/// One JSON object being written or read. A message names its fields once, in `void Fields(WireFields&)`, and that
/// serves both directions. Reading is strict: only std::optional fields may be missing, and numbers must be whole.
class WireFields {
public:
    using Visitor = std::function<void(WireFields&)>;

    static std::string Write(const Visitor& visit);
    static void Read(std::string_view text, const Visitor& visit);

    void operator()(const char* name, bool& value);
    void operator()(const char* name, int& value);
    void operator()(const char* name, int64_t& value);
    void operator()(const char* name, double& value);
    void operator()(const char* name, std::string& value);
    void operator()(const char* name, std::vector<std::string>& values);
    void operator()(const char* name, TextMap& values);
    void operator()(const char* name, CountMap& values);

    /// For a message that is nothing but a map.
    void EveryMember(CountMap& values);

    template <WireMessage Message>
    void operator()(const char* name, Message& message) {
        Object(name, [&](WireFields& fields) { message.Fields(fields); });
    }

    template <WireMessage Message>
    void operator()(const char* name, std::vector<Message>& messages) {
        messages.resize(ArraySize(name, messages.size()));
        for (size_t i = 0; i < messages.size(); ++i) {
            Element(name, i, [&](WireFields& fields) { messages[i].Fields(fields); });
        }
    }

    template <class T>
    void operator()(const char* name, std::optional<T>& value) {
        if (_reading && Has(name)) value.emplace();
        if (value) (*this)(name, *value);
    }

private:
    WireFields(nlohmann::json& object, bool reading);

    template <class T>
    void Value(const char* name, T& value);
    nlohmann::json& Member(const char* name);
    bool Has(const char* name) const;
    void Object(const char* name, const Visitor& visit);
    size_t ArraySize(const char* name, size_t sizeToWrite);
    void Element(const char* name, size_t index, const Visitor& visit);

    nlohmann::json& _object;
    bool _reading;
};

template <WireMessage Message>
std::string EncodeMessage(Message message) {
    return WireFields::Write([&](WireFields& fields) { message.Fields(fields); });
}

/// Throws WireError.
template <WireMessage Message>
Message DecodeMessage(std::string_view text) {
    Message message{};
    WireFields::Read(text, [&](WireFields& fields) { message.Fields(fields); });
    return message;
}

}  // namespace brimbo
