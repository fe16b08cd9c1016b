// What is read from the player's disk. An input is the file.
#include "app/settings.h"
#include "base/data_node.h"
#include "base/file.h"
#include "base/text.h"
#include "foundation/files/game_security.h"
#include "foundation/files/sealed_line.h"
#include "foundation/xml/plix_document.h"
#include "fuzz/fuzz_target.h"

namespace brimbo {
namespace {

/// Runs `work`, which may refuse its input with that exception and no other.
template <class Refusal>
void MayRefuse(const auto& work) {
    // Only the named type, or one derived from it, is caught; an exception of another type goes on
    // to the caller.
    try {
        work();
    } catch (const Refusal&) {
        return;
    }
}

class CodecTarget final : public FuzzTarget {
    void Run(std::string_view input) override {
        std::string text;
        bool damaged = false;
        MayRefuse<std::invalid_argument>([&] { _decoder.Converter(input, text, damaged); });
        // This call stands outside MayRefuse, so an exception is not an accepted answer even to
        // bytes that were never sealed.
        SealedLine::Open(input);

        if (input.empty() || !Text::IsValidUtf8(input)) return;
        std::string line;
        _encoder.Converter(input, line);
        // Here `damaged` may still be true from the first decoding, so the check below also needs
        // Converter to set the flag afresh on each call.
        _decoder.Converter(line, text, damaged);
        Promise(!damaged && text == input, "what is encoded decodes to the same text");
        Promise(SealedLine::Open(SealedLine::Seal(line)) == line, "a kept file opens to its line");
    }

    // Kept between inputs, as their buffers are between files.
    GameSecurity::Encoder _encoder;
    GameSecurity::Decoder _decoder;
};

class XmlTarget final : public FuzzTarget {
    void Run(std::string_view input) override {
        MayRefuse<XMLParsingException>([&] {
            const PlixDocument document(input);
            ReadNumbers(*document.RootNode());
            const PlixDocument rewritten(document.GetXMLString());
        });
    }

    // Walks the tree depth first. Each attribute has a MayRefuse of its own, so one that holds no
    // number does not keep the rest from being read.
    static void ReadNumbers(const PlixNode& node) {
        for (const PlixAttribute& attribute : node.Attributes()) {
            MayRefuse<std::invalid_argument>([&] {
                // When this read throws, the two whole-number reads below are skipped for that
                // attribute.
                Promise(std::isfinite(node.GetAttributeFloat(attribute.name)), "a number is finite");
                node.GetAttributeLong(attribute.name);
                node.GetAttributeInt(attribute.name);
            });
        }
        for (const PlixNode& child : node.SubNodes()) ReadNumbers(child);
    }
};

class SettingsTarget final : public FuzzTarget {
    void Run(std::string_view input) override {
        // The folder is kept between inputs, so the file has to be written before each load, or
        // Load would meet the settings of the input before.
        File::Write(_home.Path() / "settings.json", input);
        MayRefuse<DataError>([&] { Settings::Load(_home.Path()); });
    }

    TemporaryFolder _home;
};

}  // namespace

std::unique_ptr<FuzzTarget> MakeCodecTarget() {
    return std::make_unique<CodecTarget>();
}
std::unique_ptr<FuzzTarget> MakeXmlTarget() {
    return std::make_unique<XmlTarget>();
}
std::unique_ptr<FuzzTarget> MakeSettingsTarget() {
    return std::make_unique<SettingsTarget>();
}

}  // namespace brimbo
