/*
 * Fills the general leaderboard with the contest's data, pictures and texts. While opening, it
 * loads the ranking, compares the place shown last time with the present one, and builds the
 * header, podium and list in turn. The base class supplies the common parts, and the overrides
 * here give it rows, podium players, time texts and the reactions to closing or running out of
 * time. After a game the same dialog looks different, and it stays open when the time runs out.
 */
#include "game/UI/events/UI_CollectActRankDialog.h"

#include "common/Kit.h"
#include "game/UI/events/UI_CollectActTableViewCell.h"
#include "game/UI/events/UI_CollectActTipsDialog.h"
#include "game/events/CollectActConfigManager.h"
#include "game/events/CollectActDataManager.h"

using namespace leaderboard;

namespace {

// From the top of the screen to the line that the podium stands on.
constexpr float kPodiumDrop = 470;

CollectActConfigManager& contest() { return *CollectActConfigManager::instance(); }
CollectActDataManager& board() { return *CollectActDataManager::getInstance(); }

}  // namespace

UI_CollectActRankDialog::~UI_CollectActRankDialog() {
    if (instance == this) instance = nullptr;
}

bool UI_CollectActRankDialog::init(E_CollectActOpenType type) {
    m_collectActId = contest().getCurCollectActId();
    addBackdrop(type == E_CollectActOpenType::AfterGame, "UI/activity/collectAct/bg.png");

    // initData must read the stored place before the next line overwrites it with the present one;
    // in the other order the old place, where the climb starts, would be lost.
    initData();
    board().setCollectActRank(m_collectActId, m_selfOrder);
    // On a first visit no earlier place means anything, so the shown place is set to the present
    // one and there is no change to play.
    if (!contest().isJoinedCollectAct(m_collectActId)) {
        m_shownOrder = m_selfOrder;
        contest().setJoinedCollectAct(m_collectActId, true);
    }

    addHeader();
    initTopThreeUI();
    addListArea(m_topY - kPodiumDrop + 80, {.ownBar = UI_CollectActTableViewCell::kOwnBar, .rowY = 10});
    // The pinned bar shields the row under it.
    const auto hitsBar = [bar = m_selfRowBar](const Touch& touch) {
        // A hidden bar claims no touch, so the rows beneath can be reached again.
        return bar->isVisible() && bar->containsWorldPoint(touch.start);
    };
    m_selfRowBar->listen({.began = hitsBar, .swallow = true});

    if (!contest().getFirstShowCollectActGuide()) scheduleGuide();
    QHUtilities::showTransparentMask(0.5f);
    open(235, 350);
    return true;
}

void UI_CollectActRankDialog::initData() {
    m_rankList = board().getPlayerDatas(m_collectActId);
    m_shownOrder = board().getCollectActRank(m_collectActId);
    m_selfOrder = placeOfPlayer(m_rankList);
    // Places count from 1 and the list from 0, so place 8 is entry 7. A player who is not in the
    // list has place 0 and uses the board's separate record.
    m_selfData = m_selfOrder > 0 ? m_rankList[m_selfOrder - 1] : board().getCollectActSelfData();
    m_selfData.rank = m_selfOrder;
    // After a game the list opens at the lower of the two places: a climb from 12 to 8 starts at
    // row 11. From the hall it opens at the present place, row 7, and a player without a place
    // gives -1.
    m_initialRow = (m_afterGame ? std::max(m_shownOrder, m_selfOrder) : m_selfOrder) - 1;
}

void UI_CollectActRankDialog::addHeader() {
    // The title sprite, the clock plate and the time label have to exist before the lines below
    // measure and restyle them.
    initTopBaseUI();
    addCountdown(contest().getCollectActLeftTime());
    const std::string title = contest().getCollectActThemeKey();
    const float width = m_titleSprite->width();
    // From the hall the header is finished here; what follows is the look after a game.
    if (!m_afterGame) return setTitle(UIResMgr::creatLabel(title, 50, title_color_1, width * 0.8f));

    setTitle(UIResMgr::creatTTFLabel(title, 72, {255, 248, 53}, width * 1.2f, 0, true, {{135, 52, 24}, 3}));
    // The images of the title and clock plates turn transparent, but the nodes stay to hold the
    // texts.
    m_titleSprite->setOpacity(0);
    m_clockBg->setOpacity(0);
    m_timeLabel->setFontSize(36);
    m_timeLabel->setTextColor(white_color);
}

void UI_CollectActRankDialog::initTopThreeUI() {
    const auto stand = [this](int place, Vec2 shift) {
        return add(Sprite::create(fmt::format("UI/activity/collectAct/{}.png", place)),
                   {.at = Vec2{kSizeDevice.width / 2, m_topY - kPodiumDrop} + shift, .anchor = anchor::kBottom});
    };
    auto* first = stand(1, {});
    // The side podiums tuck 60 under the first: if it is 260 wide, they stand at -200 and 200 from
    // the middle, 5 lower. The array keeps the order of places, so index 0 is the winner.
    m_podiums = {first, stand(2, {60 - first->width(), -5}), stand(3, {first->width() - 60, -5})};
}

// The index runs from 0 to 2, as there are three outline colours, and m_rankList must hold an
// entry for it. File names, badge and prize box use the place, which is one more.
void UI_CollectActRankDialog::createTopPlayerInfo(Sprite* podium, int index) {
    constexpr Color kNameOutlines[] = {{161, 72, 0}, {27, 92, 148}, {47, 115, 40}};
    const CollectActPlayerData& entry = m_rankList[index];
    const int place = index + 1;
    auto* avatar = podium->add(Avatar::create(entry), {.at = podium->point(0.5f, 0.95f), .anchor = anchor::kBottom});
    avatar->add(makePodiumName(entry, white_color, {kNameOutlines[index], 3}), {.at = avatar->point(0.5f, -0.1f)});
    avatar->add(makePodiumMedal(contest().getCollectActBadgePath(m_collectActId, place), place),
                {.at = avatar->point(1.1f, 0.8f) - Vec2{0, 12}});

    auto* plate = podium->add(Sprite::create(fmt::format("UI/activity/collectAct/scoreBg{}.png", place)),
                              {.at = podium->point(0.56f, 0.58f)});
    plate->add(Sprite::create(contest().getCurCollectActResPath()),
               {.at = plate->point(0.1f, 0.5f) + Vec2{0, 3}, .scale = UI_CollectActTableViewCell::kItemScale});
    plate->add(makePodiumScore(entry, {black_color, 2}), {.at = plate->centre() + Vec2{0, 5}});
    podium->add(PrizeBox::create(place), {.at = Vec2{podium->width() / 2, place == 1 ? 10 : 0}});
}

LeaderboardRow* UI_CollectActRankDialog::createRow(int index) const {
    return UI_CollectActTableViewCell::create(index);
}
std::string UI_CollectActRankDialog::timeText(int seconds) const { return contest().getCollectActTimeString(seconds); }
void UI_CollectActRankDialog::resumeGame() { Notifications::post("NOTICE_COLLECT_ACT_DIALOG_CLOSE"); }
void UI_CollectActRankDialog::didStartGame() { QHUtilities::playInterAd(0); }

Node* UI_CollectActRankDialog::createGuide() const {
    // The rules dialog takes a number that starts from 0, so resource id 1 becomes 0.
    return UI_CollectActTipsDialog::create(contest().getCurCollectActResId() - 1);
}

void UI_CollectActRankDialog::dressAsPlayer(Contestant& entry) const {
    // The base fills the common fields first; the head frame and the count of first places are
    // then added for this contest.
    LeaderboardDialog::dressAsPlayer(entry);
    entry.headFrame_Id = QHUtilities::getCurHeadFrameAllIdx();
    entry.collectActFrameRankCount = board().getCollectAct1stCount();
}

void UI_CollectActRankDialog::didRunOutOfTime() {
    // After a game the dialog stays, since closing it here would skip resumeGame, which tells the
    // game to go on.
    if (m_afterGame) return;
    // The rules may lie over this dialog. They are closed first, provided that they exist and are
    // still attached to a parent.
    if (auto* rules = UI_CollectActTipsDialog::getInstance(); rules && rules->getParent()) {
        QHUtilities::DoCloseDialogAnim(rules);
    }
    QHUtilities::DoCloseDialogAnim(this);
    Notifications::post("EVENT_PROCESS_HALL_NEXT_POP");
}

void UI_CollectActRankDialog::didGoBack() {
    Notifications::post("EVENT_SHOW_HALL_ENTER_ANIM");
    Notifications::post("EVENT_REFRESH_HALL_COLLECT_ACT_INFO");
}
