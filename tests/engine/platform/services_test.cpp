/*
 * Covers the listener lists that carry events and the test doubles that stand in for the
 * advertising and game services. A ListenerList calls its listeners in the order they were added,
 * and a ListenerScope ties one listener to an object's lifetime. The services are reached through
 * global functions that give nothing until a double exists. A test then calls the service through
 * its interface, fires the events on the double, and compares the recorded calls and the heard
 * events with the expected lists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/advertising.h"
#include "engine/platform/game_services.h"
#include "engine/platform/listeners.h"
#include "support/fake_services.h"

namespace zf {
namespace {

TEST(ListenerList, CallsListenersInOrderAndForgetsRemovedOnes) {
    ListenerList<const std::string&, int> earned;
    std::vector<std::string> heard;
    ListenerId first = earned.add(
        [&](const std::string& type, int amount) { heard.push_back("a " + type + std::to_string(amount)); });
    ListenerId second = earned.add([&](const std::string& type, int) { heard.push_back("b " + type); });
    earned.emit("coins", 50);
    EXPECT_EQ(heard, (std::vector<std::string>{"a coins50", "b coins"}));

    EXPECT_TRUE(earned.remove(first));
    // Removing the same id again is harmless and returns false, so the result tells whether a
    // listener was really taken out.
    EXPECT_FALSE(earned.remove(first));
    EXPECT_FALSE(earned.contains(first));
    EXPECT_TRUE(earned.contains(second));
    heard.clear();
    earned.emit("spin", 1);
    EXPECT_EQ(heard, std::vector<std::string>{"b spin"});
}

TEST(ListenerList, ChangesDuringAnEventApplyToTheNextOne) {
    ListenerList<> dismissed;
    std::vector<std::string> heard;
    // The ids are declared first and captured by reference, because a listener needs an id that
    // add() returns only after the listener has been made. The zero in later stands for not added
    // yet.
    ListenerId once = 0, later = 0, victim = 0;
    // A one-shot listener, one that adds another, and one that removes a listener behind it.
    once = dismissed.add([&] {
        heard.push_back("once");
        dismissed.remove(once);
    });
    dismissed.add([&] {
        heard.push_back("adder");
        // Without the test for zero, each event would add one more listener.
        if (later == 0) later = dismissed.add([&] { heard.push_back("later"); });
    });
    dismissed.add([&] {
        heard.push_back("remover");
        // The second event runs this again with an id that is already gone, which must do nothing.
        dismissed.remove(victim);
    });
    // The victim is added after the remover, so its turn is still to come when it is removed.
    victim = dismissed.add([&] { heard.push_back("victim"); });

    dismissed.emit();
    // Removal works at once, so the victim is not heard even in this event, while the added
    // listener has to wait for the next.
    EXPECT_EQ(heard, (std::vector<std::string>{"once", "adder", "remover"}));
    heard.clear();
    dismissed.emit();
    // The one-shot listener is gone, and the new one comes last because it was added last.
    EXPECT_EQ(heard, (std::vector<std::string>{"adder", "remover", "later"}));
}

// A screen's listener goes with its scope; a scope that outlives its list touches nothing.
TEST(ListenerList, ScopedListenersLeaveWithTheirScopeAndSurviveTheirList) {
    std::vector<std::string> heard;
    // Declared outside the block so that it outlives the list, which is destroyed at the closing
    // brace.
    ListenerScope kept;
    {
        ListenerList<int> earned;
        ListenerScope first = earned.add_scoped([&](int n) { heard.push_back("first " + std::to_string(n)); });
        kept = earned.add_scoped([&](int n) { heard.push_back("kept " + std::to_string(n)); });
        EXPECT_TRUE(first.active());
        earned.emit(1);
        first.reset();
        EXPECT_FALSE(first.active());
        ListenerScope moved = std::move(kept);
        // The move hands the listener over: the old scope becomes inactive, and the listener stays
        // in the list under the new one.
        EXPECT_FALSE(kept.active());
        earned.emit(2);
        kept = std::move(moved);  // back again: still one listener
        // Only the kept listener is left, since first was reset and moving a scope does not
        // register its listener again.
        EXPECT_EQ(earned.size(), 1u);
        earned.emit(3);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"first 1", "kept 1", "kept 2", "kept 3"}));
    // The scope must notice that its list has been destroyed, although nobody reset it.
    EXPECT_FALSE(kept.active());
    kept.reset();  // the list is gone: nothing to remove, nothing touched
}

TEST(OutsideServices, DesktopBuildHasNeitherUntilATestInstallsDoubles) {
    EXPECT_FALSE(advertising_available());
    EXPECT_EQ(advertising_create(), nullptr);
    EXPECT_EQ(game_services_platform(), nullptr);
    {
        // The doubles install themselves when constructed and withdraw when destroyed, so the
        // inner block limits how long they are in force.
        FakeAdvertisingFactory ads;
        FakeGameServices services;
        EXPECT_TRUE(advertising_available());
        std::unique_ptr<Advertising> made = advertising_create();
        ASSERT_NE(made, nullptr);
        // The factory notes a plain pointer to each object it makes, while made owns it, so the
        // pointer is good only as long as made lives.
        EXPECT_EQ(ads.made, std::vector<FakeAdvertising*>{static_cast<FakeAdvertising*>(made.get())});
        EXPECT_EQ(game_services_platform(), &services);
    }
    EXPECT_FALSE(advertising_available());
    EXPECT_EQ(game_services_platform(), nullptr);
}

// The double as the game meets it: through the interface, with events fired by the test.
TEST(OutsideServices, AdvertisingDoubleRecordsCallsAndDeliversScriptedEvents) {
    FakeAdvertisingFactory ads;
    std::unique_ptr<Advertising> service = advertising_create();
    std::vector<std::string> heard;
    // The listeners are attached before the first call on the service, so no event can pass
    // unheard.
    service->initialized.add([&](const std::string& status) { heard.push_back("initialized " + status); });
    service->rewarded_loaded.add([&] { heard.push_back("loaded"); });
    service->reward_earned.add([&](const std::string& type, int amount) {
        heard.push_back("earned " + type + " " + std::to_string(amount));
    });
    service->rewarded_failed_to_load.add([&](const AdError& error) {
        heard.push_back("failed to load " + std::to_string(error.code) + " " + error.message);
    });

    // This is the same object that service owns, seen as the double. It can be fetched only after
    // advertising_create(), because the list is empty before that.
    FakeAdvertising& fake = *ads.made.back();
    service->set_test_mode(true);
    service->initialise();
    fake.finish_initialising();
    service->load_rewarded("unit-1");
    fake.finish_loading();
    EXPECT_TRUE(service->is_rewarded_loaded());
    service->show_rewarded();
    // Showing uses up the loaded advertisement, so another load is needed before the next show.
    EXPECT_FALSE(service->is_rewarded_loaded());
    fake.earn_reward("coins", 50);
    fake.fail_loading({3, "No fill"});

    // Only calls that ask the service to act are recorded; the is_rewarded_loaded() queries and
    // the events fired by the test leave no entry.
    EXPECT_EQ(fake.calls,
              (std::vector<std::string>{"set_test_mode on", "initialise", "load_rewarded unit-1", "show_rewarded"}));
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized ready", "loaded", "earned coins 50",
                                               "failed to load 3 No fill"}));
}

TEST(OutsideServices, GameServicesDoubleMakesOnlyTheClientsItOffers) {
    FakeGameServices services;
    // Set before the platform is asked for its clients, so that the request for leaderboards finds
    // them switched off.
    services.offers_leaderboards = false;
    GameServicesPlatform* platform = game_services_platform();
    platform->initialise();
    std::unique_ptr<SignInClient> sign_in = platform->make_sign_in_client();
    std::unique_ptr<AchievementsClient> achievements = platform->make_achievements_client();
    // A client that is not offered comes back as null, yet the request for it still appears in the
    // recorded calls below.
    EXPECT_EQ(platform->make_leaderboards_client(), nullptr);
    ASSERT_NE(sign_in, nullptr);
    ASSERT_NE(achievements, nullptr);

    std::vector<bool> answers;
    sign_in->authenticated.add([&](bool signed_in) { answers.push_back(signed_in); });
    // The answer comes through the authenticated event and not as a return value, so the listener
    // is attached before the question is asked.
    sign_in->is_authenticated();
    // services.sign_in refers to the client made above, so the answer can be given only after
    // make_sign_in_client() has run.
    services.sign_in->answer_authenticated(false);
    achievements->unlock("first-win-id");
    achievements->show();

    EXPECT_EQ(answers, std::vector<bool>{false});
    // The platform and both clients write to one list, so this also checks the order of calls
    // between them.
    EXPECT_EQ(services.calls,
              (std::vector<std::string>{"initialise", "make_sign_in_client", "make_achievements_client",
                                        "make_leaderboards_client", "is_authenticated", "unlock first-win-id",
                                        "show_achievements"}));
}

}  // namespace
}  // namespace zf
