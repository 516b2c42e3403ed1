/*
 * Exercises calls from C++ into Java: whether the host answers the listed methods, what a call
 * gives when its method is missing, throws or answers null, how text crosses in both directions,
 * and whether local references pile up. A CallOut row names a class and a method, its template
 * type fixes the arguments and the result, and it is then called like a function. A failure shows
 * in the returned value and often on stderr, so logOf captures that stream around a call while the
 * expectation inside checks the value.
 */
#include "platform/BridgeTest.h"
#include "platform/jni/AdCalls.h"
#include "platform/jni/AnalyticsCalls.h"
#include "platform/jni/DeviceCalls.h"
#include "platform/jni/NativeAdProtocol_Android.h"
#include "platform/jni/ShareCalls.h"
#include "platform/jni/ZBAppsFlyerJni.h"
#include "platform/jni/ZBTEJni.h"

#include <jvmti.h>

namespace {

using CallOutTest = BridgeTest;

// Java's own classes serve as hosts that echo, throw and answer null.
constexpr CallOut<Text(Text)> echo{"java/util/regex/Matcher", "quoteReplacement"};
constexpr CallOut<Text(Text)> urlEncode{"java/net/URLEncoder", "encode"};
constexpr CallOut<Text(Text, Text)> urlDecode{"java/net/URLDecoder", "decode"};
constexpr CallOut<int(Text)> parseInt{"java/lang/Integer", "parseInt"};
constexpr CallOut<Text(Text)> property{"java/lang/System", "getProperty"};

// Arrays.toString lets Java itself describe the array it was handed, so the test sees the elements
// as Java holds them and not as C++ sent them.
std::string describeArray(const Texts& texts) {
    return ZBJniUtil::callStatic<Text>("java/util/Arrays", "toString", "([Ljava/lang/Object;)Ljava/lang/String;",
                                       texts);
}

// GoogleTest allows one stderr capture at a time, so calls of logOf must not be nested.
std::string logOf(const Callback& work) {
    testing::internal::CaptureStderr();
    work();
    return testing::internal::GetCapturedStderr();
}

TEST_F(CallOutTest, TheHostHasEveryMethodThatTheGameReaches) {
    const auto expectFound = [](const auto& row) { EXPECT_TRUE(row.find()) << row.method << row.signature(); };
    // The rows have different types and so cannot share a plain array; std::tie passes them by
    // reference and the fold calls expectFound on one after another. A new row has to be added to
    // this list to be checked.
    std::apply(
        [&](const auto&... rows) { (expectFound(rows), ...); },
        std::tie(initAdJNI, needConsentJNI, showConsentJNI, hasAdWithGradesJNI, enablePlacementSubsJNI,
                 hasRewardedVideoOnlyJNI, showRewardedVideoOnlyJNI, hasInterstitialOnlyJNI, showInterstitialOnlyJNI,
                 getAdHeightJNI, showAdJNI, hideBBannerJNI, startpurchaseJNI, validateProductIdentifiersJNI,
                 getAppNameJNI, getDeviceModelJNI, getSystemVersionJNI, openURLJNI, getAppVersionJNI,
                 getSafeAreaBottomJNI, gotoAppStoreJNI, loadAppStoreReviewJNI, startAppStoreReviewJNI, toastJNI,
                 showMessageDialogJNI, showPrivacyPolicyJNI, showTermsJNI, isTestOnJni, getGroupJni, ackGroupJni,
                 vibrateJni, fetchAssetsFileListJni, getPersistentDeviceIdExJni, setLocalNotificationJNI,
                 setWeekNotificationJNI, cancelLocalNotificationJNI, taGetIsEnabledJNI, taEnableJNI, taGetDeviceIdJNI,
                 taGetAccountIdJNI, taLoginJNI, taTrackJNI, taSetSuperPropertiesJNI, taUserSetJNI, taUserSetOnceJNI,
                 taUserAddJNI, onGameEventJni, onPlayLevelJni, onExitLevelJni, onLevelEndJni, onUserLevelJni,
                 firAnalyticsLogEventJNI, shareViaOSJNI, openSocialLinkJni, ZBAppsFlyerJni::logEvent,
                 ZBAppsFlyerJni::getConversionData, ZBAppsFlyerJni::setCustomerUserId, ZBAppsFlyerJni::isOrganic));
}

// The log line differs from row to row: one names only the function, one nothing at all, others
// the class and method, so the texts are compared whole, line end included.
TEST_F(CallOutTest, AMissingMethodGivesItsRowsLineAndValue) {
    EXPECT_EQ(logOf([] { EXPECT_FALSE(hasAdJNI("x")); }), "JNI CALL FAILED: hasAdJNI !!!\n");
    EXPECT_EQ(logOf([] { EXPECT_FALSE(hideNativeAdJNI(true)); }), "");
    EXPECT_EQ(logOf([] { EXPECT_EQ(ZBTEJni::getStrategyInfo("x"), ""); }),
              "JNI CALL FAILED (with return): com/zembra/engage/te/domain/ABTestHelper.getStrategyInfo\n");
    EXPECT_EQ(logOf([] { ZBTEJni::requestActivity({}, "", ""); }),
              "JNI CALL FAILED: com/zembra/engage/te/domain/ABTestHelper.requestActivity\n");
    EXPECT_EQ(logOf([] { EXPECT_FALSE(NativeAdProtocol_Android::hasInnerAd()); }),
              "NativeAdProtocol: hasInnerAd is no found\n");
}

TEST_F(CallOutTest, AMethodThatThrowsOrAnswersNullGivesTheFailureValue) {
    // attempt tells failure apart from a valid result, which the plain call cannot: there a failed
    // text call and a real empty answer look the same.
    EXPECT_NE(logOf([] { EXPECT_FALSE(parseInt.attempt("no number")); }).find("NumberFormatException"),
              std::string::npos);
    // A lone percent sign is an incomplete escape, so the decoder throws.
    EXPECT_EQ(urlDecode("%", "UTF-8"), "");
    EXPECT_EQ(property("no such property"), "");
    // JNI forbids most calls while an exception is pending, so this good call after the throwing
    // ones also needs them to have cleared theirs.
    EXPECT_EQ(parseInt("42"), 42);
}

TEST_F(CallOutTest, TextsCrossIntactAndWhatIsMalformedIsReplaced) {
    // The emoji lies outside the 16-bit range and is a surrogate pair in Java. JNI's own modified
    // UTF-8 would give six bytes for it; the expected text has the four of standard UTF-8.
    EXPECT_EQ(urlEncode("😀é麻"), "%F0%9F%98%80%C3%A9%E9%BA%BB");
    EXPECT_EQ(urlDecode("%F0%9F%98%80%C3%A9%E9%BA%BB", "UTF-8"), "😀é麻");

    // An embedded NUL must survive, hence the explicit length 3. A broken sequence becomes one
    // U+FFFD however many bytes it has: F0 9F cut short gives one, and so does the encoded
    // surrogate ED A0 80. The z after a lone E2 is kept, not swallowed as part of the sequence.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {{"a\0b", 3}, {"a\0b", 3}},
        {"a\xFFz", "a\uFFFDz"},
        {"cut \xF0\x9F", "cut \uFFFD"},
        {"\xE2z", "\uFFFDz"},
        {"\xC0\x80", "\uFFFD"},
        {"\xED\xA0\x80", "\uFFFD"},
    };
    for (const auto& [sent, back] : cases) EXPECT_EQ(echo(sent), back);

    constexpr CallOut<Text(int)> character{"java/lang/Character", "toString"};
    EXPECT_EQ(character(0xD83D), "\uFFFD") << "half a pair";
    EXPECT_EQ(describeArray({}), "[]");
    EXPECT_EQ(describeArray({"a", "😀"}), "[a, 😀]");
}

// Any value but 0 would do, since JVMTI reports 0 for an object without a tag.
constexpr jlong kCallingThread = 1;

// Those of the calling thread: the host's other threads hold references of their own while they run.
int countLocalReferences() {
    jvmtiEnv* tools = nullptr;
    jni::javaVM()->GetEnv(reinterpret_cast<void**>(&tools), JVMTI_VERSION_1_2);
    jvmtiCapabilities wanted{};
    // Both SetTag and FollowReferences need this capability.
    wanted.can_tag_objects = 1;
    tools->AddCapabilities(&wanted);
    jthread self = nullptr;
    tools->GetCurrentThread(&self);
    tools->SetTag(self, kCallingThread);
    jvmtiHeapCallbacks callbacks{};
    // The lambda captures nothing because JVMTI takes a plain function pointer; the counter
    // arrives through the user data argument. The kind is tested first, as the jni_local part of
    // info is only filled for that kind.
    callbacks.heap_reference_callback = [](jvmtiHeapReferenceKind kind, const jvmtiHeapReferenceInfo* info, jlong,
                                           jlong, jlong, jlong*, jlong*, jint, void* count) -> jint {
        *static_cast<int*>(count) +=
            kind == JVMTI_HEAP_REFERENCE_JNI_LOCAL && info->jni_local.thread_tag == kCallingThread;
        // Zero tells JVMTI not to go on into the object, so the walk stays at the roots, where
        // local references are reported.
        return 0;
    };
    int count = 0;
    tools->FollowReferences(0, nullptr, nullptr, &callbacks, &count);
    tools->DisposeEnvironment();
    // GetCurrentThread made a local reference too. It is alive during the walk and so counted both
    // before and after; deleting it keeps the counting from adding a leak of its own.
    jni::env()->DeleteLocalRef(self);
    return count;
}

TEST_F(CallOutTest, AHundredThousandCallsLeakNoReference) {
    const int before = countLocalReferences();
    // Two calls a round make the hundred thousand.
    for (int round = 0; round < 50'000; ++round) {
        echo("text");
        describeArray({"a", "b"});
    }
    // The failing paths must release their references as well: one call throws in Java, the other
    // finds no method.
    parseInt("throws");
    hideNativeAdJNI(true);

    // This reference is still held during the second count. Without it, a counter that saw nothing
    // would give 0 both times and the test would pass.
    const auto witness = jni::toJava(env(), "shows that the count sees references");
    EXPECT_EQ(countLocalReferences(), before + 1);
}

}  // namespace
