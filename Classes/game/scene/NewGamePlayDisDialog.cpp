/*
 * Builds a dialog that explains one table type, with a title, an illustrated card, a text and two
 * ways to close it. The type is first turned into text keys and a skeleton path, from which the
 * card and the text are then made. Both buttons lead to the same closing method, which lets only
 * the first tap through.
 */
#include "game/scene/NewGamePlayDisDialog.h"

#include "common/Kit.h"

namespace {

struct Lesson {
    std::string name, text, skeleton;
};

Lesson lessonAbout(NewGameTableType type) {
    constexpr std::array kSkeletons{"ice", "tm", "muxiang", "mugun", "js"};
    // This check also keeps the index inside the array. A type outside the range gets a lesson of
    // empty strings.
    if (type < NewGameTableType::Ice || type > NewGameTableType::Glue) return {};
    // The array has to follow the enum's order from Ice to Glue. Ice gives index 0, and so the
    // keys ending in 1 and the "ice" skeleton.
    const int index = static_cast<int>(type) - static_cast<int>(NewGameTableType::Ice);
    return {fmt::format("gameplayInstructions_name{}", index + 1),
            fmt::format("gameplayInstructions_tips{}", index + 1),
            fmt::format("spines/v14/shuoming_{}", kSkeletons[index])};
}

Node* makeCard(const Lesson& lesson) {
    auto* card = Sprite::create(UI_RES_DIALOG_INNER_FRAME_WHITE_0);
    card->add(UIResMgr::creatLabel(lesson.name, 48, title_color_1, card->width() * 0.95f),
              {.at = card->point(0.5f, 1) - Vec2{0, 45}});
    // An empty lesson has no skeleton to load, so its card holds just the name label.
    if (!lesson.skeleton.empty()) {
        card->add(Skeleton::create(lesson.skeleton + ".json", lesson.skeleton + ".atlas"),
                  {.at = card->centre() - Vec2{0, 30}})
            ->loop("animation");
    }
    return card;
}

}  // namespace

bool NewGamePlayDisDialog::init(NewGameTableType type) {
    const Lesson lesson = lessonAbout(type);
    addModalBackdrop(this);
    auto* panel = add(NineSlice::create(kAssetRoot + "v14/frame_1.png"), {.at = winCentre()});
    const Vec2 top = panel->point(0.5f, 1);
    panel->add(makeTitle("gameplayInstructions_title", panel->width() * 0.8f), {.at = top - Vec2{0, 48}});
    m_closeButton = panel->add(makeCloseButton([this] { OnClose(); }), {.at = panel->topRight() + UI_POS_CLOSE_DIFF});

    auto* card = panel->add(makeCard(lesson), {.at = top - Vec2{0, 340}});
    auto* text = panel->add(RichLabel::createFontLabel(lesson.text, 40, card->width(), {181, 125, 87}),
                            {.at = Vec2{top.x, 255}});
    QHUtilities::ScaleNodeHV(text, card->width(), 130);
    panel->add(makeButton("button_ok", [this] { OnClose(); }), {.at = Vec2{top.x, 120}});
    QHUtilities::DoPopDialogAnim(this);
    return true;
}

void NewGamePlayDisDialog::OnClose() {
    // The close button's enabled state doubles as the dialog's closing flag, so a tap on OK during
    // the closing animation is ignored too.
    if (!m_closeButton->isEnabled()) return;
    playCloseSound();
    m_closeButton->setEnabled(false);
    QHUtilities::DoCloseDialogAnim(this);
}
