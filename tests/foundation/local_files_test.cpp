/*
 * Checks how the game stores its local files. The codec turns a text into one Base64 line under a
 * fresh key and tells damage apart from a good text. Above it, Util finds the folder for each
 * platform, reads XML files that may be damaged, and keeps important files in two copies. The last
 * test follows the options through saving and loading. Tests that touch the disk first create a
 * Sandbox, and those that expect a complaint also capture the log.
 */
#include "foundation/files/local_files.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "base/file.h"
#include "foundation/files/game_security.h"
#include "foundation/option_manager.h"
#include "foundation/xml/plix_node.h"
#include "protocol/cipher/base64.h"
#include "scenario/sandbox.h"
#include "support/log_capture.h"

namespace brimbo {
namespace {

namespace fs = std::filesystem;

std::string Encode(std::string_view text) {
    std::string line;
    GameSecurity::Encoder().Converter(text, line);
    return line;
}

/// The text, and whether it was reported as damaged.
std::pair<std::string, bool> Decode(std::string_view line) {
    std::pair<std::string, bool> result;
    GameSecurity::Decoder().Converter(line, result.first, result.second);
    return result;
}

TEST(Codec, RestoresTextsOfEveryFillUnderAFreshKey) {
    for (const std::string& text : std::vector<std::string>{"", "a", "ab", "골", std::string(1000, 'x')}) {
        const std::string line = Encode(text);
        // Base64 writes four characters for each group of three bytes, with the last group padded;
        // adding 2 before the division rounds up. The short texts of 0 to 3 bytes cover each way
        // of filling that group.
        EXPECT_EQ(line.size(), (text.size() + GameSecurity::HEADER_SIZE + 2) / 3 * 4);
        EXPECT_NE(line, Encode(text));
        EXPECT_EQ(Decode(line), std::pair(text, false));
    }
}

TEST(Codec, StillReadsALineThatAPlayerHasStored) {
    // A fixed line rather than one from Encode: a change made to the encoder and the decoder alike
    // would pass the round trip above, yet leave players unable to read what they have stored.
    const char* line =
        "pBNYvoV/wqtU5t2Yl8iY2QacgJCSmJ2pAeyFwJGonnkMPIownHiTSQ8Mj2CbCJQZClyMUMbVSOxVkVGFxeVNvFDhVvXAtU6M"
        "UzFbJc9FQ1xeAVgVyhVELFlRXUXJJRnxhaQCiBTwGsGA9Af4E4AfkYPEBCgeUBBhjhQJGB1gFTGJZA5IGDAWAdS50r1H/Q==";
    EXPECT_EQ(Decode(line), std::pair(std::string(130, 'z'), false));
}

TEST(Codec, KeyBytesDifferAndStayInRange) {
    for (int i = 0; i < 200; ++i) {
        GameSecurity::Key key{};
        GameSecurity::Encoder::MakeKey(key);
        // The set sorts the bytes and drops repeats, so its size proves that they differ, and its
        // two ends are the least and the greatest.
        const std::set<int> bytes(key.begin(), key.end());
        ASSERT_EQ(bytes.size(), key.size());
        ASSERT_GE(*bytes.begin(), GameSecurity::KEY_MIN);
        ASSERT_LE(*bytes.rbegin(), GameSecurity::KEY_MAX);
    }
}

TEST(Codec, ReportsDamage) {
    std::string record = *DecodeBase64(Encode("abcd"));
    // The last byte belongs to the last letter, and flipping its lowest bit turns d into e. The
    // text still comes back, marked as damaged, so a caller must look at the flag and not at the
    // text alone.
    record.back() ^= 1;
    EXPECT_EQ(Decode(EncodeBase64(record)), std::pair(std::string("abce"), true));

    const std::pair<std::string, bool> nothing("", true);
    EXPECT_EQ(Decode(""), nothing);
    // Twelve characters are valid Base64 but hold only 9 bytes, too few for the whole record.
    EXPECT_EQ(Decode(Encode("abc").substr(0, 12)), nothing);
    EXPECT_EQ(Decode(Encode("abc").insert(4, "    ")), nothing) << "blanks count towards the promised length";
    EXPECT_THROW(Decode("not Base64!"), std::invalid_argument);
}

TEST(LocalFiles, LiveWhereThePlatformKeepsThem) {
    const std::pair<Platform, const char*> cases[] = {{Platform::ANDROID, "/home/opt.dat"},
                                                      {Platform::IOS, "/home/Documents/opt.dat"},
                                                      {Platform::DESKTOP, "/home/opt.dat"}};
    for (const auto& [platform, path] : cases) {
        Device::Configure({.platform = platform, .folder = "/home"});
        EXPECT_EQ(Util::PathForDocumentsFile("opt.dat"), path);
    }
}

TEST(LocalFiles, ArePrivateAndAFailedWriteIsOnlyLogged) {
    const Sandbox sandbox;
    const LogCapture log;
    Util::WriteStringToFile("two\nlines", "a.dat");
    EXPECT_EQ(Util::ReadStringFromFile("a.dat"), "two\nlines");
    EXPECT_EQ(fs::status(Util::PathForDocumentsFile("a.dat")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // A directory of that name makes the write fail. The call must return normally and leave only
    // a log line.
    fs::create_directory(Util::PathForDocumentsFile("b.dat"));
    Util::WriteStringToFile("text", "b.dat");
    EXPECT_TRUE(log.Has("Could not save b.dat"));
}

TEST(LocalFiles, ADamagedOneCountsAsAbsent) {
    const Sandbox sandbox;
    const LogCapture log;
    const auto readCount = [](const PlixNode& root) { root.GetAttributeInt("count"); };
    // A file that was never written is no damage, so it adds nothing to the three log lines
    // counted below.
    EXPECT_FALSE(Util::ReadXmlFromFile("ads.dat", readCount));

    // Three kinds of damage: no Base64, XML that is cut short, and sound XML whose count is no
    // number. The last one shows only inside the callback, so an error raised there also makes the
    // file count as absent.
    for (const std::string& line : {std::string("???"), Encode("<ads count="), Encode(R"(<ads count="x" />)")}) {
        Util::WriteEncryToFile(line, "ads.dat");
        EXPECT_FALSE(Util::ReadXmlFromFile("ads.dat", readCount));
    }
    EXPECT_EQ(log.Count("Ignoring ads.dat"), 3);
}

// A file that the player cannot do without is kept twice: cut short, emptied or changed by a byte, either one leaves
// the other, and with both damaged something is still there, which is not the same as nothing.
TEST(KeptFiles, EitherCopyServesAndBothDamagedAreToldFromNone) {
    const Sandbox sandbox;
    const auto whole = [](std::string_view text) { return text.starts_with("{"); };
    const auto read = [&] { return Util::ReadKeptFile("journal.dat", whole); };
    EXPECT_EQ(read().state, Util::KEPT_STATE::ABSENT);
    const std::string path = Util::PathForDocumentsFile("journal.dat");
    const std::string copy = Util::PathForDocumentsFile(Util::KeptCopyName("journal.dat"));
    const std::function<std::string(std::string)> damages[] = {
        [](std::string line) { return line.substr(0, line.size() / 2); },
        [](std::string) { return std::string(); },
        [](std::string line) { return line.replace(line.size() / 2, 1, line[line.size() / 2] == 'A' ? "B" : "A"); },
    };
    for (const auto& damage : damages) {
        for (const std::string& file : {path, copy}) {
            // Writes both copies afresh, since the previous round left one of them damaged.
            Util::WriteKeptFile("{\"kept\": 1}", "journal.dat");
            File::Write(file, damage(File::Read(file).value()));
            EXPECT_EQ(read().state, Util::KEPT_STATE::READ);
            EXPECT_EQ(read().text, "{\"kept\": 1}");
        }
        // The inner loop ended by damaging the copy, so damaging the main file now leaves neither.
        // This relies on ReadKeptFile not repairing the other copy as it reads.
        File::Write(path, damage(File::Read(path).value()));
        EXPECT_EQ(read().state, Util::KEPT_STATE::DAMAGED);
    }
    // Both copies are stored correctly here, but the caller's own check refuses the text, which
    // counts as damage too.
    Util::WriteKeptFile("not whole", "journal.dat");
    EXPECT_EQ(read().state, Util::KEPT_STATE::DAMAGED);
    Util::SetAsideKeptFile("journal.dat");
    EXPECT_EQ(read().state, Util::KEPT_STATE::ABSENT);
    // By now the file is already gone, so this also shows that removing an absent one does not
    // throw.
    Util::RemoveKeptFile("journal.dat");
}

/// As a bad sector would: in place, with none of the care of File::Write.
void Overwrite(const std::string& filename, std::string_view contents) {
    std::ofstream(Util::PathForDocumentsFile(filename), std::ios::binary | std::ios::trunc) << contents;
}

/// The same, over a file as long, which the disk need not make room for.
void Patch(const std::string& filename, std::string_view contents) {
    // Opening for reading and writing keeps the old contents, so the file must exist, and a
    // shorter text would leave the old end in place.
    std::fstream(Util::PathForDocumentsFile(filename), std::ios::binary | std::ios::in | std::ios::out) << contents;
}

// Every other value of every byte of the file: the file is refused and its copy read, whatever the text's own checks
// would say, so the reader here takes any text.
TEST(KeptFiles, RefuseEveryChangeOfOneByteAndServeTheCopyInstead) {
    const Sandbox sandbox;
    const std::string text = R"(<info id="ZOT17649285123456789" type="0" device="a1b2c3d4e5f60718" />)";
    const auto any = [](std::string_view) { return true; };
    Util::WriteKeptFile(text, "kept.dat");
    const std::string contents = File::Read(Util::PathForDocumentsFile("kept.dat")).value();
    // This file has no copy beside it, so a change that goes unnoticed can't hide behind one.
    Overwrite("alone.dat", contents);
    int changes = 0;
    int taken = 0;
    int copyMissed = 0;
    for (size_t at = 0; at < contents.size(); ++at) {
        // Tries the 255 other values for each byte. Every round patches in the full contents,
        // built from the undamaged string, so nothing has to be restored in between. Failures are
        // counted rather than reported one by one, which would flood the output.
        for (int byte = 0; byte < 256; ++byte) {
            std::string damaged = contents;
            damaged[at] = static_cast<char>(byte);
            if (damaged == contents) continue;
            ++changes;
            Patch("alone.dat", damaged);
            taken += Util::ReadKeptFile("alone.dat", any).state != Util::KEPT_STATE::DAMAGED;
            Patch("kept.dat", damaged);
            const Util::KeptText read = Util::ReadKeptFile("kept.dat", any);
            // Reading must succeed and also give the original text; a changed text that was
            // accepted counts as a miss.
            copyMissed += read.state != Util::KEPT_STATE::READ || read.text != text;
        }
    }
    EXPECT_EQ(taken, 0) << "of " << changes << " changes";
    EXPECT_EQ(copyMissed, 0) << "of " << changes << " changes";
}

// A file that an older game wrote, with no digest, and one that an older game rewrote, whose digest it dropped.
TEST(KeptFiles, OnesWrittenWithoutADigestStillRead) {
    const Sandbox sandbox;
    const std::string text = R"(<info id="ZOT17649285123456789" type="2" />)";
    const auto any = [](std::string_view) { return true; };
    for (const std::string& contents : {Encode(text) + "\n", Encode(text)}) {
        Overwrite("kept.dat", contents);
        Overwrite(Util::KeptCopyName("kept.dat"), contents);
        EXPECT_EQ(Util::ReadKeptFile("kept.dat", any).state, Util::KEPT_STATE::READ);
        EXPECT_EQ(Util::ReadKeptFile("kept.dat", any).text, text);
    }
    // A line break is accepted at the end only. Inside the line it is damage, and the copy is
    // overwritten as well so that it can't answer instead.
    Overwrite("kept.dat", Encode(text).insert(8, "\n"));
    Overwrite(Util::KeptCopyName("kept.dat"), "");
    EXPECT_EQ(Util::ReadKeptFile("kept.dat", any).state, Util::KEPT_STATE::DAMAGED);
}

TEST(Options, AreSavedAtOnceAndAMissingOneReadsOff) {
    const Sandbox sandbox;
    // A file that can't be read leaves the defaults, with everything on. Changing one option then
    // writes all five at once.
    Util::WriteEncryToFile("damaged!", "opt.dat");
    OptionManager::Initialize();
    OptionManager::EnableEffect(false);
    EXPECT_EQ(Util::ReadStringFromFile("opt.dat"),
              R"(<option bgm="true" effect="false" vibation="true" help="true" push="true" />)");

    // Only the exact word "true" switches an option on: "True" reads as off, and so does the
    // missing push. The attribute names are part of the stored format, so respelling one would
    // turn that option off for files already saved.
    Util::WriteStringToFile(R"(<option bgm="true" effect="true" vibation="true" help="True" />)", "opt.dat");
    OptionManager::Load();
    EXPECT_TRUE(OptionManager::GetEnableBGM() && OptionManager::GetEnableEffect() &&
                OptionManager::GetEnableVibration());
    EXPECT_FALSE(OptionManager::GetEnableHelp() || OptionManager::GetEnablePush());
}

}  // namespace
}  // namespace brimbo
