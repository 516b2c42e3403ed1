/*
 * Flies coins, props and prizes across the running scene as sprites that remove themselves at the
 * end of their action. launchCoin places one coin and returns its way, to which flyGemsToTop and
 * CollectGemsAnim add their own steps before running it. flyGemsToTop only shows and announces an
 * amount, while CollectGemsAnim also pays it out, split over the coins.
 */
#include "common/DialogParts.h"
#include "common/Overlays.h"
#include "common/Presentation.h"
#include "common/QHUtils.h"
#include "common/UIResMgr.h"
#include "data/Coins.h"
#include "data/GameDataService.h"
#include "game/scene/GameInterface.h"

namespace {

constexpr int kFlightZ = kOverDialogZ;
constexpr float kIconScale = 0.8f;
constexpr char kExperiencePicture[] = "UI/start/exp.png";

Vec2 scatter(Vec2 spread) { return {randomFloat(-1, 1) * spread.x, randomFloat(-1, 1) * spread.y}; }

Action announce(const char* name, bool wanted) {
    // A null action is a step left out, so callers can put this into a sequence unconditionally.
    return wanted ? call([name] { Notifications::post(name); }) : nullptr;
}

// A dip, then an ever faster rush to the target.
Action dipAndRush(Vec2 dip, float dipSeconds, Vec2 target, float rushSeconds) {
    return sequence(moveBy(dipSeconds, dip), easeIn(moveTo(rushSeconds, target), 3));
}

// The higher in its swarm a sprite starts, the later it leaves.
float heightWait(const Node* sprite, Vec2 from, float spread, float longest) {
    // With a spread of 30 and a longest wait of 0.25 s, a sprite at the height of `from` waits
    // 0.125 s and one 30 above it 0.25 s.
    return QHUtils::GetLinearValue(from.y - spread, 0, from.y + spread, longest, sprite->getPositionY(), true);
}

// Adds the swarm's coin number `index`, and answers it with its way to the counter.
std::pair<Sprite*, Action> launchCoin(const GemFlight& flight, int index, int z) {
    const Vec2 start = flight.from + scatter({flight.spreadX, flight.spreadY});
    auto* coin = runningScene()->add(Sprite::create(flight.picture),
                                     {.at = start, .z = z, .scale = flight.iconScale * kIconScale});
    coin->setOpacity(0);
    // The hover lasts 0.15 to 0.55 s plus `holdDelay`. With no extra delays, coin 10 at middle
    // height lands after 0.2 + 0.15 + 0.35 + 0.1 + 0.4 = 1.2 s.
    const float hover = heightWait(coin, flight.from, flight.spreadY, 0.4f) + 0.15f + flight.holdDelay;
    // The dip is relative and random, but the rush goes to a fixed point, so the coins all meet at
    // `flight.to`.
    return {coin, sequence(delay(flight.startDelay + 0.02f * index), fadeIn(0.15f), delay(hover),
                           dipAndRush(scatter({10, 5}) + Vec2{0, -50}, 0.1f, flight.to, 0.4f))};
}

// "+amount", which shrinks away after `stay` and takes its holder with it.
ZBImageLabelSpriteFormated* showAmount(int amount, Vec2 at, int z, const Action& stay) {
    auto* holder = runningScene()->add(Node::create(), {.at = at, .z = z});
    auto* label = holder->add(UIResMgr::creatWhiteMBoldFontLabel(), {.scale = kIconScale});
    label->setText(fmt::format("+{}", amount));
    // The label is the holder's child, so the holder is still there when the last step removes it.
    label->run(sequence(stay, scaleTo(0.3f, 0), call([holder] { holder->removeFromParent(); })));
    return label;
}

Action ringAfter(float seconds) { return sequence(delay(seconds), playSound("sound/collectGems.mp3"), delay(0.2f)); }

void addExperienceIcon(ZBImageLabelSpriteFormated* label) {
    auto* icon = label->add(Sprite::create("UI/common/EXP1.png"));
    // For a strip 100 wide and an icon 40 wide, the icon sits at 50 + 20 + 9 = 79 and the label
    // moves 20 to the left to make room.
    icon->setPosition(label->getLableContenSize().width / 2 + icon->width() / 2 + 9, 0);
    label->setPosition(-icon->width() / 2, -5);
}

void landProps(Vec2 at) {
    if (GameInterface::GetInstance()->IsInGame()) {
        Presentation::playEffect("sound/flyProp_game.mp3");
        Notifications::post("NOTIFICATION_PROP_TIPS_NUM_CHANGE");
        Notifications::post("NOTICE_GAME_PROP_TIPS_SHAKE");
        return;
    }
    // Loaded before the sound, so without the files there is neither sound nor glow.
    const auto data = Skeleton::load("spines/Main_glow.json", "spines/Main_glow.atlas");
    if (!data) return;
    Presentation::playEffect("sound/flyProp_main.mp3");
    auto* glow = runningScene()->add(Skeleton::create(data), {.at = at, .z = kFlightZ});
    glow->onComplete([glow](const std::string&) { glow->removeFromParent(); });
    glow->play("animation");
    glow->update(0);
}

// Rides on a coin and pays when that leaves the stage, whether it has landed or its scene was replaced.
class CoinShare : public Node {
public:
    bool init(int coins) {
        m_coins = coins;
        return true;
    }

private:
    // The exchange empties the share as it is paid, so leaving the stage a second time pays 0.
    void onExit() override { payCoins(std::exchange(m_coins, 0), coins_for::kOther); }

    int m_coins = 0;
};

int shareOf(int amount, int index, int count) {
    // With fewer coins to pay than sprites, the first ones carry 1 each: 3 over 10 gives 1, 1, 1
    // and then zeros. Otherwise the last sprite takes the remainder: 25 over 10 is nine times 2
    // and then 7. The shares add up to the amount.
    if (amount <= count) return index < amount ? 1 : 0;
    return amount / count + (index == count - 1 ? amount % count : 0);
}

}  // namespace

void Presentation::flyGemsToTop(const GemFlight& flight) {
    if (!runningScene()) return;
    const bool coins = flight.picture == kCoinPicture;
    // The start and end notices go out only for the coin picture. Coin 0 sends the first before
    // its own start delay, and the coin with the highest index sends the other on landing.
    const bool framed = coins && flight.notifyFlight;
    for (int i = 0; i < flight.count; ++i) {
        const auto [coin, way] = launchCoin(flight, i, kFlightZ);
        coin->run(sequence(announce("NOTICE_START_TO_FLY_COINS", framed && i == 0), way,
                           announce("NOTIFICATION_COINS_NUM_CHANGE", coins && flight.notifyEach),
                           announce("NOTICE_END_TO_FLY_COINS", framed && i == flight.count - 1), removeSelf()));
    }

    auto* label = showAmount(flight.amount, flight.from - Vec2{0, flight.spreadY + 30}, kFlightZ,
                             ringAfter(flight.startDelay + 0.8f + flight.holdDelay));
    // Hidden, not left out, because the collecting sound is a step of the label's action.
    label->setVisible(flight.showLabel);
    if (flight.picture == kExperiencePicture) addExperienceIcon(label);
}

void Presentation::flyProps(Vec2 from, Vec2 to, int amount) {
    // A zero point means that no screen offered a place. In a game the notice still goes out, as
    // landProps won't be there to send it.
    if (from == Vec2{} || to == Vec2{} || !runningScene()) {
        if (GameInterface::GetInstance()->IsInGame()) Notifications::post("NOTIFICATION_PROP_TIPS_NUM_CHANGE");
        return;
    }
    auto* props =
        runningScene()->add(Sprite::create("plexory/daoju+3.png"), {.at = from, .z = kFlightZ, .scale = kIconScale});
    // The props set off after 0.8 s, just as the amount begins to shrink, and land at 1.55 s. The
    // control points make them leave straight up or down from `from` and then bend towards the
    // target.
    props->run(sequence(delay(0.8f),
                        spawn(bezierTo(0.75f, {from, {from.x, to.y}, to}), scaleTo(0.75f, 0.2f), fadeTo(0.75f, 125)),
                        call([to] { landProps(to); }), removeSelf()));
    showAmount(amount, from - Vec2{0, 70}, kFlightZ, delay(0.8f))->setVisible(amount > 0);
}

void Presentation::flyBgToBag(Vec2 from, Vec2 to, const std::string& picture, float wait, float scale, Callback done) {
    if (!runningScene()) return;
    auto* prize = runningScene()->add(Sprite::create(picture), {.at = from, .z = kFlightZ, .scale = scale});
    // The prize is tossed upwards and comes down on the bag from the left.
    const Bezier toss{from + Vec2{0, 550}, to - Vec2{50, 0}, to};
    // The callback comes 1.05 s after the wait: 0.8 s of flight, 0.05 s of fading and 0.2 s of
    // pause.
    prize->run(sequence(delay(wait), spawn(rotateBy(0.8f, 600), scaleTo(0.8f, 0.05f), bezierTo(0.8f, toss)),
                        fadeOut(0.05f), delay(0.2f), call(std::move(done)), removeSelf()));
}

void Presentation::flySpriteToTarget(int count, Vec2 from, Vec2 to, const std::string& picture, float wait,
                                     float minScale, float maxScale, Callback done) {
    if (!runningScene()) return;
    for (int i = 0; i < count; ++i) {
        auto* sprite = runningScene()->add(
            Sprite::create(picture),
            {.at = from + scatter({30, 30}), .z = kDialogZ, .scale = randomFloat(minScale, maxScale)});
        sprite->setOpacity(0);
        // The callback belongs to sprite 0 alone, so it comes once however many sprites fly, and
        // not at all for a count of 0.
        sprite->run(sequence(delay(heightWait(sprite, from, 30, 0.25f) + wait), fadeIn(0.25f),
                             dipAndRush(scatter({10, 20}) + Vec2{0, -40}, 0.12f, to, 0.48f),
                             call(i == 0 ? done : nullptr), removeSelf()));
    }
}

void Presentation::CollectGemsAnim(int amount, Vec2 from, Vec2 to) {
    if (!runningScene()) return;
    // The fields not set here keep their defaults, among them the number of coins that the amount
    // is split over.
    const GemFlight flight{.amount = amount, .from = from, .to = to};
    for (int i = 0; i < flight.count; ++i) {
        const auto [coin, way] = launchCoin(flight, i, 297);
        // Hangs on the coin, so the removal at the end of the coin's way is what pays this share.
        coin->add(make<CoinShare>(shareOf(amount, i, flight.count)));
        coin->run(sequence(way, removeSelf()));
    }
    showAmount(amount, from - Vec2{0, 60}, 298, ringAfter(0.8f));
}

float Presentation::GetLinearValue(float x1, float y1, float x2, float y2, float x, bool clamp) {
    return QHUtils::GetLinearValue(x1, y1, x2, y2, x, clamp);
}

std::string Presentation::getToolResouseStr(int propId) {
    constexpr int kIconNumbers[] = {1, 4, 3, 2, 5, 6, 7, 8, 8};
    // The table is indexed by prop id: 1 gives tub4, and 7 and 8 share tub8. An id outside 0 to 8
    // gives an empty string.
    return propId >= 0 && propId < std::ssize(kIconNumbers) ? fmt::format("Icon/tub{}.png", kIconNumbers[propId]) : "";
}
