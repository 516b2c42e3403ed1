/*
 * Follows calls from Java into the game's native functions. Such a call can come from any thread,
 * yet its event is heard on the engine thread when the host runs a frame, so the tests send first,
 * then step the host, then look at what was heard. They also compare the native methods that the
 * Java classes declare with the symbols that the library exports.
 */
#include <dlfcn.h>
#include <jvmti.h>

#include <thread>

#include "commerce/IapMgr.h"
#include "commerce/QrxMgr.h"
#include "engine/storage/Files.h"
#include "platform/BridgeTest.h"
#include "platform/ZPFacebook.h"

namespace {

struct CallInTest : BridgeTest {
    // The names of a Java class's native methods.
    std::vector<std::string> nativesOf(const std::string& className) {
        jvmtiEnv* tools = nullptr;
        jni::javaVM()->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2);
        const jni::LocalRef type(env(), env()->FindClass(className.c_str()));
        jint count = 0;
        jmethodID* methods = nullptr;
        tools->GetClassMethods(type.get(), &count, &methods);
        std::vector<std::string> names;
        for (const jmethodID method : std::span(methods, count)) {
            jboolean isNative = false;
            char* name = nullptr;
            tools->IsMethodNative(method, &isNative);
            tools->GetMethodName(method, &name, nullptr, nullptr);
            if (isNative) names.emplace_back(name);
            // JVMTI allocates the names and the method list, and the caller has to give them back;
            // the name has been copied into the vector by now.
            tools->Deallocate(reinterpret_cast<unsigned char*>(name));
        }
        tools->Deallocate(reinterpret_cast<unsigned char*>(methods));
        tools->DisposeEnvironment();
        return names;
    }

    static void sendNull(const char* className, const char* method) {
        EXPECT_TRUE(ZBJniUtil::callStaticVoid(className, method, "(Ljava/lang/String;)V", nullptr));
    }
};

TEST_F(CallInTest, TheLibraryExportsEveryNativeThatTheHostDeclares) {
    // The counts keep the test honest: with an empty list the loop over the names would pass
    // without checking one.
    const std::pair<std::string, std::size_t> classes[] = {{kMessenger, 38}, {"com/orvan/bridge/PubShareService", 11}};
    for (auto [className, count] : classes) {
        const auto natives = nativesOf(className);
        EXPECT_EQ(natives.size(), count);
        // JNI looks up a native method by its class path with underscores, as in
        // Java_com_orvan_UnityMessenger_onAppQuitN.
        std::ranges::replace(className, '/', '_');
        for (const auto& name : natives)
            EXPECT_TRUE(dlsym(RTLD_DEFAULT, ("Java_" + className + "_" + name).c_str())) << name;
    }
}

TEST_F(CallInTest, CallbacksOfSeveralThreadsArriveInOrderOnTheEngineThread) {
    constexpr int kThreads = 4, kEach = 200;
    std::map<std::string, std::vector<int>> heard;
    const auto listening = ZPFacebook::sEventGraphRequest.subscribe(
        [&, engineThread = std::this_thread::get_id()](std::string sender, std::string number) {
            EXPECT_EQ(std::this_thread::get_id(), engineThread);
            heard[sender].push_back(std::stoi(number));
        });

    constexpr CallOut<void(Text, Text)> send{kMessenger, "onFBGraphRequestN"};
    std::vector<std::jthread> senders;
    for (int sender = 0; sender < kThreads; ++sender) {
        senders.emplace_back([=] {
            // The emoji lies outside the 16-bit range, where JNI's modified UTF-8 differs from the
            // standard form, so a careless conversion would change the key.
            for (int number = 0; number < kEach; ++number) send(fmt::format("😀{}", sender), std::to_string(number));
        });
    }
    host().run(0.5);
    // Destroying the threads joins them, so the step below delivers whatever they sent after the
    // last frame of the run.
    senders.clear();
    host().step();

    EXPECT_EQ(heard.size(), kThreads);
    for (int sender = 0; sender < kThreads; ++sender) {
        const auto& numbers = heard[fmt::format("😀{}", sender)];
        EXPECT_EQ(numbers.size(), kEach);
        // Only the order within one sender is fixed; the threads may interleave in any way.
        EXPECT_TRUE(std::ranges::is_sorted(numbers));
    }
}

TEST_F(CallInTest, NullTextsGrantNothing) {
    std::string heard;
    const auto listening = IapMgr::sEventPurchase.subscribe(
        [&](ZBPurchase purchase, const char* error) { heard += purchase.productId + (error ? error : "paid") + " "; });
    for (const char* method :
         {"onProductPurchaseSucceededN", "onProductPurchaseFailedN", "onProductValidateSucceededN", "onFBLoginN"})
        sendNull(kMessenger, method);
    sendNull("com/orvan/bridge/PubShareService", "setWritablePaht");
    host().step();
    // Two reports arrive and neither reads "paid", so a null text is not taken for a purchase.
    EXPECT_EQ(heard, "error error ");
    EXPECT_FALSE(Store::shared().has("IAPPrices"));
}

TEST_F(CallInTest, TheHouseInterstitialAnswersItsLatestRequestOnce) {
    std::string heard;
    QrxMgr::showInterstitial([&] { heard += "first"; });
    QrxMgr::showInterstitial([&] { heard += "second"; });
    constexpr CallOut<void()> close{kMessenger, "onInterstitalDidCloseN"};
    close();
    // Both closings wait for the same step. The first uses up the callback that replaced "first",
    // so the second finds none to call.
    close();
    host().step();
    EXPECT_EQ(heard, "second");
}

TEST_F(CallInTest, QuittingWaitsForTheNextFrame) {
    CallOut<void()>{kMessenger, "onAppQuitN"}();
    // The call comes from inside Java code, so it only leaves a request, which the next step
    // carries out.
    EXPECT_FALSE(host().hasQuit());
    host().step();
    EXPECT_TRUE(host().hasQuit());
}

}  // namespace
