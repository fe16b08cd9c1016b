#pragma once

#include "base/assets.h"
#include "base/file.h"

namespace brimbo {

/// Files that stand in for shipped ones during a test.
class TestAssets {
public:
    TestAssets() { Assets::AddRoot(_folder.Path()); }

    void Put(std::string_view file, std::string_view contents) const { File::Write(_folder.Path() / file, contents); }

private:
    TemporaryFolder _folder;
};

}  // namespace brimbo
