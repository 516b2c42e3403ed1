/*
 * Builds a card from layered sprites and switches their looks. setNumber is the centre of it:
 * init, changeMat, the enabling calls and the flip all redraw the face through it, and it reads
 * `enabled` and `specialType`, so those must be set beforehand. The hint and guide frames exist
 * from init on, whereas the selection and the masks are made when first shown and afterwards only
 * shown or hidden.
 */
#include "game/board/NumberCube.h"

#include "data/GameConstants.h"
#include "data/GameDataService.h"
#include "game/model/CurrentGame.h"
#include "rules/QHUtilities.h"

namespace {

constexpr int kFlipTag = 30001;
// The face of a tile lies above its centre, because of the lip below it.
constexpr Vec2 kFrameOffset{0, 6}, kMaskOffset{0, 3};

int playerMaterial() { return GameDataService::getGameInstance()->getBlockMatID(); }
// Both ends count; 0 and negative numbers have no face of their own.
bool isFaceNumber(int number) { return number >= 1 && number <= kMaxCardNumber; }

std::string collectMaskPicture() {
    return kAssetRoot + (playerMaterial() == 1 ? "collectCardMaskBlue.png" : "collectCardMaskYellow.png");
}

}  // namespace

bool NumberCube::init(int firstNumber, int material, int atRow, int atCol) {
    setAnchor(anchor::kCentre);
    setRowCol(atRow, atCol);
    matId = material < 0 ? playerMaterial() : material;
    // Set before the children are added, because they are placed by centre().
    setContentSize(model().getNumberCubeSize());

    hintFrame = addFrame(30, "hintFrame");
    guideFrame = addFrame(40, "guideFrame");
    shadow = add(Sprite::create("cards/shadow.png"), {.at = centre(), .z = 0});
    shadow->setVisible(false);
    numberSprite = add(Sprite::create(), {.at = centre(), .z = 20, .name = "face"});
    // Needs numberSprite, so it comes after the sprite is made.
    setNumber(firstNumber);
    return true;
}

Sprite* NumberCube::addFrame(int z, std::string_view name) {
    auto* frame = add(Sprite::create(kAssetRoot + "tishikuang.png"),
                      {.at = centre() + kFrameOffset, .z = z, .scale = 1.73f, .name = name});
    frame->setVisible(false);
    return frame;
}

void NumberCube::setRowCol(int newRow, int newCol) {
    row = newRow;
    col = newCol;
}

// The auto merge card looks the same enabled or not. In the new special play a number outside the
// face range gives an empty path, which setNumber avoids loading by testing the number first.
std::string NumberCube::getCubeNumPath(int number, bool enabled) {
    if (number == kAutoMergeNumber) return kAssetRoot + "v15/autoMergeCard.png";
    if (model().getIsNewSpecialGamePlay() && !isFaceNumber(number)) return {};

    const int face = model().getMahjongResType(number);
    if (enabled) return fmt::format("cards/{}/{}.png", playerMaterial(), face);
    const int theme = QHUtilities::getGameThemeType();
    // Red and blue borrow the green theme's grey cards.
    const int folder = theme == kThemeRed || theme == kThemeBlue ? kThemeGreen : theme;
    return fmt::format("cards_gray/{}/{}/{}.png", folder, playerMaterial(), face);
}

void NumberCube::setNumber(int newNumber) {
    number = newNumber;
    if (isFaceNumber(number) || number == kAutoMergeNumber) numberSprite->setPicture(getCubeNumPath(number, enabled));
    if (!model().getIsNewSpecialGamePlay()) return;

    // By its number, because fireworks still match only each other once a revive has made them ordinary.
    if (number == kFireworkNumber) numberSprite->setPicture(fmt::format("cards/{}/firework.png", playerMaterial()));
    // Comes after the number pictures so that it wins: a stone shows as stone whatever its number,
    // and a box stack hides its face altogether.
    if (specialType == CubeSpecialType::Stone) numberSprite->setPicture("cards/stone.png");
    if (specialType == CubeSpecialType::BoxStack) showNumber(false);
}

void NumberCube::changeMat(int newMatId) {
    matId = newMatId;
    setNumber(number);
}

void NumberCube::setEnabled(bool enable, bool /*animated*/, bool force) {
    // `force` repeats the whole reset even when the state is unchanged.
    if (enable == enabled && !force) return;
    // Set before setEnabledImmediately, which takes the picture and the opacity from this field
    // and only the position from its argument.
    enabled = enable;
    cleanHintAni();
    showSelect(false);
    numberSprite->stopAllActions();
    setEnabledImmediately(enable);
}

void NumberCube::setEnabledImmediately(bool enable) {
    setNumber(number);
    numberSprite->setRotation(0);
    // A disabled face sits 3 to the right and 3 down; it is also half transparent, except in the
    // plain theme.
    numberSprite->setPosition(enable ? centre() : centre() + Vec2{3, -3});
    numberSprite->setOpacity(enabled || QHUtilities::getGameThemeType() == kThemePlain ? 255 : 127);
}

void NumberCube::showSelect(bool show) {
    // Hiding a selection that was never shown makes nothing.
    if (show && !selectAni) {
        selectAni = add(Skeleton::create("spines/mahjong/spine_zhanshi.skel", "spines/mahjong/spine_zhanshi.atlas"),
                        {.at = centre() + Vec2{3, 0}, .z = 50, .name = "selection"});
        selectAni->setScale(1.7f, 1.8f);
        selectAni->loop("idle");
    }
    if (selectAni) selectAni->setVisible(show);
}

void NumberCube::showHintAni(bool) {
    // Stopping first keeps repeated calls from piling up loops. Opacity 0 lets the frame start
    // with a fade in; one round lasts 0.5 + 0.5 + 0.2 = 1.2.
    hintFrame->stopAllActions();
    hintFrame->setOpacity(0);
    hintFrame->setVisible(true);
    hintFrame->run(forever(sequence(fadeIn(0.5f), fadeOut(0.5f), delay(0.2f))));
}

void NumberCube::cleanHintAni() {
    hintFrame->stopAllActions();
    hintFrame->setVisible(false);
    // The loop may be stopped halfway through a fade, so full opacity is put back.
    hintFrame->setOpacity(255);
}

void NumberCube::showCollectCardMask(bool show) {
    if (show && !collectCardMask) {
        collectCardMask = add(Sprite::create(collectMaskPicture()), {.at = centre() + kMaskOffset, .z = 25});
    }
    if (collectCardMask) collectCardMask->setVisible(show);
}

void NumberCube::updateCollectCardMask() {
    // A hidden mask is repainted too and stays hidden.
    if (collectCardMask) collectCardMask->setPicture(collectMaskPicture());
}

void NumberCube::showTipsBottomMask(bool show) {
    if (show && !tipsBottomMask) {
        tipsBottomMask = add(Sprite::create(kAssetRoot + "moveMask.png"), {.at = centre() + kMaskOffset, .z = 0});
    }
    if (tipsBottomMask) tipsBottomMask->setVisible(show);
}

// Fades, shrinks and turns the whole card at once in 0.3. With `removeAfter` the card then leaves
// its parent, so a caller that still needs it must hold a reference.
void NumberCube::showMergeAni(bool removeAfter) {
    cleanHintAni();
    numberSprite->stopAllActions();
    run(sequence(spawn(fadeOut(0.3f), scaleTo(0.3f, 0), rotateTo(0.3f, 180)),
                 call([this] { numberSprite->setRotation(0); }), removeAfter ? removeSelf() : Action()));
}

void NumberCube::doFlipCardAni(bool up, bool force) {
    if (up == faceUp && !force) return;
    // Changes at once, so isFaceUp() gives the new state while the card is still turning.
    faceUp = up;
    // The tag ends only an earlier flip and leaves other actions running. A flip cut short may
    // leave the card narrow, but the new one ends at full width.
    stopAction(kFlipTag);
    // The face is redrawn while the width is 0, so the change is not seen.
    run(sequence(scaleTo(0.15f, 0, 1), delay(0.05f), call([this] { setNumber(number); }), scaleTo(0.15f, 1, 1))
            .tagged(kFlipTag));
}

void NumberCube::visit(Renderer& renderer, const DrawState& parent) {
    // The parent is tested before isNearBoard, which follows it without a check. Skipping
    // Node::visit leaves out the card's children as well.
    if (!clipToBoard || !getParent() || isNearBoard(parent)) Node::visit(renderer, parent);
}

// A board that sits in a viewport is bounded by that; any other, by the window.
bool NumberCube::isNearBoard(const DrawState& parent) const {
    constexpr float kMargin = 100;
    const Node* board = getParent()->getParent();
    const Node* holder = board ? board->getParent() : nullptr;
    const Node* viewport = holder ? holder->getParent() : nullptr;
    // Any gap in the chain of ancestors leaves `viewport` null, and the window is used from 0 up.
    const float bottom = viewport ? holder->worldPosition().y : 0;
    const float span = viewport ? viewport->height() * viewport->getScale() : winSize().height;
    // The parent's world transform is applied, so a scrolled or scaled board is taken into
    // account.
    const float y = parent.world.apply(getPosition()).y;
    // With the bottom at 200 and a span of 800, cards from 100 to 1100 are drawn.
    return y >= bottom - kMargin && y <= bottom + span + kMargin;
}
