/*
 * Fills in and sends the feedback page by taps and keys, and judges it by three things: the posts
 * that the fixture's server took, the driver's log of events and the clips still on the stage.
 * open() goes online before it launches, so a test that needs the hub offline first, or a file
 * gone, arranges that before calling it.
 */
#include "tests/hub/HubFixture.hpp"

#include <filesystem>

namespace tv::hub {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct FeedbackTest : test::HubFixture {
    Driver& open() {
        goOnline();
        launchToGrid().tap("suggetions_btn");
        driver->wait(500);
        return *driver;
    }

    // The items can be tapped once the box has unfolded its list. In the posts item_0 comes out as
    // gender F and item_1 as M.
    void choose(const std::string& item) {
        driver->tap("gender.box");
        driver->tap(item);
    }

    bool canSend() { return driver->clip("submitBtn").currentFrame() == 2; }
    std::vector<std::string> posts() { return server->takePosts("/feedback/submit"); }
};

TEST_F(FeedbackTest, SendsOnceAndThanksOnlyWhenTheMessageHasArrived) {
    Driver& d = open();
    hub().MODEL = "Slate 7";
    d.tap("feedBack_txt");
    d.type("Süß & 100% fun");
    choose("item_0");
    // The second tap comes while the first request is still out, and must add neither a post nor
    // an analytics line.
    server->answerWith(500);
    d.tap("submitBtn");
    d.tap("submitBtn");
    d.wait(100);
    EXPECT_THAT(d.events(),
                ElementsAre("analytics Open Feedback|Tap|",
                            "analytics Feedback - Submit|Gender|Female", noInternetAlert));
    // The text goes out as percent-encoded UTF-8, ü as C3 BC, and its own & as %26, so that it
    // cannot end the field early.
    EXPECT_THAT(posts(),
                ElementsAre("feedback=S%C3%BC%C3%9F%20%26%20100%25%20fun&game_id=dzl_android"
                            "&age_group=NONE&gender=F&email_id=-&device=Slate%207"
                            "&osv=android&v=2.2"));
    d.answer(1);
    EXPECT_EQ(d.textOf("feedBack_txt"), "Süß & 100% fun");

    server->answerWith(200);
    choose("item_1");
    d.tap("submitBtn");
    // Looked at before any wait, when the reply has not been handled yet.
    EXPECT_FALSE(d.sees("cool_btn"));
    d.tap("feedBack_txt"); // The field has the focus when its page goes.
    d.wait(600);
    EXPECT_THAT(posts(), ElementsAre(testing::HasSubstr("&gender=M&")));
    EXPECT_FALSE(d.sees("gender"));
    d.forgetEvents();
    d.doubleTap("cool_btn"); // The rest of the double click lands on no tile.
    EXPECT_FALSE(d.sees("FeedBackMc"));
    EXPECT_THAT(d.events(), IsEmpty());
    EXPECT_EQ(hub().screen(), Screen::Grid);
}

TEST_F(FeedbackTest, NeedsAMessageOfThePlayersOwnAndAGender) {
    Driver& d = open();
    const std::string placeholder = hub().texts.packageText()["P"];
    EXPECT_EQ(d.textOf("feedBack_txt"), placeholder);
    EXPECT_FALSE(d.sees("age") || d.sees("mag_txt"));
    d.tap("feedBack_txt");
    d.type("x");
    d.tap("gender.box");
    d.tap(d.object("laterBtn").stageBounds().center()); // Only folds the list.
    EXPECT_FALSE(d.sees("item_0") || canSend());
    choose("item_1");
    EXPECT_TRUE(canSend());

    // Takes back the one character typed, so that only the gender is left.
    d.tap("feedBack_txt");
    d.key(Key::Backspace);
    EXPECT_FALSE(canSend());
    d.tap("submitBtn");
    EXPECT_EQ(d.textOf("feedBack_txt"), placeholder);
    // The placeholder's words typed by hand count as no message.
    d.tap("feedBack_txt");
    d.type(placeholder);
    d.tap("submitBtn");
    d.tap("laterBtn");
    d.wait(100);
    EXPECT_THAT(d.take("analytics"), ElementsAre("Open Feedback|Tap|", "Feedback - Later|Tap|"));
    EXPECT_THAT(posts(), IsEmpty());
    EXPECT_FALSE(d.sees("FeedBackMc"));
}

TEST_F(FeedbackTest, OpensOnlyOnlineWorksWithoutTextsAndClosesOnTheBackKey) {
    launchToGrid().tap("suggetions_btn");
    EXPECT_THAT(driver->events(), ElementsAre(noInternetAlert));

    std::filesystem::remove(folder.path() + "/localization/lang_en.xml");
    Driver& d = open();
    choose("item_0");
    d.tap("feedBack_txt");
    d.type("x");
    EXPECT_TRUE(canSend());
    d.key(Key::Back);
    EXPECT_FALSE(d.sees("FeedBackMc"));
    EXPECT_TRUE(d.sees("levelSelect"));
    d.key(Key::Back);
    EXPECT_TRUE(d.sees("tap_click"));
}

} // namespace
} // namespace tv::hub
