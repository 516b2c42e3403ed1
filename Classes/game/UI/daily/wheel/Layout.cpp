// What the prize wheel shows, and how it comes and goes.
#include "common/Kit.h"
#include "common/VideoOffer.h"
#include "game/UI/daily/UI_PrizeDrawLayer.h"
#include "game/scene/GameInterface.h"

using namespace prize_wheel;

namespace {

constexpr float kIconRadius = 180, kPegRadius = 226;
constexpr float kFlightRise = 200;

// Measures the angle in degrees from the top, clockwise like a node's rotation: 0 points up, and
// 90 with a radius of 180 gives (180, 0). The same angle can therefore both place and turn an
// icon.
Vec2 fromTop(float angle, float radius) { return Vec2{std::sin(radians(angle)), std::cos(radians(angle))} * radius; }

}  // namespace

bool UI_PrizeDrawLayer::init(const Options& options) {
    m_options = options;
    // Read once on opening and kept, because ClaimPrizeCall later writes this number plus one
    // after it has set a new time stamp.
    m_prizesTakenToday = GameDataService::getGameInstance()->getTodayBonusGotNO();
    addModalBackdrop(this);
    addWheel();
    addControls();
    // Comes after addControls, which lays the controls out around the frame while it is still in
    // the middle of the screen; flyIn then moves both.
    fliesIn() ? flyIn() : QHUtilities::DoPopDialogAnim(this);
    scheduleUpdate();
    return true;
}

void UI_PrizeDrawLayer::addWheel() {
    m_frame = add(Sprite::create("UI/prize/yuan2.png"), {.at = centre()});
    m_frame->run(forever(animateFrames({"UI/prize/yuan2.png", "UI/prize/yuan3.png"}, 0.5f)));
    // The wheel turns inside the frame, while the needle and the hub are children of the frame and
    // stay still. Moving or scaling the frame carries all of them along.
    m_wheel = m_frame->add(Sprite::create("UI/prize/yuan1.png"), {.at = m_frame->centre(), .name = "wheel"});

    for (int segment = 0; segment < kSegmentCount; ++segment) {
        const float angle = centreOf(segment);
        auto* icon = m_wheel->add(Sprite::create(kSegments[segment].icon),
                                  {.at = m_wheel->centre() + fromTop(angle, kIconRadius),
                                   .scale = 0.75f,
                                   .name = fmt::format("segment{}", segment)});
        icon->setRotation(angle);
        // On the wheel rather than the icon, so that the amount keeps its full size while the icon is shrunk.
        const float belowIcon = kIconRadius - icon->height() * icon->getScale() / 2 - 12;
        // The anchor is the label's top edge, which faces outwards once it is turned, so the
        // amount hangs from below the icon towards the hub. For an icon 100 high at scale 0.75
        // that edge lies at 180 - 37.5 - 12 = 130.5 from the centre.
        auto* amount = m_wheel->add(UIResMgr::creatTTFLabel(fmt::format("+{}", kSegments[segment].prize.count), 36,
                                                            kWhite, 0, 0, true, {outline_color, 2}),
                                    {.at = m_wheel->centre() + fromTop(angle, belowIcon), .anchor = anchor::kTop});
        amount->setRotation(angle);

        // The pegs stand 30 degrees past the middle of each segment and are fully transparent.
        // They exist so that swingNeedle can tell when one of them passes the needle.
        m_pegs.push_back(m_wheel->add(Sprite::create("UI/prize/yuandian.png"),
                                      {.at = m_wheel->centre() + fromTop(angle + 30, kPegRadius)}));
        m_pegs.back()->setOpacity(0);
    }
    m_needle = m_frame->add(Sprite::create("UI/prize/zhen.png"),
                            {.at = m_frame->point(0.5f, 1) - Vec2{0, 20}, .anchor = Vec2{0.5, 0.75}});
    m_frame->add(Sprite::create("UI/prize/ding.png"), {.at = m_frame->centre()});
}

void UI_PrizeDrawLayer::addControls() {
    // The controls get a layer of their own so that they can be shifted, shown and hidden
    // together, apart from the frame.
    m_controls = add(Layer::create());
    const Rect frame = m_frame->boundingBox();
    m_stopButton =
        m_controls->add(makeButton("button_taptostop", [this] { onTapToStopClick(); }, {.captionShare = 0.85f}),
                        {.at = Vec2{centre().x, frame.y - 115}});
    addVideoMark(m_stopButton, {5, 5});

    auto* bar = m_controls->add(Sprite::create("UI/prize/biaotidiban.png"), {.at = Vec2{centre().x, frame.top() + 90}});
    bar->add(UIResMgr::creatLabel("prize_lucky", 50, {255, 254, 234}, bar->width() * 0.85f),
             {.at = bar->point(0.5f, 0.58f)});
    m_controls->add(UIResMgr::creatLabel("prize_watch", 30, {255, 244, 234}, width() * 0.9f),
                    {.at = Vec2{centre().x, bar->boundingBox().y - 30}});
    m_closeButton = m_controls->add(makeCloseButton([this] { closeClick(); }),
                                    {.at = Vec2{width() - 50, bar->getPositionY() + 60}});
}

// The frame grows out of the given point and comes to rest 200 above the middle. The controls were
// laid out for a centred frame, so their layer is raised by the same 200 to keep the distances.
void UI_PrizeDrawLayer::flyIn() {
    m_frame->setPosition(m_options.from);
    m_frame->setScale(0);
    m_frame->run(spawn(moveTo(0.7f, centre() + Vec2{0, kFlightRise}), scaleTo(0.7f, 1)));
    m_controls->setPositionY(kFlightRise);
    QHUtilities::DoAppearAnim(m_controls, 0.7f, 0.3f, 1.1f);
}

void UI_PrizeDrawLayer::flyOut() {
    // A second request to close ends here, so the flight and its final callback run only once.
    if (!beginClosing()) return;
    QHUtilities::DoVanishAnim(m_controls, 0, 0.3f, 1.1f, false);
    const Vec2 home = GameInterface::GetInstance()->GetBonusIconPos() - Vec2{50, 0};
    // The delegate is told and the notification posted before removeFromParent, which comes last
    // because the layer may be destroyed by it.
    m_frame->run(sequence(delay(0.3f), spawn(moveTo(0.5f, home), scaleTo(0.5f, 0)), call([this] {
                              ExitFinishCall();
                              Notifications::post(EVENT_CLOSE_PRIZE_DIAL);
                              removeFromParent();
                          })));
}
