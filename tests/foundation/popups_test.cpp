/*
 * Opens message windows over a started sandbox, answers them by click, by back key or by closing
 * everything, and compares the order of the answers. The callbacks made by Record write to one
 * shared list, so a missing, doubled or misplaced answer shows at once. A closed window still
 * counts until a frame has run, so tests run frames to let the count settle. The later tests drive
 * backend steps, whose failures are shown through the same windows.
 */
#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/ui/canvas.h"
#include "foundation/popups/backend_step.h"
#include "foundation/popups/ok_cancel_ui.h"
#include "foundation/popups/popup_manager.h"
#include "foundation/popups/shop_window.h"
#include "foundation/text/string_manager.h"
#include "online/backend/operation.h"
#include "scenario/frames.h"
#include "scenario/sandbox.h"
#include "scenario/user.h"

namespace brimbo {
namespace {

using testing::ElementsAre;

class Popups : public testing::Test {
protected:
    // Needs a message window as the topmost canvas, since the result of Get is dereferenced.
    static OkCancelUI& Top() { return *Canvas::InOrder().back()->Object().Get<OkCancelUI>(); }
    static int TopOrder() { return Canvas::InOrder().back()->SortingOrder(); }
    PopupCallback Record(std::string name) {
        return [this, name](bool ok) { answers.push_back(name + (ok ? " ok" : " cancel")); };
    }

    std::vector<std::string> answers;
    // Declared last and so destroyed first: a callback that runs as the game ends can still write
    // to the answers.
    StartedSandbox game;
};

TEST_F(Popups, StackUpAndTheBackKeyTakesThemOffTopFirst) {
    PopupManager::OkPopUp("Not a key", Record("lower"));
    EXPECT_EQ(TopOrder(), 1000);
    // A text without an entry in the string table is shown as it stands.
    EXPECT_EQ(User::Read("Message"), "Not a key");
    PopupManager::OkCancelPopUp("no_coin", Record("upper"));
    EXPECT_EQ(TopOrder(), 1001);
    EXPECT_EQ(User::Read("Message"), StringManager::GetString("no_coin"));

    EXPECT_TRUE(PopupManager::Back());
    EXPECT_TRUE(PopupManager::Back());
    EXPECT_FALSE(PopupManager::Back());
    EXPECT_THAT(answers, ElementsAre("upper cancel", "lower cancel"));
    // Both windows are answered but still counted until the frame has run, so the third Back had
    // to pass over them to return false.
    EXPECT_EQ(PopupManager::GetCount(), 2);
    RunFrames(1);
    EXPECT_EQ(PopupManager::GetCount(), 0);
}

TEST_F(Popups, TheOverlaySwallowsTheBackKeyAndDoesNotNest) {
    PopupManager::EnableLoadingUI();
    EXPECT_TRUE(PopupManager::Back());
    PopupManager::OkPopUp("ok", Record("covered"));
    // Enabled twice, yet the single disable below takes the overlay away.
    PopupManager::EnableLoadingUI();
    EXPECT_TRUE(PopupManager::Back());
    EXPECT_FALSE(User::CanClick("Ok"));
    EXPECT_TRUE(answers.empty());

    PopupManager::DisableLoadingUI();
    EXPECT_FALSE(PopupManager::IsLoading());
    PopupManager::Back();
    EXPECT_THAT(answers, ElementsAre("covered cancel"));
}

TEST_F(Popups, ACallbackMayCloseEverythingAndShowTheNextMessage) {
    PopupManager::OkPopUp("first", [this](bool ok) {
        Record("first")(ok);
        PopupManager::ResetAll();
        PopupManager::OkPopUp("second", Record("second"));
    });
    OkCancelUI& window = Top();
    window.OnClickOk();
    RunFrames(1);
    ASSERT_EQ(PopupManager::GetCount(), 1);

    // The reference taken for the first message now answers for the second, so the same window was
    // lent again with a new callback. The cancel that follows adds nothing, as a window answers
    // once for each time it is shown.
    window.OnClickOk();
    window.OnClickCancel();
    EXPECT_THAT(answers, ElementsAre("first ok", "second ok"));
}

TEST_F(Popups, ResetAllKeepsWhatItsCallbacksOpen) {
    PopupManager::OkPopUp("lowest", Record("lowest"));
    // The late window opens in the middle of the closing, which must not reach it. It takes order
    // 1001, one above the lowest window, which is still up at 1000 at that moment.
    PopupManager::OkPopUp("middle", [this](bool) { PopupManager::OkPopUp("late", Record("late")); });
    PopupManager::OkPopUp("closed already", Record("closed"));
    Top().OnClickOk();
    PopupManager::ResetAll();
    RunFrames(1);

    EXPECT_THAT(answers, ElementsAre("closed ok", "lowest cancel"));
    EXPECT_EQ(PopupManager::GetCount(), 1);
    EXPECT_EQ(TopOrder(), 1001);
    EXPECT_EQ(User::Read("Message"), "late");
}

// A window that is up as the scene changes goes back to its pool, and is lent again, where it went down with the scene
// and left its pool to make another. Its callback hears nothing, as before; one inside the scene still goes with it.
TEST_F(Popups, AWindowUpAsTheSceneChangesGoesBackToItsPool) {
    Template::Define("Scene/Next", "{}");
    PopupManager::OkPopUp("on its own", Record("lone"));
    const Ref<SceneObject> lone = &Top().Object();
    SceneObject& holder = SceneObject::Create("Holder");
    PopupManager::OkPopUp("inside", Record("inside"));
    const Ref<SceneObject> inside = &Top().Object();
    inside->SetParent(&holder);
    Scenes::Load("Next");
    RunFrames(2);
    ASSERT_TRUE(lone);
    EXPECT_FALSE(lone->ActiveInHierarchy());
    EXPECT_FALSE(inside);
    EXPECT_TRUE(answers.empty());
    EXPECT_EQ(PopupManager::GetCount(), 0);

    PopupManager::OkPopUp("again", Record("again"));
    EXPECT_EQ(&Top().Object(), lone);
    EXPECT_EQ(User::Read("Message"), "again");
    User::Click("Ok");
    // Only the new callback answers; the one given for the first message in this window was
    // dropped with the scene change.
    EXPECT_THAT(answers, ElementsAre("again ok"));
}

TEST_F(Popups, TheShopIsMadeOnceAndOpensOnItsTab) {
    // The calls are noted in one string, so a second instance would show as a shorter list.
    struct Shop : Component, ShopWindow {
        void Initialize() override { calls += "init "; }
        void CoinTab() override { calls += "coins "; }
        void GemTab() override { calls += "gems "; }
        void SkinTab() override { calls += "skins "; }
        std::string calls;
    };
    RegisterComponent<Shop>("Shop");
    Template::Define("Prefab/UI/ShopUI", R"({"Canvas": {}, "Shop": {}})");
    int reported = 0;
    const Subscription analytics = PopupManager::ShopOpened().Connect([&] { ++reported; });

    // Tab 1 opens gems, 0 opens coins, and a number without a tab of its own, such as 7, opens
    // skins. Initialize runs again at each opening, although the window is made once.
    for (const int tab : {1, 0, 7}) PopupManager::ShopOpen(tab);
    EXPECT_EQ(World::FindFirst<Shop>()->calls, "init gems init coins init skins ");
    EXPECT_EQ(PopupManager::GetCount(), 1);
    EXPECT_EQ(reported, 3);
}

TEST_F(Popups, ABackendStepIsRepeatedUntilItSucceeds) {
    std::vector<BackendStep::Answer> requests;
    int successes = 0;
    BackendStep::Run([&](BackendStep::Answer answer) { requests.push_back(answer); }, [&] { ++successes; });
    EXPECT_TRUE(PopupManager::IsLoading());

    requests.at(0)(false);
    EXPECT_FALSE(PopupManager::IsLoading());
    EXPECT_EQ(User::Read("Message"), StringManager::GetString("network_error"));
    User::Click("Ok");
    EXPECT_TRUE(PopupManager::IsLoading());

    requests.at(1)(true);
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(PopupManager::IsLoading() || World::IsQuitting());
}

TEST_F(Popups, GivingUpOnABackendStepQuits) {
    // Answers inside the request itself, before Run returns, so a step has to cope with an
    // immediate failure.
    BackendStep::Run([](BackendStep::Answer answer) { answer(false); }, [] { ADD_FAILURE(); });
    User::Click("Cancel");
    EXPECT_TRUE(World::IsQuitting());
}

// As when the play scene opens over the retry of a reward.
TEST_F(Popups, ClosingEverythingIsNoAnswerToARetry) {
    int attempts = 0;
    // Fails at the first attempt and succeeds at the second, which ends the step.
    BackendStep::Run([&](BackendStep::Answer answer) { answer(++attempts == 2); });
    PopupManager::ResetAll();
    EXPECT_FALSE(World::IsQuitting());
    EXPECT_EQ(User::Read("Message"), StringManager::GetString("network_error"));
    User::Click("Ok");
    EXPECT_EQ(attempts, 2);
}

// Each call of an attempt gets an id, and every attempt of the step gets the same ones.
TEST_F(Popups, AStepSendsTheSameOperationIdsWithEveryRetry) {
    std::vector<std::vector<std::string>> sent;
    const auto send = [&](BackendStep::Answer answer) {
        sent.push_back({Operation::Next(), Operation::Next()});
        // The first attempt makes the size 1 and fails, the second makes it 2 and succeeds.
        answer(sent.size() == 2);
    };
    BackendStep::Run(send);
    User::Click("Ok");
    ASSERT_EQ(sent.size(), 2);
    EXPECT_EQ(sent[1], sent[0]);
    EXPECT_NE(sent[0][0], sent[0][1]);
    EXPECT_NE(Operation::Next(), Operation::Next()) << "outside a step, each call is new";

    // Done again after a failure, the same request is its retry; after a success, or once another of its kind was
    // sent, it is new.
    bool succeeds = false;
    const auto again = [&](const char* pack) {
        BackendStep::RunOnce(BackendStep::Again("pack", pack,
                                                [&](BackendStep::Answer answer) {
                                                    sent.push_back({Operation::Next()});
                                                    answer(succeeds);
                                                }),
                             {});
        // Read straight after the call, since the request runs before RunOnce returns.
        return sent.back()[0];
    };
    const std::string failed = again("3");
    EXPECT_EQ(again("3"), failed);
    const std::string other = again("4");
    EXPECT_NE(other, failed);
    // The request for 4 has taken the place of 3, so the failed id of 3 is not used again.
    EXPECT_NE(again("3"), failed);
    succeeds = true;
    const std::string last = again("3");
    EXPECT_NE(again("3"), last);
}

}  // namespace
}  // namespace brimbo
