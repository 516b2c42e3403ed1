/*
 * Builds a modal layer around one item, animates it in, and takes it away when the OK button is
 * tapped. All visible parts hang on m_content, so scaling and fading that one node moves the whole
 * dialog while the backdrop stays put. The static instance is set from construction to destruction
 * and so covers the closing animation too.
 */
#include "game/UI/events/UI_CollectionDescDialog.h"

#include "common/Kit.h"
#include "game/UI/events/EventParts.h"
#include "game/UI/events/Medal.h"
#include "game/events/ActivityManager.h"

UI_CollectionDescDialog::~UI_CollectionDescDialog() {
    if (instance == this) instance = nullptr;
}

bool UI_CollectionDescDialog::init(const S_DescCollectionData& item) {
    addModalBackdrop(this);
    m_content = add(Layer::create());
    addItem(item);
    m_content->add(makeEventButton("button_ok", [this] { onClickOkButton(); }),
                   {.at = m_content->point(0.5f, 0.25f), .z = 1});
    // Must come after the children are added, or the fades on m_content would not reach them.
    QHUtilities::recourseCascadeOpacityEnabled(m_content, true);
    playOpenAnim();
    return true;
}

void UI_CollectionDescDialog::addItem(const S_DescCollectionData& item) {
    const Vec2 place = m_content->point(0.5f, 0.65f);
    switch (item.kind) {
        case kTrophy:
            m_content->add(Sprite::create(trophyPicture(item.month)), {.at = place, .scale = 1.5f});
            // A trophy has a single line such as 2024.5 and returns here, so its text and subText
            // are not used.
            return addLine(fmt::format("{}.{}", item.year, item.month), 62, 1, 0);
        case kPostcard:
            // Postcard levels count from 0 and the pictures from 1: level 0 shows picture 1.
            mountPicture(m_content->add(Sprite::create(kPostcardFrame), {.at = place, .scale = 1.2f}),
                         postcardPath(ActivityManager::instance()->getActivityResId(item.id), item.level + 1));
            break;
        case kMedal: m_content->add(Medal::create(item.id, item.level), {.at = place, .scale = 1.5f}); break;
        default: return;
    }
    addLine(item.text, 62, 0.8f, 40);
    addLine(item.subText, 42, 1, -40);
}

// lift is measured from 0.4 of the height, so 40 and -40 put title and date 80 apart.
void UI_CollectionDescDialog::addLine(const std::string& text, float size, float widthShare, float lift) {
    m_content->add(UIResMgr::creatLabel(text, size, {237, 216, 151}, m_content->width() * widthShare),
                   {.at = m_content->point(0.5f, 0.4f) + Vec2{0, lift}});
}

void UI_CollectionDescDialog::playOpenAnim() {
    QHUtilities::showTransparentMask(0.5f);
    m_content->setScale(0.5f);
    m_content->setOpacity(0);
    m_content->run(
        sequence(spawn(scaleTo(1.0f / 6, 1.03f), fadeIn(1.0f / 6)), scaleTo(1.0f / 12, 0.99f), scaleTo(1.0f / 15, 1)));
}

void UI_CollectionDescDialog::onClickOkButton() {
    // The first tap clears the flag, so a second one during the animation cannot start another
    // closing.
    if (!std::exchange(m_canClose, false)) return;
    playButtonSound();
    playCloseAnim();
}

void UI_CollectionDescDialog::playCloseAnim() {
    QHUtilities::showTransparentMask(0.5f);
    m_content->setScale(1);
    m_content->setOpacity(255);
    // Removal is the last step, after 0.3 seconds, so that the fade is seen in full.
    m_content->run(sequence(easeOut(scaleTo(1.0f / 6, 1.05f), 1.5f),
                            spawn(scaleTo(2.0f / 15, 0.65f), fadeOut(2.0f / 15)),
                            call([this] { removeFromParent(); })));
}
