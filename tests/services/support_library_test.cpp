#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "online/outside/stand_ins.h"
#include "scenario/frames.h"
#include "scenario/user.h"
#include "services/kuv/kuv_plugin.h"
#include "services/kuv/kuv_popups.h"
#include "services/kuv/kuv_util.h"
#include "support/answers.h"
#include "support/log_capture.h"

namespace brimbo::Kuv {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

struct SupportLibrary : testing::Test {
    static void Open(const char* scene) {
        Scenes::Load(scene);
        RunFrames(2);
    }
    static std::string AwaitPopup() {
        // The demos answer at their own pace, so this waits in real time until the button can be
        // clicked. The text is read before the click, which closes the popup.
        EXPECT_TRUE(RunUntilRealTime([] { return User::CanClick("NotiPopup/BtnYes"); }));
        std::string text = User::Read("NotiPopup/ContentsText");
        User::Click("NotiPopup/BtnYes");
        return text;
    }

    OnlineSandbox online;
    LogCapture log;
};

TEST_F(SupportLibrary, APopupClosesOnlyThroughItsCallback) {
    Answers<bool> answers;
    TwoButtonPopup::create("comment", "Title", answers.Callback());
    EXPECT_EQ(User::Read("ContentsText"), "<b>Title</b>\nTitle");
    User::Click("BtnNo");
    EXPECT_EQ(answers.Take(), FALSE_ONCE);
    EXPECT_FALSE(User::Find("TwoButtonPopup"));

    // Without a callback nothing closes the popup, so it is still there after the click.
    NotiPopup::create("Stuck", "for good", nullptr);
    User::Click("BtnYes");
    EXPECT_TRUE(User::Find("NotiPopup"));
}

TEST_F(SupportLibrary, APermissionRequestIsAnsweredOnceWithWhatWasDenied) {
    Answers<std::pair<bool, std::vector<std::string>>> answers;
    KuvPlugin& plugin = KuvPlugin::instance();
    StandIns::Fail(OUTSIDE_FAULT::PERMISSIONS);
    plugin.requestPermission("a,b", answers.Callback());
    RunFrames(1);
    // A second report for a request that has already been answered. It must not reach the callback
    // again, so one answer is expected.
    plugin.onRequestPermission("");
    EXPECT_THAT(answers.Take(), ElementsAre(Pair(false, ElementsAre("a", "b"))));

    StandIns::Fail(OUTSIDE_FAULT::PERMISSIONS, false);
    plugin.requestPermission("a", answers.Callback());
    RunFrames(1);
    EXPECT_THAT(answers.Take(), ElementsAre(Pair(true, IsEmpty())));
}

TEST_F(SupportLibrary, ThePermissionDemoQuitsOnARefusalAndExplainsTheNextTime) {
    Open("kuvsample");
    StandIns::Fail(OUTSIDE_FAULT::PERMISSIONS);
    User::Click("btnRequest");
    EXPECT_THAT(AwaitPopup(), HasSubstr("게임 종료"));
    EXPECT_TRUE(World::IsQuitting());

    StandIns::Fail(OUTSIDE_FAULT::PERMISSIONS, false);
    User::Click("btnRequest");
    EXPECT_THAT(AwaitPopup(), HasSubstr("WRITE_EXTERNAL_STORAGE\n"));
    User::Click("btnRequest");
    // The two clicks after the fault was lifted end in a grant each; the refused first one adds no
    // such line.
    EXPECT_EQ(log.Count("requestPermission() True"), 2);
    EXPECT_FALSE(User::Find("NotiPopup"));
}

TEST_F(SupportLibrary, TheCipherDemoEchoesOverBothTransports) {
    Open("KuvUtilSample");
    EXPECT_THAT(AwaitPopup(), HasSubstr("Start sample"));
    User::Click("TwoButtonPopup/BtnYes");
    EXPECT_THAT(AwaitPopup(), HasSubstr("testStr(QvHttpsObject):Test\ntestInt:1234\ntestDouble:1234.1234"));
    User::Click("Plain");
    EXPECT_THAT(AwaitPopup(), HasSubstr("응답성공(KuvHttpsObject)"));

    // With the server gone the demo must show the error in place of the echo.
    online.server.Offline(true);
    User::Click("Encrypted");
    EXPECT_EQ(AwaitPopup(), "<b>응답실패(QvHttpsObject)</b>\nServiceUnavailable");
}

TEST(KuvUtil, HashesUtf16UnitsWithARotatingMultiplier) {
    EXPECT_EQ(KuvUtil::instance().getHash(""), 0);
    // The emoji is a surrogate pair, so the text has 4 UTF-16 units but 3 code points and 8 UTF-8
    // bytes. Hashing either of those would give itself away here.
    EXPECT_EQ(KuvUtil::instance().getHash("골😀!"), -1420586517);
}

}  // namespace
}  // namespace brimbo::Kuv
