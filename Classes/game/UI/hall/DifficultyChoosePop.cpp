/*
 * Builds the panel of play-model rows and turns a tap on one into a new game or a notification.
 * Whether the special row exists is settled first in init, because the panel's height, the number
 * of rows and the mark on the current one depend on it. Each row hands its model to choose, which
 * stores it with the player and in GameDelegate before it branches on whether a game is running.
 * From the hall the path leads on through onClickChooseDifficulty and goToGame, which clears the
 * old save before entering the game.
 */
#include "game/UI/hall/DifficultyChoosePop.h"

#include "analytics/TAData.h"
#include "commerce/AdTypes.h"
#include "common/Kit.h"
#include "game/UI/hall/HallParts.h"
#include "game/UI/hall/UI_HallScene.h"
#include "game/model/NewGamePlayManager.h"
#include "game/scene/GameInterface.h"
#include "game/scene/SavedGame.h"
#include "rules/Player.h"

using rules::player;

namespace {

// kRowGap counts from the lower edge of one row to the centre of the next: rows 120 high would lie
// 60 + 80 = 140 apart.
constexpr float kRowGap = 80, kSpecialRowHeight = 140, kOvershoot = 40;

// The special-card row has no face.
constexpr const char* kFaces[] = {"easy_emoji", "normal_emoji", "hard_emoji"};

std::string picture(std::string_view name) { return fmt::format("UI/hall/difficulty/{}.png", name); }

// Expert and every model above it open together, once the player's maximum stage level on hard
// reaches 2; at 1 they are still locked.
bool isLocked(int model) { return model >= kPlayModelExpert && player().getMaxStageLevel(kPlayModelHard) < 2; }

// The caption moves up to make room for a note.
void addNote(Button* row, Label* caption, const std::string& key, float widthShare) {
    caption->setFontSize(44);
    caption->setPosition(row->point(0.5f, 0.6f) + Vec2{0, 7});
    row->add(hall::makeEmbossedLabel(key, 28, hall::kButtonNoteInk, row->width() * widthShare),
             {.at = row->point(0.5f, 0.3f) + Vec2{0, 3}});
}

// Reads the save, so it must run before the save is cleared. A save without "stageLevel", or with
// a type outside 11 to 15, is not reported.
void reportAbandonedSpecialGame() {
    constexpr int kFirstSpecialType = 11, kLastSpecialType = 15;
    const auto saved = saved_game::load();
    const int type = json::getInt(saved, "NewGamePlayType");
    if (!json::has(saved, "stageLevel") || type < kFirstSpecialType || type > kLastSpecialType) return;
    TAData::SendEventExpertDebuff(type);
    NewGamePlayManager::getInstance()->precessNewGamePlayOver();
}

}  // namespace

bool DifficultyChoosePop::init() {
    m_hasSpecialRow = QHUtilities::IsTestNewGamePlayMode();
    QHUtilities::AddSemiBlackBg(this);
    add(QHUI::QHPopLayer::createBlocker(), {.z = -1, .name = "popLayer"});
    addPanel();
    listen({.began = [this](const Touch& touch) {
        if (m_panel->containsWorldPoint(touch.location)) return true;
        playLeaveAnim();
        return false;
    }});
    playEnterAnim();
    return true;
}

void DifficultyChoosePop::addPanel() {
    m_restPos = point(0.5f, 0);
    m_panel = add(NineSlice::create(picture("difficulty_di")), {.anchor = anchor::kBottom});
    // Taken before the panel is stretched. The title and rows are placed from the top by shares of
    // this height, so the extra 140 opens up at the bottom, where the special row goes.
    const float plainHeight = m_panel->height();
    m_panel->setCapInsets({100, 50, 778, 630});
    m_panel->setContentSize({width(), plainHeight + (m_hasSpecialRow ? kSpecialRowHeight : 0)});

    // Fills the gap under the panel while it overshoots.
    auto* foot = m_panel->add(NineSlice::create(picture("difficulty_foot")),
                              {.at = m_panel->point(0.5f, 0) + Vec2{0, 1}, .z = -1, .anchor = anchor::kTop});
    foot->setCapInsets({100, 10, 778, 20});
    // The foot reaches from 1 above the panel's lower edge to 41 below it, so at the full
    // overshoot of 40 it still ends 1 below the screen's edge.
    foot->setContentSize({width(), kOvershoot + 2});

    const Vec2 top = m_panel->point(0.5f, 1);
    m_panel->add(
        UIResMgr::creatTTFLabel("button_new_game", 48, {240, 193, 137}, width() * 0.8f, 0, true, {hall::kButtonInk, 3}),
        {.at = top - Vec2{0, 0.12f * plainHeight}});
    Vec2 at = top - Vec2{0, 0.3f * plainHeight};
    for (int model = 0; model <= (m_hasSpecialRow ? kPlayModelSpecial : kPlayModelExpert); ++model) {
        at.y -= m_panel->add(makeRow(model), {.at = at, .tag = model})->height() / 2 + kRowGap;
    }
}

Button* DifficultyChoosePop::makeRow(int model) {
    auto* row = Button::create(picture("choose_btn"));
    row->onTap([this, model, row] { choose(model, row); });
    const bool locked = isLocked(model);
    // The rows that can be locked keep their caption whole, with the padlock beside it.
    auto* caption = UIResMgr::creatLabel(hall::playModelKey(model), 42, hall::kButtonInk,
                                         model >= kPlayModelExpert ? 0 : row->width() / 2);
    row->add(caption, {.at = row->centre() + Vec2{0, 3}});
    if (model < kPlayModelSpecial) row->add(Sprite::create(picture(kFaces[model])), {.at = row->point(0.12f, 0.5f)});

    const int last = player().getLastChooseGameMode();
    // A stored model that has no row now, such as the special one while its row is absent, falls
    // back to the first row.
    const int current = last >= 0 && last <= (m_hasSpecialRow ? kPlayModelSpecial : kPlayModelExpert) ? last : 0;
    if (locked) {
        row->setZoomOnTouch(false);
        addNote(row, caption, "unlockTips", 0.9f);
        row->add(Sprite::create(picture("heizhe")), {.at = row->centre()});
        // Must follow addNote, which enlarges and moves the caption. For a caption 200 wide the
        // padlock's right edge lies 115 left of the caption's centre.
        row->add(
            Sprite::create(picture("suo")),
            {.at = caption->getPosition() - Vec2{caption->scaledSize().width / 2 + 15, 0}, .anchor = anchor::kRight});
    } else if (model == current && GameInterface::GetInstance()->IsInGame()) {
        addNote(row, caption, "LevelType4", 0.5f);
    }
    return row;
}

void DifficultyChoosePop::choose(int model, Button* row) {
    // A locked row keeps its tap handler, so the tap is turned away here.
    if (isLocked(model)) return;
    playButtonSound();
    // Keeps a second tap from starting another game.
    row->setEnabled(false);
    player().setLastChooseGameMode(model);
    GameDelegate::gamePlayModel = model;

    if (GameInterface::GetInstance()->IsInGame()) {
        Notifications::post("NOTICE_DIFFCULTY_CHOOSE_LAYER_CLOSED");
        if (QHUtilities::IsABTestV1_C()) removeFromParent();
        return;
    }
    onClickChooseDifficulty();
    UI_HallScene::playInterAd(AdRequest::LeaveScreenInterstitial);
}

void DifficultyChoosePop::onClickChooseDifficulty() {
    TAData::SendEventButton(TaEventBtnType::NewGame);
    goToGame(true);
}

void DifficultyChoosePop::goToGame(bool clearSavedGame) {
    if (clearSavedGame) {
        if (QHUtilities::IsTestNewGamePlayMode()) reportAbandonedSpecialGame();
        GameInterface::ClearGameData(true);
    }
    QHUtilities::GoToGame();
}

void DifficultyChoosePop::playEnterAnim() {
    QHUtilities::showTransparentMask(0.4f);
    m_panel->setPosition(m_restPos - Vec2{0, m_panel->height()});
    // Both moves take a third of a second together, within the 0.4 seconds of the mask.
    m_panel->run(easeIn(sequence(moveTo(0.2f, m_restPos + Vec2{0, kOvershoot}), moveTo(2 / 15.0f, m_restPos)), 3));
}

void DifficultyChoosePop::playLeaveAnim() {
    QHUtilities::showTransparentMask(0.2f);
    m_panel->setPosition(m_restPos);
    m_panel->run(sequence(easeIn(moveTo(0.2f, m_restPos - Vec2{0, m_panel->height()}), 3),
                          call([this] { removeFromParent(); })));
}
