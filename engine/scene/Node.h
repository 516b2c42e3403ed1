// A member of the scene tree: its place, look, children, actions, timers, listeners and observers.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/core/Notifications.h"
#include "engine/core/Object.h"
#include "engine/core/Scheduler.h"
#include "engine/input/Input.h"

namespace engine {

class Renderer;

struct DrawState {
    /// From the node's own space to the world.
    Affine world;
    /// What the node draws itself with, 0 to 1.
    float opacity = 1;
    /// What its children start from: its opacity when that cascades, else `base`.
    float inherited = 1;
    /// Applies to a whole subtree whatever cascades, as in a cross-fade.
    float base = 1;
};

/// What a node shows, in words.
struct NodeInfo {
    std::string text, picture;
    /// The language key behind the text, if any.
    std::string key;
    /// True for a control that would take a touch now.
    bool pressable = false;
};

/// Where and how `Node::add` puts a child. What is left out stays as it is.
struct Placement {
    std::optional<Vec2> at;
    std::optional<int> z;
    std::optional<Vec2> anchor;
    std::optional<float> scale;
    std::optional<int> tag;
    std::string_view name;
};

/// Whether a removed subtree loses its actions and timers, and stops observing, or keeps them for its return.
enum class Cleanup { Yes, No };

class Node : public Object {
public:
    static Node* create() { return make<Node>(); }
    Node();
    ~Node() override;
    bool init() { return true; }
    static int liveCount();

    // A child's position is measured from its parent's bottom-left corner.
    Vec2 getPosition() const { return m_position; }
    float getPositionX() const { return m_position.x; }
    float getPositionY() const { return m_position.y; }
    void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition({x, y}); }
    void setPositionX(float x) { setPosition({x, m_position.y}); }
    void setPositionY(float y) { setPosition({m_position.x, y}); }
    Vec2 getAnchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor);
    /// When set, the position is that of the bottom-left corner, and the anchor only the pivot.
    void setPlacedByCorner(bool byCorner);
    float getScale() const { return m_scale.x; }
    float getScaleX() const { return m_scale.x; }
    float getScaleY() const { return m_scale.y; }
    void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, m_scale.y); }
    void setScaleY(float y) { setScale(m_scale.x, y); }
    float getRotation() const { return m_rotation; }
    void setRotation(float degreesClockwise);
    Vec2 getSkew() const { return m_skew; }
    void setSkew(Vec2 degrees);

    Size getContentSize() const { return m_size; }
    virtual void setContentSize(Size size);
    float width() const { return m_size.width; }
    float height() const { return m_size.height; }
    Size scaledSize() const { return {m_size.width * m_scale.x, m_size.height * m_scale.y}; }
    /// Points of the node's own space, for placing its children.
    Vec2 point(float xShare, float yShare) const { return m_size.point(xShare, yShare); }
    Vec2 centre() const { return m_size.centre(); }
    Vec2 topLeft() const { return point(0, 1); }
    Vec2 topRight() const { return point(1, 1); }

    const Affine& toParentTransform() const;
    Affine toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    Vec2 worldPosition() const { return m_parent ? m_parent->toWorld(m_position) : m_position; }
    /// The upright box in the parent's space.
    Rect boundingBox() const { return toParentTransform().apply(Rect({}, m_size)); }
    Rect worldBox() const { return toWorldTransform().apply(Rect({}, m_size)); }
    bool containsWorldPoint(Vec2 world) const { return Rect({}, m_size).contains(toLocal(world)); }

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// Visible, and so is every ancestor.
    bool isShown() const { return m_visible && (!m_parent || m_parent->isShown()); }
    int getOpacity() const { return m_opacity; }
    virtual void setOpacity(int opacity);
    /// Off unless switched on: an opacity-0 holder shows its children.
    void setCascadeOpacity(bool cascade) { m_cascadeOpacity = cascade; }
    bool cascadesOpacity() const { return m_cascadeOpacity; }
    /// Multiplies what the node itself draws; its alpha is ignored.
    Color getColor() const { return m_color; }
    virtual void setColor(Color color) { m_color = color; }

    const std::string& getName() const { return m_name; }
    void setName(std::string_view name) { m_name = name; }
    int getTag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    int getZ() const { return m_z; }
    /// Draw order is z, then insertion; a new z counts as a new insertion. Negative z draws behind the parent.
    void setZ(int z);

    /// Adds and places a child, and hands it back. Null is passed through.
    template <class T>
    T* add(T* child, const Placement& placement = {}) {
        attach(child, placement);
        return child;
    }
    void addChild(Node* child) { attach(child, {}); }
    void addChild(Node* child, int z) { attach(child, {.z = z}); }
    /// A removed node stays valid until the frame ends.
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeChildByName(std::string_view name);
    void removeChildByTag(int tag);
    Node* getParent() const { return m_parent; }
    /// In draw order. Copy the list if the loop adds, removes or reorders.
    const std::vector<Ref<Node>>& getChildren() const { return m_children; }
    template <class T = Node>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(findChild(name));
    }
    template <class T = Node>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }

    bool isOnStage() const { return m_onStage; }
    /// The tree calls these two; call them yourself only for a node that runs outside any scene.
    void enterStage();
    void exitStage();
    /// Stops the subtree's actions and timers, and silences its observers until it is on stage again.
    void cleanup();

    /// Never steps the action: it starts on the next tick that finds the node on stage.
    void run(const Action& action);
    void stopAllActions();
    /// Stops every action with this tag.
    void stopAction(int tag);
    bool hasAction(int tag) const;
    int actionCount() const;
    /// They run while the node is on stage and not paused.
    Timers& timers();
    /// Calls `update` every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float dt) {}
    /// Holds this node's own actions, timers and listeners.
    void pause();
    void resume();

    /// Asked in reverse draw order while the node is on stage, even when it is hidden. The answer stays valid until
    /// the listener is removed, and its `enabled` and `swallow` may be changed.
    Listener* listen(Listener listener);
    void removeListener(Listener* listener);
    void removeAllListeners();
    /// False where this node cuts its descendants off, so that controls there take no touch.
    virtual bool showsChildrenAt(Vec2 world) const { return true; }

    /// From now until the node is cleaned up or freed. Observing a name again keeps the first observer.
    void observe(std::string_view name, Observer observer);
    void stopObserving(std::string_view name);
    void stopObservingAll();

    /// Draws the subtree.
    virtual void visit(Renderer& renderer, const DrawState& parent);
    /// For a large subtree that mostly stands still while other things move: as long as it draws the same, it is
    /// drawn from a picture of itself, which costs the GPU far less.
    void setKeptAsPicture(bool kept);
    virtual NodeInfo describe() { return {}; }

protected:
    // The tree does its own work around these hooks, so an override need only call a base class that has one.
    /// The node and all its children have just entered the stage.
    virtual void onEnter() {}
    /// The node is about to leave the stage; its children already have.
    virtual void onExit() {}

    virtual void draw(Renderer& renderer, const DrawState& state) {}
    DrawState stateUnder(const DrawState& parent) const;
    /// The children behind, the node itself, then the other children.
    void visitContent(Renderer& renderer, const DrawState& state);

private:
    friend class Input;
    struct RunningAction;
    struct Activity;

    void attach(Node* child, const Placement& placement);
    void insertByZ(Ref<Node> child);
    Node* findChild(std::string_view name) const;
    Node* findChild(int tag) const;
    Activity& activity();
    void refreshPaused();
    const std::vector<std::shared_ptr<Listener>>* listeners() const;

    Vec2 m_position, m_anchor, m_scale{1, 1}, m_skew;
    float m_rotation = 0;
    Size m_size;
    mutable Affine m_transform;
    mutable bool m_transformStale = false;
    bool m_placedByCorner = false, m_visible = true, m_cascadeOpacity = false;
    bool m_onStage = false, m_leaving = false, m_paused = false, m_cleanedUp = false, m_keptAsPicture = false;
    int m_opacity = 255, m_z = 0, m_tag = -1;
    Color m_color;
    std::string m_name;
    Node* m_parent = nullptr;
    std::vector<Ref<Node>> m_children;
    std::unique_ptr<Activity> m_activity;
};

}  // namespace engine
