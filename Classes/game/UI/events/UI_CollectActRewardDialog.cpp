/*
 * Presents the contest's prizes in steps: a banner drops in, lines of text fade in under it, and a
 * box opens to reveal a row of rewards. The row is built at once but stays hidden until the box's
 * animation reports that it has opened. A tap closes the dialog once 1.5 seconds have passed, and
 * the hall then goes on to its next pop-up. If a head frame was won, closing also marks it for the
 * player and posts a further notice.
 */
#include "game/UI/events/UI_CollectActRewardDialog.h"

#include "common/Kit.h"
#include "game/UI/events/leaderboard/ContestParts.h"
#include "game/UI/finish/RewardParts.h"
#include "game/events/CollectActConfigManager.h"
#include "game/events/CollectActDataManager.h"

using leaderboard::makeContestSkeleton;

namespace {

constexpr Color kLineColor{232, 156, 105};
constexpr int kFramePage = 1;

int firstPlaces() { return CollectActDataManager::getInstance()->getCollectAct1stCount(); }

// Queues both animations on track 0, so the looping idle follows when the appearance has played
// through.
Skeleton* makeAppearing(const std::string& name) {
    auto* skeleton = makeContestSkeleton(name);
    skeleton->play("appear");
    skeleton->addAnimation(0, "idle", true);
    return skeleton;
}

Node* createRewardCoinNode(Sprite* picture, int count) {
    auto* item = Node::create();
    auto* light = makeAppearing("jb_tc_lz");
    // layoutRewardItems places items by their middle, so the anchor has to be the centre.
    item->setAnchor(anchor::kCentre);
    // The light is drawn at half scale, so half its size counts. The larger of light and picture
    // becomes the item's size, which the row's layout relies on.
    item->setContentSize(
        {std::max(light->width() / 2, picture->width()), std::max(light->height() / 2, picture->height())});
    item->add(light, {.at = item->centre(), .scale = 0.5f});
    item->add(picture, {.at = item->point(0.5f, 0.75f)});
    // A count of 0 leaves the label out, as for the head frame, which has no number.
    if (count > 0) {
        item->add(UIResMgr::creatFontLabel(fmt::format("+{0}", count), 50, 0, white_color, {{131, 37, 0}, 2}),
                  {.at = picture->getPosition() - Vec2{0, picture->height() / 2 + 5}, .anchor = anchor::kTop});
    }
    return item;
}

void layoutRewardItems(Node* row, const std::vector<Node*>& items, float gap) {
    // Starting from -gap leaves one gap fewer than there are items. Three items of 100 with a gap
    // of 70 make 440; in a row of 750 they start at 155, with their middles at 205, 375 and 545.
    float total = -gap;
    for (const Node* item : items) total += item->width() + gap;
    float left = (row->width() - total) / 2;
    for (Node* item : items) {
        row->add(item, {.at = Vec2{left + item->width() / 2, row->height() / 2}});
        left += item->width() + gap;
    }
}

}  // namespace

UI_CollectActRewardDialog::~UI_CollectActRewardDialog() {
    if (instance == this) instance = nullptr;
}

bool UI_CollectActRewardDialog::init(bool withHeadFrame) {
    m_withHeadFrame = withHeadFrame;
    addModalBackdrop(this);
    // Puts the backdrop behind the children added later with the default order.
    getChildByName("popLayer")->setZ(-1);
    QHUtilities::playEffect("sound/v15/collectActReward.mp3");

    const int place = CollectActConfigManager::instance()->getSelfRank();
    // The texts hang from the banner's lower edge, so the banner must be built first.
    addLines(addBanner(), place);
    addBox(place);
    addRewardRow(place);
    add(UIResMgr::creatLabel("guide_tapmove", 40, white_color, winSize().width * 0.8f),
        {.at = winSize().point(0.5f, 0.15f)});

    listen({.began = [this](const Touch&) { return onTouchBegan(); }, .swallow = true});
    // Earlier taps do nothing, so a stray one cannot close the dialog before the prizes are seen.
    timers().once("closeEnabled", 1.5f, [this] { m_closeEnabled = true; });
    return true;
}

float UI_CollectActRewardDialog::addBanner() {
    auto* holder =
        add(Sprite::create("UI/activity/collectAct/rewards/biaoti.png"),
            {.at = winSize().point(0.5f, 1) - Vec2{0, QHUtilities::GetSafeHeightTop() + 70}, .anchor = anchor::kTop});
    // The holder's image is transparent; the node gives the animated banner its place and the
    // texts their starting height.
    holder->setOpacity(0);
    auto* banner = holder->add(makeAppearing("jl_hengfu"), {.at = holder->centre()});
    // The title rides in a slot of the skeleton and so moves with it. If the slot is missing, the
    // title is left out and the rest still works.
    if (Node* slot = banner->getSlotNode("zi")) {
        auto* title =
            UIResMgr::creatLabel(CollectActConfigManager::instance()->getCollectActThemeKey(), 60, {252, 233, 184});
        QHUtils::ScaleLabel(title, holder->width() * 0.8f);
        slot->add(title, {.z = 1});
    }
    return holder->boundingBox().y;
}

void UI_CollectActRewardDialog::addLines(float top, int place) {
    const float width = winSize().width * 0.8f;
    const auto addLine = [&](Label* line, float drop) {
        top -= drop;
        return add(line, {.at = Vec2{winCentre().x, top}});
    };
    const auto rich = [&](const std::string& text, float size) {
        auto* line = RichLabel::createFontLabel(text, size, width, kLineColor);
        line->setLineHeight(40);
        return line;
    };
    const auto fadeInAfter = [](Label* line, float wait) {
        line->setOpacity(0);
        line->run(sequence(delay(wait), fadeIn(0.25f)));
    };
    // Places from 4 on share one text: place 7 uses medalTips4.
    const std::string medal = localized(fmt::format("medalTips{0}", std::clamp(place, 1, 4)));
    fadeInAfter(addLine(UIResMgr::creatLabel("collect_rank_reward_tips1", 40, kLineColor, width), 60), 0.15f);
    fadeInAfter(addLine(rich(localized("collect_rank_reward_tips2", medal), 40), 70), 0.28f);
    // This line does not fade in, and it is hidden while the player has no first place to count.
    addLine(rich(localized("collect_rank_reward_tips3", firstPlaces()), 32), 100)->setVisible(firstPlaces() > 0);
}

void UI_CollectActRewardDialog::addBox(int place) {
    const std::string name = CollectActConfigManager::getCollectActRewardBoxName(place);
    m_box = add(makeContestSkeleton("spine_qdbox"), {.at = winSize().point(0.5f, 0.3f)});
    // Three animations run one after another on the same track, and the last one loops for as long
    // as the dialog is open.
    m_box->play(name + "0");
    m_box->addAnimation(0, name + "3", false);
    m_box->addAnimation(0, name + "4", true);
    reward_ui::whenBoxOpens(m_box, [this] {
        // The flag keeps the row from fading in again if the box reports its opening more than
        // once.
        if (!std::exchange(m_rewardShown, true)) showReward();
    });
}

void UI_CollectActRewardDialog::addRewardRow(int place) {
    int hints = 0, coins = 0;
    // Fills both counts by reference; one that remains 0 shows its picture without a number.
    CollectActConfigManager::getRewardNumsByRank(place, hints, coins);
    std::vector<Node*> items;
    if (m_withHeadFrame) {
        auto* frame = Sprite::create("UI/head/frame/2/0.png");
        // The frame's look depends on how many first places the player has, so the plain picture
        // is refreshed with that count.
        QHUtilities::refreshFrameRankSp(frame, kHeadFrameEvent, 0, firstPlaces());
        items.push_back(createRewardCoinNode(frame, 0));
    }
    items.push_back(createRewardCoinNode(Sprite::create("UI/activity/collectAct/rewards/dengpao.png"), hints));
    items.push_back(createRewardCoinNode(Sprite::create("UI/activity/collectAct/rewards/jinbi.png"), coins));

    // The row is 750 wide and starts 375 left of the middle, which centres it.
    m_rewardRow = add(Node::create(), {.at = winCentre() - Vec2{375, 180}, .name = "rewardRow"});
    m_rewardRow->setContentSize({750, 500});
    m_rewardRow->setVisible(false);
    // Three items stand closer together than two.
    layoutRewardItems(m_rewardRow, items, m_withHeadFrame ? 50 : 70);
}

void UI_CollectActRewardDialog::showReward() {
    // The row has no image of its own. Its opacity must pass down to the items, or the fade below
    // would not show on them.
    QHUtilities::recourseCascadeOpacityEnabled(m_rewardRow, true);
    m_rewardRow->setVisible(true);
    m_rewardRow->setOpacity(0);
    m_rewardRow->run(fadeIn(0.3f));
}

void UI_CollectActRewardDialog::PlayParticle() {
    m_box->add(reward_ui::makeEndlessParticles(reward_ui::kBoxParticles), {.at = Vec2{0, 30}});
}

bool UI_CollectActRewardDialog::onTouchBegan() {
    // Taking the flag down as it is read lets just the first tap after the wait through; a later
    // one during the closing animation returns here.
    if (!std::exchange(m_closeEnabled, false)) return false;
    QHUtilities::DoCloseDialogAnim(this);
    Notifications::post("EVENT_PROCESS_HALL_NEXT_POP");
    if (m_withHeadFrame) {
        GameDataService::getGameInstance()->setHeadTipsData(kFramePage, true);
        // Carries a pointer to this dialog, which is already closing when listeners receive it.
        Notifications::post<Node*>("EVENT_HEADSCULPTURECLOSE", this);
    }
    return true;
}
