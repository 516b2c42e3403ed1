// A sprite that can be pressed and dragged, and tells its delegate each phase of the touch.
#pragma once

#include "common/sprites/DecorSprite.h"

class ZBTouchableSprite;

class ZBTouchableSpriteDelegate {
public:
    virtual ~ZBTouchableSpriteDelegate() = default;
    virtual void touchableSpriteBegan(ZBTouchableSprite*) {}
    virtual void touchableSpriteMoved(ZBTouchableSprite*) {}
    // Also for a cancelled touch.
    virtual void touchableSpriteEnded(ZBTouchableSprite*) {}
    virtual void touchableSpriteBeganWithTouch(ZBTouchableSprite*, const Touch&) {}
    virtual void touchableSpriteMovedWithTouch(ZBTouchableSprite*, const Touch&) {}
    virtual void touchableSpriteEndedWithTouch(ZBTouchableSprite*, const Touch&) {}
};

class ZBTouchableSprite : public DecorSprite {
public:
    static ZBTouchableSprite* create(const std::string& picture) { return make<ZBTouchableSprite>(picture); }
    ZBTouchableSprite();

    ZBTouchableSpriteDelegate* getDelegate() const { return m_delegate; }
    void setDelegate(ZBTouchableSpriteDelegate* delegate) { m_delegate = delegate; }
    void setTouchEnabled(bool enabled);
    // Where it can be touched: unless set, its picture, grown to a finger's size.
    Rect getRect() const;
    void setRect(const Rect& rect) { m_customRect = rect; }
    // True only on devices that this game does not run on.
    static bool shouldShowHighRetinaImages() { return false; }

    // Only stored, for the owner's use.
    int getNeedUsedToolLevel() const { return m_neededToolLevel; }
    void setNeedUsedToolLevel(int level) { m_neededToolLevel = level; }
    bool getMoveDelelgateOnExit() const { return m_moveDelegateOnExit; }
    void setMoveDelelgateOnExit(bool move) { m_moveDelegateOnExit = move; }
    int getTouchableSpritePriority() const { return m_priority; }
    void setTouchableSpritePriority(int priority) { m_priority = priority; }

private:
    bool press(const Touch& touch);
    void drag(const Touch& touch);
    void lift(const Touch& touch);

    ZBTouchableSpriteDelegate* m_delegate = nullptr;
    std::optional<Rect> m_customRect;
    bool m_touched = false, m_touchEnabled = true, m_moveDelegateOnExit = true;
    int m_priority = 1, m_neededToolLevel = -1;
};
