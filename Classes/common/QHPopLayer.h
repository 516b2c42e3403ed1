// A clear, window-sized layer that swallows every touch on it while it is shown.
#pragma once

#include "Prelude.h"

namespace QHUI {

class PopLayerCloseDelegate {
public:
    virtual ~PopLayerCloseDelegate() = default;
    virtual void closeView(Node* view) = 0;
};

class QHPopLayer : public ColorLayer, public PopLayerCloseDelegate {
public:
    using Hook = std::function<void(Node* layer)>;

    // Picture files; an empty name means none. The buttons and the icon need the title background.
    struct Dress {
        std::string background{};
        // Where the background goes, filling the window, in place of the layer itself.
        Scene* scene = nullptr;
        std::string titleBackground{}, leftNormal{}, leftSelected{}, rightNormal{}, rightSelected{}, icon{};
    };

    // The first touch removes this one.
    static QHPopLayer* create() { return make<QHPopLayer>(); }
    // The usual kind: self-dismiss is off, so it stays.
    static QHPopLayer* createBlocker();
    static QHPopLayer* create(const Dress& dress);
    // Only holds the children: it claims no touch.
    static QHPopLayer* create(const std::vector<Node*>& children) { return make<QHPopLayer>(children); }

    bool init();
    bool init(const std::vector<Node*>& children) { return initWithChildren(children); }
    bool initWithChildren(const std::vector<Node*>& children);

    bool getIsSelfDismiss() const { return m_selfDismiss; }
    void setIsSelfDismiss(bool selfDismiss) { m_selfDismiss = selfDismiss; }
    // Leaves with the layer, whatever its parent is.
    Sprite* getBackgroundSprite() const { return m_background; }
    void setBackgroundSprite(Sprite* sprite) { m_background = sprite; }
    // Only stored: neither frame limits the touches that the layer claims.
    Rect getTouchFrame() const { return m_touchFrame; }
    void setTouchFrame(Rect frame) { m_touchFrame = frame; }
    Rect getUnTouchFrame() const { return m_unTouchFrame; }
    void setUnTouchFrame(Rect frame) { m_unTouchFrame = frame; }
    const Hook& getOnEnterSelector() const { return m_entered; }
    void setOnEnterSelector(Hook hook) { m_entered = std::move(hook); }
    const Hook& getOnExitSelector() const { return m_exited; }
    void setOnExitSelector(Hook hook) { m_exited = std::move(hook); }

    Sprite* setTitleBackground(const std::string& picture);
    void setIcon(const std::string& picture);

    void removeFromParent();
    void closeView(Node*) override { removeFromParent(); }
    void goBackCallBack() { removeFromParent(); }

protected:
    virtual bool onTouchBegan(const Touch& touch);
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}
    virtual void onTouchCancelled(const Touch&) {}
    void onEnter() override;
    void onExit() override;

private:
    MenuItem* addBackButton(const std::string& normal, const std::string& selected);

    WeakRef<Sprite> m_icon, m_titleBackground, m_background;
    Rect m_touchFrame, m_unTouchFrame;
    bool m_selfDismiss = true;
    Hook m_entered, m_exited;
};

}  // namespace QHUI
