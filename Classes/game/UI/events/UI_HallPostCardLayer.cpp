/*
 * Runs the postcard event as a hall page: PostcardScreen builds the content, and this class adds
 * what the hall needs around it. Notices heard between onEnter and onExit start the flight of an
 * earned postcard, rebuild the page or mark that the player was led here. That mark lasts until
 * the first choice, which is then reported. The flight shades the page and masks the hall's top,
 * and removeFlyLayer has to undo both.
 */
#include "game/UI/events/UI_HallPostCardLayer.h"

#include "analytics/TAData.h"
#include "common/Kit.h"
#include "game/UI/events/EventParts.h"
#include "game/UI/events/postcard/PostcardPath.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/hall/UI_HallScene.h"
#include "game/events/ActivityManager.h"
#include "game/events/PostcardProgress.h"

namespace {

// The holder is unseen, so that the trail can lie behind the picture.
Node* makeFlyingPostcard(const std::string& picture) {
    auto* holder = Sprite::create(picture);
    holder->setOpacity(0);
    holder->add(QHUtilities::createParticle("particles/particle_tuowei2.plist"),
                {.at = holder->centre(), .scale = 0.6f, .name = "trailPS"});
    holder->add(Sprite::create(picture), {.at = holder->centre(), .z = 1, .name = "iconSp"});
    return holder;
}

}  // namespace

// CustomPageNode is the first base in the class and so is already constructed when PostcardScreen
// receives the reference; the members of this class are not yet.
UI_HallPostCardLayer::UI_HallPostCardLayer()
    : PostcardScreen(*this, {.isPage = true, .backPicture = "UI/common/fanhui.png", .barLift = 60, .barFloor = 200}) {
    instance = this;
}

UI_HallPostCardLayer::~UI_HallPostCardLayer() {
    if (instance == this) instance = nullptr;
}

bool UI_HallPostCardLayer::init(bool showRewardAfterBuild, bool fromGame) {
    build(showRewardAfterBuild, fromGame);
    return true;
}

void UI_HallPostCardLayer::onEnter() {
    observeEvent();
    observe("NOTIFICATION_FLY_POSTCARD", [this] { showPostCardFly(); });
    observe("NOTIFICATION_REFRESH_HALL_POSTCARD", [this] { refreshLayer(); });
    observe("NOTIFICATION_ACTIVITY_OPEN_JUMP_POSTCARD",
            [this](const Notice& notice) { setIsAutoJumpFlag(notice.valueOr(false)); });
}

void UI_HallPostCardLayer::onPageEnter() {
    showGuideIfNew();
    // The page can be entered without a hall scene, hence the check.
    if (UI_HallScene::instance) UI_HallScene::instance->setTopBarVisible(false);
}

void UI_HallPostCardLayer::refreshLayer() {
    // Has to precede removeAllChildren. That call also drops the flying postcard and with it the
    // step that ends the flight, so the hall's top would stay masked.
    if (m_flightShade) removeFlyLayer();
    removeAllChildren();
    // A rebuilt page neither shows a reward nor counts as entered from a game.
    build(false, false);
}

// Answers true when the current event differs from the one on the page and the page was therefore
// rebuilt.
bool UI_HallPostCardLayer::catchUpWithCalendar() {
    if (ActivityManager::instance()->getID() == m_activityId) return false;
    refreshLayer();
    return true;
}

void UI_HallPostCardLayer::reopen(bool showReward) {
    UI_Creator::createHallScene({.tab = hall::kPostcardTab, .postcardShowReward = showReward});
}

void UI_HallPostCardLayer::didChoose(Choice choice) {
    // The flag is cleared as it is read, so only the first choice after an automatic jump is sent.
    if (std::exchange(m_autoJumpFlag, false)) TAData::SendActivityAutoOpenChooseData(static_cast<int>(choice));
}

void UI_HallPostCardLayer::showPostCardFly() {
    m_flightShade = QHUtilities::addColorPopLayer(this, 180, 10);
    hall::setTopMask(true);

    const auto* calendar = ActivityManager::instance();
    // The card comes from the last finished level by way of its group.
    const int number = postcards::cardOf(postcards::groupOf(m_lastDoneLevel));
    // Slot and cup have different parents, so both positions go through world coordinates into
    // this layer's.
    const Vec2 from = toLocal(m_path->postcardPosition(number)), to = toLocal(m_cupButton->worldPosition());
    auto* postcard = add(makeFlyingPostcard(postcardPath(calendar->getActivityResId(calendar->getID()), number, true)),
                         {.at = from, .z = kDialogZ, .name = "pintuSp"});
    // Waits 2 seconds, then flies for 0.8 while turning once and shrinking to a tenth. The middle
    // point has the start's x and the cup's y: from 100,200 to 600,900 it is 100,900, so the card
    // rises first and then swings sideways.
    postcard->run(sequence(delay(2),
                           spawn(bezierTo(0.8f, {from, {from.x, to.y}, to}), scaleTo(0.8f, 0.1f), rotateBy(0.8f, 360)),
                           removeSelf(), call([this] { removeFlyLayer(); })));
}

void UI_HallPostCardLayer::removeFlyLayer() {
    QHUtilities::removeColorPopLayer(m_flightShade);
    m_flightShade = nullptr;
    hall::setTopMask(false);
}

void UI_HallPostCardLayer::onBtnCup() {
    // The choice counts only if the collection really opened; otherwise the jump flag stays for
    // the next one.
    if (m_inputEnabled && openCollection()) didChoose(Choice::Cup);
}

void UI_HallPostCardLayer::onBtnBack() {
    // Leaving switches input off for good, so a second tap, or one on the cup, does nothing while
    // the page closes.
    if (!std::exchange(m_inputEnabled, false)) return;
    QHUtilities::showTransparentMask(0.5f);
    playButtonSound();
    QHUtilities::DoCloseDialogAnim(this);
    Notifications::post("EVENT_ACTIVITY_DIALOG_CLOSE");
    Notifications::post("EVENT_SHOW_HALL_ENTER_ANIM");
}

void UI_HallPostCardLayer::onBtnChangeBg() {
    // Drops the jump flag without a report, unlike didChoose.
    if (m_inputEnabled) m_autoJumpFlag = false;
}
