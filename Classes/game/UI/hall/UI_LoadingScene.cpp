/*
 * Records the launch, repairs stored choices that no longer fit the package, and then loads files
 * while the progress bar runs. Consent comes first; continueLoading then fills the file queues and
 * starts update, which polls for the test group and takes files from the queues. checkLoadingEnd
 * brings the bar and the files together and allows a short wait for server time. FinishLoading is
 * reached from both the resource side and the group side, and whichever comes last gets through.
 * It applies the group's settings and opens the first game or the hall.
 */
#include "game/UI/hall/UI_LoadingScene.h"

#include "analytics/TAData.h"
#include "commerce/AdMgr.h"
#include "common/Kit.h"
#include "common/LocalizedJsonChecker.h"
#include "common/mgr/ZBParticleFactory.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/hall/Logo.h"
#include "game/events/ActivityManager.h"
#include "game/events/MatchManager.h"
#include "game/scene/GameInterface.h"
#include "platform/ZPAD.h"
#include "platform/ZPPlugin.h"
#include "rules/Player.h"

using rules::deviceTime;
using rules::player;

namespace {

// kNoGroupYet is the index before a group is set, and kGroupUnanswered is the one set when the
// wait ends without an answer. The random tag lies well outside the button tags 0 to 6.
constexpr int kNoGroupYet = -1, kGroupUnanswered = -2, kRandomGroupTag = 1000;
constexpr int kDataVersion = 16;
constexpr int kTexturesPerFrame = 6;
constexpr float kGroupPollSeconds = 0.1f, kTimePollSeconds = 0.25f;
constexpr double kDay = 86400;

// A value at or near zero means that no server time has arrived.
bool hasServerTime() { return QHUtilities::getServerTime() > 0.1; }

void recordLaunch() {
    player().setTodayLoadGame();
    const bool isNew = player().ShouldGuide();
    // Zero marks a date that has not been recorded, so an existing first launch date is kept.
    if (player().getFirstLoadGameTime() == 0) player().setFirstLoadGameTime(QHUtilities::getBestKnownTime());
    if (isNew) player().SetDiffVersion(kDataVersion);
    // A player who is not new but has no recorded last launch is treated as having played a day
    // ago: at device time 1,000,000 the stored value is 913,600. A new player gets the present
    // time.
    if (player().getLastLoadGameTime() == 0) player().setLastLoadGameTime(deviceTime() - (isNew ? 0 : kDay));
    TAData::getInstance()->Launch();
    if (player().getStartChallengeTime() == 0) player().setStartChallengeTime(deviceTime());
}

// A skin that does not exist would deal blank tiles.
void forgetUnknownChoices() {
    if (!Files::exists(fmt::format("cards/{}/11.png", player().getBlockMatID()))) player().setBlockMatID(0);
    // A choice takes two neighbouring slots, kind and then index: 0 and 1 for the avatar, 2 and 3
    // for the frame. Both are reset together, because an index means nothing under another kind.
    for (const auto& [part, slot] : {std::pair{"sign", 0}, std::pair{"frame", 2}}) {
        const int kind = player().getHeadSculptureData(slot), index = player().getHeadSculptureData(slot + 1);
        if (Files::exists(fmt::format("UI/head/{}/{}/{}.png", part, kind, index))) continue;
        player().setHeadSculptureData(slot, 0);
        player().setHeadSculptureData(slot + 1, 0);
    }
    // Relies on the mode constants running without a break from easy to special; a value outside
    // them becomes easy.
    const int mode = player().getLastChooseGameMode();
    if (mode < kPlayModelEasy || mode > kPlayModelSpecial) player().setLastChooseGameMode(kPlayModelEasy);
}

void checkLanguageFiles() {
    auto* checker = LocalizedJsonChecker::getInstance();
    if (!checker->init()) ZPPlugin::showMessageDialog("多语言配置错误", checker->getReport(), "ok");
    LocalizedJsonChecker::destroyInstance();
}

// Files keep the order of the folders given, so folders named first are loaded first.
std::deque<std::string> filesIn(std::initializer_list<const char*> folders, const std::vector<std::string>& endings) {
    std::deque<std::string> files;
    for (const char* folder : folders) {
        std::ranges::move(QHUtilities::getAllFileNameByPath(folder, endings), std::back_inserter(files));
    }
    return files;
}

// The queue must not be empty; the callers check this first.
std::string takeFront(std::deque<std::string>& files) {
    std::string file = std::move(files.front());
    files.pop_front();
    return file;
}

void preloadSomeTextures(std::deque<std::string>& files) {
    // Twenty files take four frames: 6, 6, 6 and 2.
    for (int count = 0; count < kTexturesPerFrame && !files.empty(); ++count) TextureCache::preload(takeFront(files));
}

void settleTestVersion() {
    // A new player is stamped with the current version and leaves here, before the ads are
    // initialised.
    if (player().ShouldGuide()) return player().setTA_AB_Ver(kAbVersionTag);
    const std::string version = player().getTA_AB_Ver();
    // A returning player whose stamp is neither the current tag nor "1.0.14" is moved to group 0.
    if (version != kAbVersionTag && version != "1.0.14") QHUtilities::setFirebaseABIndex(0, true);
    ZPAD::initAd();
}

void prepareEvents() {
    const bool fourTabs = QHUtilities::IsABTestV3_B();
    // The switch is turned on before the managers load their data, and it stays on once set.
    if (fourTabs && !player().getActiveGameOpen() && QHUtilities::IsActivityUnlock()) player().setActiveGameOpen(true);
    ActivityManager::instance()->initData();
    if (fourTabs && !QHUtilities::IsABTestV6_E()) MatchManager::instance()->initData();
}

}  // namespace

Scene* UI_LoadingScene::createScene() {
    auto* scene = Scene::create();
    scene->add(QHBgLayer::layerWithFile(QHUtilities::getUIBgName()));
    scene->add(create(), {.name = "loading"});
    return scene;
}

bool UI_LoadingScene::init() {
    QHUtilities::SetResourcePath();
    recordLaunch();
    forgetUnknownChoices();
    // A group known from before makes update skip the polling.
    m_isAbKnown = QHUtilities::getFirebaseABIndex() != kNoGroupYet;
    addLogoAndBar();

    // Whether consent is needed depends on the country, which may take a moment to learn.
    if (!plinvo::IPServer::get("country").empty()) {
        ShowConsentDlg();
    } else {
        // The consent step follows after this delay even if the country is still unknown.
        run(sequence(delay(player().ShouldGuide() ? 1.5f : 0.4f), call([this] { ShowConsentDlg(); })));
    }
    if (QHUtilities::IsTestMode("GameTest")) checkLanguageFiles();
    return true;
}

void UI_LoadingScene::addLogoAndBar() {
    constexpr Color kInk{125, 59, 34};
    add(makeLogo(), {.at = point(0.5f, 0.68f), .z = 1});
    add(UIResMgr::creatFontLabel("loading_tips", 36, width() * 0.9f, kInk, {}, Shadow{shadow_color, {0, -1}}),
        {.at = point(0.5f, 0.68f) - Vec2{0, 210}, .z = 1});

    const Vec2 captionAt = point(0.5f, 0.2039f) + Vec2{0, QHUtilities::GetBannerAndSafeHeight(false)};
    auto* caption = add(
        UIResMgr::creatFontLabel("loading_loading", 36, 0, kInk, {{255, 246, 224}, 3}, Shadow{shadow_color, {0, -1}}),
        {.at = captionAt});
    auto* frame = add(Sprite::create("UI/loading/tiao5.png"));
    // Leaves a gap of 10 below the caption. With a caption 40 high and a frame 30 high, the
    // centres are (40 + 30) / 2 + 10 = 45 apart.
    frame->setPosition(captionAt - Vec2{0, (caption->height() + frame->height()) / 2 + 10});
    m_progressBar = frame->add(ProgressBar::create("UI/loading/tiao4.png"), {.at = frame->centre(), .z = 2});
}

void UI_LoadingScene::ShowConsentDlg() {
    if (!AdMgr::needConsent()) return continueLoading();
    // A restart can replace this layer before the player answers.
    AdMgr::showConsent([layer = WeakRef(this)](bool) {
        // The answer itself is not used here; loading goes on either way.
        if (layer) layer->continueLoading();
    });
}

void UI_LoadingScene::continueLoading() {
    // On a test device without a group, loading stops here until a button is pressed. The press
    // calls this method again with m_isAbKnown or m_testerChose set, so the buttons do not come
    // back.
    if (!m_isAbKnown && !m_testerChose && QHUtilities::getFirebaseABIndex() == kNoGroupYet &&
        QHUtilities::IsTestMode("GameTest")) {
        return addGroupButtons();
    }
    ZPAD::hideBanner();
    if (player().getDailyLevelOpen() == -1) player().setDailyLevelOpen(player().ShouldGuide() ? 0 : 1);
    // The queues must be filled before update is scheduled, or the first frame would find them
    // empty and report that loading is complete.
    preparLoadingRes();
    // With the delay, the bar takes at least 1.6 seconds, however quickly the files load.
    m_progressBar->run(sequence(delay(0.3f), progressTo(1.3f, 100), call([this] { onProgressAniEnd(); })));
    scheduleUpdate();
}

void UI_LoadingScene::update(float dt) {
    if (!m_isAbKnown) pollGroup(dt);
    if (m_isWaitingServerTime) waitForServerTime(dt);
    loadResByFrame();
}

void UI_LoadingScene::addGroupButtons() {
    // Tag -1 is RANDOM at height 600, tag 0 is A at 550, and tag 6 is G at 250.
    for (int tag = -1; tag < 7; ++tag) {
        const auto choose = [this, tag] { onBtnTestVerClick(tag < 0 ? kRandomGroupTag : tag); };
        auto* button = add(Button::create("merge/blueBar.png", choose), {.at = Vec2{180, 550 - 50 * tag}, .z = 30});
        button->setTitle(UIResMgr::creatLanguageLabel(tag < 0 ? "RANDOM" : std::string(1, 'A' + tag), 16, white_color));
    }
}

void UI_LoadingScene::onBtnTestVerClick(int tag) {
    // RANDOM leaves the group unknown, so update goes on to ask for one.
    if (tag != kRandomGroupTag) {
        QHUtilities::setFirebaseABIndex(tag, true);
        onGroupKnown();
    }
    m_testerChose = true;
    continueLoading();
}

void UI_LoadingScene::pollGroup(float dt) {
    if ((m_abPollTime += dt) >= kGroupPollSeconds) {
        // Subtracting the interval keeps the remainder: a total of 0.13 carries 0.03 into the next
        // poll.
        m_abPollTime -= kGroupPollSeconds;
        m_abGroup = ZPPlugin::getGroup();
    }
    m_abWaitLeft -= dt;
    // Waits while there is no answer and some of the five seconds remain. After that an empty
    // group is accepted too, so a missing answer cannot hold the player here.
    if (m_abGroup.empty() && m_abWaitLeft > 0) return;
    AckGroupAndSetAB();
    onGroupKnown();
}

void UI_LoadingScene::AckGroupAndSetAB() const {
    // The letters b to h become 1 to 7, so "d" gives 3. Other answers, such as "a" or a longer
    // word, give 0, and an empty one gives kGroupUnanswered.
    const bool isLettered = m_abGroup.size() == 1 && m_abGroup[0] >= 'b' && m_abGroup[0] <= 'h';
    const int index = m_abGroup.empty() ? kGroupUnanswered : isLettered ? m_abGroup[0] - 'a' : 0;
    engine::log("zblog CoreChannel Set: {}", index);
    QHUtilities::setFirebaseABIndex(index, false);
    QHUtilities::CoreChannelAckGroup();
}

void UI_LoadingScene::onGroupKnown() {
    m_isAbKnown = true;
    // Does nothing yet if the resources are not ready; the resource side then calls it again.
    FinishLoading();
}

void UI_LoadingScene::preparLoadingRes() {
    QHUtilities::SetResourcePath();
    // The particles folder is read twice, here for its images and below for its .plist files.
    m_textureList =
        filesIn({"cards/0", "plexory", "finish", "UI/common", "UI/hall", "UI/freecoin", "spines", "particles"},
                {".png", ".webp", ".jpg"});
    m_soundList = filesIn({"sound"}, {".mp3", ".wav"});
    m_particleList = filesIn({"particles"}, {".plist"});
}

// A few files a frame, so that the logo and the bar keep moving.
void UI_LoadingScene::loadResByFrame() {
    // A frame works on one queue: textures until they run out, then one sound at a time, then one
    // particle file at a time. The frame that finds the three queues empty marks the end.
    if (m_isAllLoaded) return;
    if (!m_textureList.empty()) {
        preloadSomeTextures(m_textureList);
    } else if (!m_soundList.empty()) {
        Audio::preload(takeFront(m_soundList));
    } else if (!m_particleList.empty()) {
        ZBParticleFactory::getInstance()->getOnePartycleValue(takeFront(m_particleList));
    } else {
        m_isAllLoaded = true;
        checkLoadingEnd();
    }
}

void UI_LoadingScene::onProgressAniEnd() {
    m_isBarDone = true;
    checkLoadingEnd();
}

void UI_LoadingScene::checkLoadingEnd() {
    // Called when the bar ends and when the files end, in either order; the first call stops here.
    if (!m_isBarDone || !m_isAllLoaded) return;
    m_isResReady = true;
    if (hasServerTime()) return continueProgress();
    m_timePollTime = 0;
    m_isWaitingServerTime = true;
}

void UI_LoadingScene::waitForServerTime(float dt) {
    // After one second in total the game starts without server time. Until then it is checked
    // every quarter of a second.
    if ((m_timeWaitLeft -= dt) <= 0) return continueProgress();
    if ((m_timePollTime += dt) < kTimePollSeconds) return;
    m_timePollTime = 0;
    if (hasServerTime()) continueProgress();
}

void UI_LoadingScene::continueProgress() {
    m_isWaitingServerTime = false;
    // The exchange lets the first call through and turns later ones away, so the closing animation
    // starts once.
    if (!std::exchange(m_canContinueProgress, false)) return;
    m_progressBar->stopAllActions();
    // The time shrinks with the distance left: at 75 percent it is 0.3 seconds, and at 100 it is
    // zero.
    const float seconds = (100 - m_progressBar->getPercentage()) * 1.2f / 100;
    m_progressBar->run(sequence(progressTo(seconds, 100), call([this] { FinishFirebaseAB(); })));
}

void UI_LoadingScene::ProcessSplashAd() {
    constexpr float kLongestWait = 20;
    if (!AdMgr::hasSplashAd()) return OnSplashDidFinish();
    // Both the listener and the time limit are in place before the ad is shown, so an ad that ends
    // at once is still noticed.
    m_splashEnd = AdMgr::sEventAdDidFinish.subscribe([this](AdTypes kind, const char*, const char*) {
        if (kind == AdTypes::Splash) OnSplashDidFinish();
    });
    timers().once("splashWait", kLongestWait, [this] { OnSplashDidFinish(); });
    AdMgr::showSplashAd();
}

void UI_LoadingScene::OnSplashDidFinish() {
    // Reached from the ad's end or from the time limit. If both come, the m_isFinished check in
    // FinishLoading stops the second from doing harm.
    m_splashEnd.reset();
    timers().once("finish", 0.1f, [this] { FinishLoading(); });
}

void UI_LoadingScene::FinishLoading() {
    // Needs both the group and the resources. The flag set next makes later calls return, so the
    // scene change below happens once.
    if (m_isFinished || !m_isAbKnown || !m_isResReady) return;
    m_isFinished = true;
    settleTestVersion();
    QHUtilities::UploadABTest();
    player().setEnterAppTime(deviceTime());
    QHUtilities::ClearDailyData();
    QHUtilities::playBgMusic("sound/bgmusic.mp3", true);
    if (!player().getChallengeGameOpen()) player().setChallengeGameOpen(true);
    player().setInterADPlayTime();
    prepareEvents();
    CheckAndClearAbTestNewGamePlay();
    if (!QHUtilities::IsABTestV15_C()) {
        // Only the collection contest hands out avatar frames.
        player().setHeadSculptureData(2, 0);
        player().setHeadSculptureData(3, 0);
    }

    // A new player skips the gift step and the hall.
    if (player().ShouldGuide()) return GameInterface::GetInstance()->GotoGame();
    QHUtilities::sendGiftPreGoGame();
    UI_Creator::createHallScene({.tab = hall::homeTab()});
}

void UI_LoadingScene::CheckAndClearAbTestNewGamePlay() {
    // Judges by the stored version stamp, so a game saved under another stamp is left alone. The
    // mode and both board sizes must match before anything is deleted.
    if (player().getTA_AB_Ver() != "1.0.13") return;
    const auto saved = json::parse(Store::shared().getString(kGameDataKey));
    if (json::getInt(saved, "gamePlayModel") == kPlayModelExpert && json::getInt(saved, "mapRowCfg") == 10 &&
        json::getInt(saved, "mapColCfg") == 8) {
        GameInterface::ClearGameData(false);
    }
}
