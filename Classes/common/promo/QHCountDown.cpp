#include "common/promo/QHCountDown.h"

#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "data/SaS3.h"
#include "rules/Player.h"

using rules::deviceTime;
using rules::player;

Node* UI_Creator::createCountDownFreeVideo(Callback tapped, bool showsCaption) {
    return QHCountDownFreeVideo::create(std::move(tapped), showsCaption);
}

Node* UI_Creator::createQHCountDownFlip(Callback tapped, bool showsCaption) {
    return QHCountDownFlip::create(std::move(tapped), true, showsCaption);
}

bool QHCountDownFreeVideo::init(Callback tapped, bool showsCaption) {
    m_tapped = std::move(tapped);
    m_showsCaption = showsCaption;
    m_button = add(Button::create(UI_BUTTON_GREEN, [this] { toVideoMenuItem(); }), {.name = "freeVideo"});
    m_button->setContentSize({220, m_button->height()});
    addVideoMark(m_button);
    m_caption = m_button->add(UIResMgr::creatLabel("button_free", 40, white_color, 180),
                              {.at = m_button->centre() + Vec2{0, 4}, .name = "caption"});
    m_timeLabel = m_button->add(UIResMgr::creatStringLabel("", 40, 0, white_color, {outline_color, 2}),
                                {.at = m_button->centre() + Vec2{0, 4}, .name = "countdown"});
    refresh();
    scheduleUpdate();
    return true;
}

int QHCountDownFreeVideo::secondsLeft() {
    return std::max(0, static_cast<int>(std::ceil(player().getFreePlayVideoNextTime() - deviceTime())));
}

void QHCountDownFreeVideo::startCountDown() {
    player().setFreePlayVideoNextTime(deviceTime() + SaS3::GetVideoCountDownTime());
}

void QHCountDownFreeVideo::update(float dt) {
    if ((m_sinceRefresh += dt) < 1) return;
    m_sinceRefresh = 0;
    refresh();
}

void QHCountDownFreeVideo::refresh() {
    const int left = secondsLeft();
    const bool ready = left == 0 && QHUtilities::hasAdReward(ADRewardType::GoodInterstitial, false);
    m_button->setEnabled(ready);
    m_timeLabel->setVisible(left > 0);
    m_timeLabel->setText(fmt::format("{:02}:{:02}", left / 60, left % 60));
    m_caption->setVisible(m_showsCaption && ready);
}

void QHCountDownFreeVideo::toVideoMenuItem() {
    if (secondsLeft() > 0) return;
    playButtonSound();
    if (m_tapped) m_tapped();
    refresh();
}

bool QHCountDownFlip::init(Callback tapped, bool slidesIn, bool showsCaption) {
    auto* panel = add(NineSlice::create(UI_RES_DIALOG, {300, 160}), {.anchor = anchor::kRight, .name = "panel"});
    panel->add(QHCountDownFreeVideo::create(std::move(tapped), showsCaption), {.at = panel->centre()});
    if (slidesIn) {
        panel->setPositionX(panel->width());
        panel->run(sequence(delay(0.2f), sineOut(moveBy(0.4f, {-panel->width(), 0}))));
    }
    return true;
}
