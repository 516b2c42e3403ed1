/*
 * Draws the best scores of the easy mode as five lines on one panel. The four limited periods are
 * laid out by a loop over their text keys, and the all-time score gets a strip of its own at the
 * bottom. The scores are read once while the dialog is built, so an open dialog does not follow
 * later changes.
 */
#include "game/UI/profile/UI_StatisticsDialog.h"

using namespace profile_ui;

namespace {

// The score is placed first because the caption gets the width it leaves. With left.x at 60, right
// at 528 and a score 150 wide, the caption has 318. The space before the score keeps the two
// apart.
void addRecord(Node* parent, const char* key, GameBestScoreType period, Vec2 left, float right) {
    const float score = player().getGameBestScoreByType(kPlayModelEasy, period);
    auto* value =
        parent->add(UIResMgr::creatStringLabel(" " + QHUtilities::getScoreString(score, false), 40, 0, kLightBrown),
                    {.at = Vec2{right, left.y}, .anchor = anchor::kRight});
    parent->add(leftLabel(key, 40, title_color_1, right - left.x - value->width()), {.at = left});
}

}  // namespace

bool UI_StatisticsDialog::init() {
    initBg();
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void UI_StatisticsDialog::initBg() {
    addFrame({.size = {0, 810}, .title = "activity_title7"});
    auto* panel = m_frame->add(NineSlice::create("UI/statistics/diban.png"),
                               {.at = m_frame->point(0.5f, 1) - Vec2{0, 105}, .z = 5, .anchor = anchor::kTop});
    // The index is cast to GameBestScoreType, so the order must be that of the enum. Index 2 is
    // the month, drawn 2 * 112 = 224 below the first line.
    const std::array keys{"sta_score_besttoday", "sta_score_bestweek", "sta_score_bestmonth", "sta_score_bestyear1"};
    for (int row = 0; row < std::ssize(keys); ++row) {
        const Vec2 down{0, 112.0f * row};
        panel->add(Sprite::create("UI/common/Game_icon_fengexian.png"),
                   {.at = panel->point(0.5f, 1) - Vec2{0, 116} - down, .z = 5, .anchor = anchor::kTop});
        addRecord(panel, keys[row], static_cast<GameBestScoreType>(row), panel->point(0.1f, 0.91f) - down,
                  panel->width() * 0.88f);
    }
    auto* strip = panel->add(Sprite::create("UI/statistics/ditiao.png"), {.at = Vec2{panel->width() / 2, 20}});
    addRecord(strip, "sta_score_bestall", GameBestScoreType::AllTime, strip->point(0.13f, 0.5f),
              strip->width() * 0.86f - 6);
}
