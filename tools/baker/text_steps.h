#pragma once

#include <filesystem>

namespace brimbo {

/// Encodes each data/EncryData/<table>.xml as EncryData/<table>.txt. Malformed XML fails the build.
void BakeTables(const std::filesystem::path& out);

/// Joins data/Data/string/<area>.xml into Data/string.xml. A key that is there twice fails the build.
void BakeStrings(const std::filesystem::path& out);

}  // namespace brimbo
