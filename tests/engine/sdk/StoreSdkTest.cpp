/*
 * Takes the store through whole launches on a headless engine: it lists products, starts, sells,
 * restores and reads back receipts, and compares the callbacks as lines of text. Starting, buying
 * and restoring only ask; the callbacks come while later frames run, so a test makes a call,
 * advances frames and then looks at the recorder. A purchase of a listed product also waits for
 * the player's answer to a prompt. Receipts live in a folder that outlasts a relaunch within a
 * test, which is how ownership passes from one launch to the next.
 */
#include "engine/sdk/StoreSdk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/HeadlessDriver.h"
#include "engine/sdk/EventLog.h"
#include "engine/sdk/ReceiptFile.h"
#include "engine/sdk/StoreController.h"
#include "engine/sdk/StoreExtensions.h"
#include "support/Scratch.h"

namespace ravel {
namespace {

// Writes down every callback as one line.
struct Recorder : StoreListener {
    std::vector<std::string> calls;
    // Both pointers are null until OnInitialized hands them over. Start assigns a new Recorder,
    // which clears them, so each launch works with its own pair.
    StoreController* controller = nullptr;
    StoreExtensions* extensions = nullptr;

    void OnInitialized(StoreController* c, StoreExtensions* e) override {
        controller = c;
        extensions = e;
        calls.push_back("initialized");
    }
    void OnInitializeFailed(InitializationFailureReason r) override {
        calls.push_back("initializeFailed " + std::string(NameOf(r)));
    }
    PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& a) override {
        calls.push_back("purchased " + a.purchasedProduct.id + (a.restored ? " restored" : ""));
        return PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const StoreProduct& p, PurchaseFailureReason r) override {
        calls.push_back("failed " + p.id + " " + std::string(NameOf(r)));
    }
};

// Gives the whole file, or an empty text when it cannot be opened.
std::string ReadText(const std::filesystem::path& p) {
    std::ifstream f(p);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

class StoreSdkTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = ::ravel::test::ScratchPath("ravel-store");
        std::filesystem::remove_all(folder_);
        DataFolder::SetOverride(folder_.string());
        Log::Clear();
    }
    // StoreSdk was given listener_ by reference and a prompt that captures this fixture, so it is
    // reset here, while both still exist.
    void TearDown() override {
        engine_.reset();
        StoreSdk::Reset();
        EventLog::Reset();
        DataFolder::ClearOverride();
        std::filesystem::remove_all(folder_);
    }

    // A fresh launch of the store: two products listed, one configured but unlisted.
    void Start() {
        // A new engine starts the store over, while the folder is left alone, so receipts from an
        // earlier Start in the same test are found again.
        engine_ = std::make_unique<Engine>();
        listener_ = Recorder{};
        StoreSdk::SetListings({{"ads", "$2.99", "USD", 2.99}, {"ads_cheap", "$1.49", "USD", 1.49}});
        StoreSdk::SetConfirmPrompt([this](const StoreProduct& p) { listener_.calls.push_back("prompt " + p.id); });
        StoreSdk::Initialize(listener_, {"ads", "ads_cheap", "vip"});
        Frames(1);
        // The start's own callback is checked and then dropped, so that tests see only what they
        // cause themselves. ASSERT_EQ returns from the function it stands in, which is why Start
        // must be void.
        ASSERT_EQ(listener_.calls, std::vector<std::string>{"initialized"});
        listener_.calls.clear();
    }
    // The driver is built for each call around the engine of the moment, so it follows a relaunch.
    void Frames(int n) { HeadlessDriver(*engine_).AdvanceFrames(n); }
    std::filesystem::path Receipts() const { return folder_ / "receipts.json"; }
    // The texts of the receipts files moved aside, longest first.
    std::vector<std::string> KeptAside() const {
        std::vector<std::string> texts;
        for (const auto& entry : std::filesystem::directory_iterator(folder_))
            if (entry.path().filename().string().starts_with("receipts.json.damaged-"))
                texts.push_back(ReadText(entry.path()));
        // A directory lists its entries in no fixed order, so sorting by length makes the result
        // comparable.
        std::sort(texts.begin(), texts.end(),
                  [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
        return texts;
    }

    std::unique_ptr<Engine> engine_;
    Recorder listener_;
    std::filesystem::path folder_;
};

TEST_F(StoreSdkTest, InitialisesOnALaterFrameWithTheListedPrices) {
    engine_ = std::make_unique<Engine>();
    StoreSdk::SetListings({{"ads", "$2.99", "USD", 2.99}});
    StoreSdk::Initialize(listener_, {"ads", "vip"});
    EXPECT_TRUE(listener_.calls.empty());  // never inside the call
    Frames(1);
    ASSERT_EQ(listener_.calls, std::vector<std::string>{"initialized"});
    const StoreProduct* ads = listener_.controller->WithID("ads");
    ASSERT_NE(ads, nullptr);
    EXPECT_TRUE(ads->availableToPurchase);
    EXPECT_EQ(ads->localizedPriceString, "$2.99");
    EXPECT_EQ(ads->isoCurrencyCode, "USD");
    EXPECT_DOUBLE_EQ(ads->localizedPrice, 2.99);
    EXPECT_FALSE(ads->hasReceipt);
    EXPECT_FALSE(listener_.controller->WithID("vip")->availableToPurchase);  // configured, not listed
    EXPECT_EQ(listener_.controller->WithID("other"), nullptr);
    EXPECT_EQ(EventLog::Count("store", "initialize"), 1);
    EXPECT_EQ(EventLog::Count("store", "onInitialized"), 1);

    // Nothing listed at all: the store cannot start.
    engine_ = std::make_unique<Engine>();
    listener_ = Recorder{};
    // SetListings is not called for this engine and the earlier listings do not carry over, so
    // Initialize finds nothing to sell.
    StoreSdk::Initialize(listener_, {"ads"});
    Frames(1);
    EXPECT_EQ(listener_.calls, std::vector<std::string>{"initializeFailed NoProductsAvailable"});
}

TEST_F(StoreSdkTest, APurchaseEndsInExactlyOneCallbackAfterThePlayersAnswer) {
    enum class Answer { Confirm, Cancel, None };
    // Unlisted and unknown products fail without a prompt, so those cases need no answer. In the
    // declined case the player agrees and the fail setting then refuses the payment.
    const struct {
        const char* name;
        const char* product;
        bool failSetting;
        Answer answer;
        std::vector<std::string> calls;  // over the frames after the start
        bool receipt;
    } cases[] = {
        {"confirmed", "ads", false, Answer::Confirm, {"prompt ads", "purchased ads"}, true},
        {"cancelled", "ads", false, Answer::Cancel, {"prompt ads", "failed ads UserCancelled"}, false},
        {"declined", "ads", true, Answer::Confirm, {"prompt ads", "failed ads PaymentDeclined"}, false},
        {"unlisted", "vip", false, Answer::None, {"failed vip ProductUnavailable"}, false},
        {"unknown", "nope", false, Answer::None, {"failed nope ProductUnavailable"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the receipt of the confirmed case would still be there, and the cancelled
        // case would find ads owned.
        std::filesystem::remove_all(folder_);
        Start();
        StoreSdk::SetFailPurchases(c.failSetting);
        listener_.controller->InitiatePurchase(c.product);
        EXPECT_TRUE(listener_.calls.empty());
        Frames(1);
        if (c.answer == Answer::Confirm) StoreSdk::ConfirmPurchase();
        if (c.answer == Answer::Cancel) StoreSdk::CancelPurchase();
        StoreSdk::ConfirmPurchase();  // a second answer: nothing waits for it
        // One frame more than the result needs, so a second callback caused by the extra answer
        // would show up in calls.
        Frames(2);
        EXPECT_EQ(listener_.calls, c.calls);
        EXPECT_EQ(std::filesystem::exists(Receipts()), c.receipt);
        EXPECT_EQ(listener_.controller->WithID("ads")->hasReceipt, c.receipt);
    }
    // Every call and callback of the last one is an event line.
    EXPECT_EQ(EventLog::Count("store", "purchase"), 1);
    EXPECT_EQ(EventLog::Count("store", "onPurchaseFailed"), 1);
}

TEST_F(StoreSdkTest, ASecondPurchaseWhileOneWaitsFails) {
    Start();
    listener_.controller->InitiatePurchase("ads");
    // ads_cheap is listed, so it is the waiting purchase that makes it fail. The refusal leaves
    // ads untouched, which still completes once confirmed.
    listener_.controller->InitiatePurchase("ads_cheap");
    Frames(1);
    StoreSdk::ConfirmPurchase();
    Frames(1);
    EXPECT_EQ(listener_.calls,
              (std::vector<std::string>{"prompt ads", "failed ads_cheap ExistingPurchasePending", "purchased ads"}));
}

TEST_F(StoreSdkTest, ReceiptsOutliveALaunchAndComeBackThroughRestore) {
    Start();
    listener_.controller->InitiatePurchase("ads");
    Frames(1);
    StoreSdk::ConfirmPurchase();
    Frames(1);
    // Bought again: delivered again, still one receipt.
    listener_.controller->InitiatePurchase("ads");
    Frames(1);
    StoreSdk::ConfirmPurchase();
    Frames(1);
    EXPECT_EQ(listener_.calls,
              (std::vector<std::string>{"prompt ads", "purchased ads", "prompt ads", "purchased ads"}));
    const std::string text = ReadText(Receipts());
    // Equal first and last positions mean one entry, not two; the relaunch below shows that the
    // entry is there.
    EXPECT_EQ(text.find("\"ads\""), text.rfind("\"ads\""));

    Start();
    EXPECT_TRUE(listener_.controller->WithID("ads")->hasReceipt);
    EXPECT_FALSE(listener_.controller->WithID("ads_cheap")->hasReceipt);
    std::vector<bool> answers;
    // The answer may come in a later frame, and the lambda writes to answers by reference, so
    // answers must live until then. A single true means the restore reported success exactly once.
    listener_.extensions->RestoreTransactions([&](bool ok) { answers.push_back(ok); });
    EXPECT_TRUE(listener_.calls.empty());
    Frames(1);
    EXPECT_EQ(listener_.calls, std::vector<std::string>{"purchased ads restored"});
    EXPECT_EQ(answers, std::vector<bool>{true});
}

// Each damaged file is kept aside under a name of its own: a second one never
// replaces the first one's copy.
TEST_F(StoreSdkTest, ADamagedReceiptsFileOwnsNothingAndIsKeptAsideUnderItsOwnName) {
    const std::string cut = R"({"receipts":[{"product":"ads")";
    // Well formed, but far larger than receipts ever are: not read, and kept as it is.
    const std::string huge = R"({"receipts":[{"product":"ads"}]})" + std::string(ReceiptFile::kMaxBytes, ' ');
    std::filesystem::create_directories(folder_);
    std::ofstream(Receipts()) << cut;
    Start();
    EXPECT_FALSE(listener_.controller->WithID("ads")->hasReceipt);
    EXPECT_EQ(Log::Count("receipts.json is damaged"), 1);
    ASSERT_EQ(KeptAside(), std::vector<std::string>{cut});
    // The damaged file is moved, not copied, which leaves the name free for the next purchase to
    // write to.
    EXPECT_FALSE(std::filesystem::exists(Receipts()));

    // The next purchase starts a new file; the damaged one stays as it was.
    listener_.controller->InitiatePurchase("ads_cheap");
    Frames(1);
    StoreSdk::ConfirmPurchase();
    Frames(1);
    EXPECT_NE(ReadText(Receipts()).find("ads_cheap"), std::string::npos);
    EXPECT_EQ(KeptAside(), std::vector<std::string>{cut});

    // This replaces the good file that holds ads_cheap. The new text is valid JSON that names ads,
    // so it is its size alone that keeps ads unowned.
    std::ofstream(Receipts(), std::ios::trunc) << huge;
    Start();
    EXPECT_FALSE(listener_.controller->WithID("ads")->hasReceipt);
    EXPECT_EQ(Log::Count("receipts.json is damaged (it is " + std::to_string(huge.size()) + " bytes"), 1);
    EXPECT_EQ(KeptAside(), (std::vector<std::string>{huge, cut}));
}

}  // namespace
}  // namespace ravel
