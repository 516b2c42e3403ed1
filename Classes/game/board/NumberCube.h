// One card: a tile face with its frames, marks and obstacle. It holds no rules; the board tells it what to show.
#pragma once

#include <set>

#include "Prelude.h"
#include "game/board/rules/BoardTypes.h"

class NumberCube : public Node {
public:
    static constexpr int kPlayerMaterial = -1;

    static NumberCube* create(int number, int matId = kPlayerMaterial, int row = 0, int col = 0) {
        return make<NumberCube>(number, matId, row, col);
    }
    bool init(int number, int matId, int row, int col);

    // ---- Place and face ----

    int getRow() const { return row; }
    int getCol() const { return col; }
    IntVec2 getCell() const { return {row, col}; }
    void setRowCol(int newRow, int newCol);
    int getNumber() const { return number; }
    // Redraws the face in the player's material. A number without a picture leaves the face as it is, except on a
    // firework or a stone.
    void setNumber(int newNumber);
    static std::string getCubeNumPath(int number, bool enabled);
    void changeMat(int newMatId);
    void showNumber(bool visible) { numberSprite->setVisible(visible); }
    const Sprite& face() const { return *numberSprite; }
    void setSpNumberOpcity(int opacity) { numberSprite->setOpacity(opacity); }
    CubeType getCubeType() const { return cubeType; }
    void setCubeType(CubeType type) { cubeType = type; }
    bool isEnabled() const { return enabled; }
    void setEnabled(bool enable, bool animated, bool force);
    void setEnabledImmediately(bool enable);
    // Such a card is not drawn while it lies far above or below the board.
    void setClipToBoard(bool clip) { clipToBoard = clip; }

    // ---- Highlights ----

    void showSelect(bool show);
    // Blinks whatever the flag.
    void showHintAni(bool flag);
    void cleanHintAni();
    void showGuideTips(bool show) { guideFrame->setVisible(show); }
    void showShadow(bool show) { shadow->setVisible(show); }
    void showCollectCardMask(bool show);
    bool isShowingCollectCardMask() const { return collectCardMask && collectCardMask->isVisible(); }
    void updateCollectCardMask();
    void showTipsBottomMask(bool show);

    // ---- Motions ----

    void showMergeAni(bool removeAfter);
    // A flip card has no back: only the rules can tell the two states apart.
    void doFlipCardAni(bool up, bool force);
    bool isFaceUp() const { return faceUp; }

    // ---- Obstacles (NumberCubeObstacles.cpp) ----

    CubeSpecialType getSpecialType() const { return specialType; }
    void setCardSpecialType(CubeSpecialType type, bool = false);
    void showCardSpecialAni(bool show, CubeSpecialAniType aniType);
    // Whether a trigger animation is playing.
    bool isSpecialAniBusy() const { return specialAniBusy; }
    void scaleAndRemoveSpecialAni();
    void setCardSpecialAniOpcity(float opacity);
    Vec2 getCardSpecialAniWorldPos() const;
    int getBoxStackNum() const { return boxStackNum; }
    // What the card wears over its face for its kind, when it wears anything: a skeleton or a mark.
    const Skeleton* obstacleAnimation() const { return specialAni; }
    const Sprite* obstacleMark() const { return m_specialMark; }
    void setBoxStackNum(int layers, bool animate);

    void addCubeGlue(CubeGlueDirection side) { glueSides.insert(side); }
    void addCubeGlueByType(CubeSpecialType type);
    bool hasGlue(CubeGlueDirection side) const { return glueSides.contains(side); }
    bool isEmptyGlue() const { return glueSides.empty(); }
    bool isGlueType() const { return ::isGlueType(specialType); }
    // Losing any one side makes the card ordinary.
    void deleteGlue(CubeGlueDirection side, float delay = 0);
    void deleteAllGlue(float delay = 0);
    // A hit makes the glue quiver.
    bool checkTouchGlue(Vec2 world);

    void visit(Renderer& renderer, const DrawState& parent) override;

private:
    bool isNearBoard(const DrawState& parent) const;
    Sprite* addFrame(int z, std::string_view name);
    void updateSpecialMark();
    void addSpecialAni();
    void playTrigger();
    void playBreak();
    ParticleSystem* addParticlesToParent(const std::string& file, Vec2 at);

    Sprite* numberSprite = nullptr;
    Sprite* hintFrame = nullptr;
    Sprite* guideFrame = nullptr;
    Sprite* shadow = nullptr;
    // These five are made on first use.
    Skeleton* selectAni = nullptr;
    Sprite* collectCardMask = nullptr;
    Sprite* tipsBottomMask = nullptr;
    Skeleton* specialAni = nullptr;
    Sprite* m_specialMark = nullptr;

    int row = 0, col = 0;
    int number = 0;
    int matId = 0;
    CubeType cubeType = CubeType::None;
    bool enabled = true;
    bool clipToBoard = false;
    CubeSpecialType specialType = CubeSpecialType::Normal;
    bool faceUp = false;
    int boxStackNum = 0;
    std::set<CubeGlueDirection> glueSides;
    bool specialAniBusy = false;
};
