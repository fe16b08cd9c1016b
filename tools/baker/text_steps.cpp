#include "baker/text_steps.h"

#include <fmt/core.h>

#include <map>

#include "base/assets.h"
#include "base/file.h"
#include "foundation/files/game_security.h"
#include "foundation/xml/plix_document.h"

namespace brimbo {
namespace {

PlixDocument Parse(const std::string& path, std::string_view text) {
    try {
        return PlixDocument(text);
    } catch (const XMLParsingException& error) {
        throw DataError(fmt::format("{}.xml: {}", path, error.what()));
    }
}

/// Nothing is escaped, so a text that holds a double quote needs single ones around it.
std::string EntryLine(const PlixNode& entry) {
    std::string line = "\t<text";
    for (const auto& [name, value] : entry.Attributes()) {
        line += fmt::format(" {0}={1}{2}{1}", name, value.find('"') == value.npos ? '"' : '\'', value);
    }
    return line + " />\n";
}

}  // namespace

void BakeTables(const std::filesystem::path& out) {
    for (const std::string& path : Assets::List("EncryData", ".xml")) {
        std::string line;
        GameSecurity::Encoder().Converter(Parse(path, Assets::Read(path, ".xml").value()).GetXMLString(), line);
        File::Write(out / (path + ".txt"), line);
    }
}

void BakeStrings(const std::filesystem::path& out) {
    std::map<std::string, std::string> areaOfKey;
    std::string table = "<strings>\n";
    for (const std::string& path : Assets::List("Data/string", ".xml")) {
        const PlixDocument area = Parse(path, Assets::Read(path, ".xml").value());
        for (const PlixNode& entry : area.RootNode()->SubNodes()) {
            const auto [key, isNew] = areaOfKey.emplace(entry.GetAttributeText("id"), path);
            if (!isNew)
                throw DataError(fmt::format(R"({}.xml: "{}" is also in {}.xml)", path, key->first, key->second));
            table += EntryLine(entry);
        }
    }
    File::Write(out / "Data/string.xml", table + "</strings>\n");
}

}  // namespace brimbo
