// Touches, keys, the wheel, tilt and typed text: the host feeds them in, listeners take them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Object.h"
#include "engine/core/Subscription.h"

namespace engine {

class Node;

/// One finger, in world (design) points.
struct Touch {
    int id = 0;
    Vec2 location, previous, start;
    /// Differs for every press, whichever finger makes it.
    unsigned serial = 0;

    Vec2 delta() const { return location - previous; }
};

struct Acceleration {
    double x = 0, y = 0, z = 0;
};

constexpr int kKeyBack = 6;

/// Fill in what you want to hear.
struct Listener {
    /// Answer true to claim the touch: only then do its move, end and cancel arrive.
    std::function<bool(const Touch&)> began;
    std::function<void(const Touch&)> moved, ended, cancelled;
    /// A touch that this listener claims goes no further.
    bool swallow = false;
    std::function<void(int code)> key;
    std::function<void(const Acceleration&)> tilt;
    /// `notches` is positive away from the player. Answer true when it was used.
    std::function<bool(Vec2 location, float notches)> wheel;
    bool enabled = true;
};

/// What is being typed into.
class TextReceiver {
public:
    virtual ~TextReceiver() = default;
    virtual void insertText(std::string_view text) = 0;
    virtual void deleteBackward() = 0;
    virtual void pressReturn() = 0;
    virtual void endEditing() = 0;
};

class Input {
public:
    static Input& shared();

    /// A listener that belongs to no node. These are asked before all nodes, lowest priority first.
    Subscription listen(int priority, Listener listener);

    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id);
    void cancelAllTouches();
    /// A press and release. The back key first ends any text editing.
    void pressKey(int code);
    void tilt(const Acceleration& reading);
    void wheel(Vec2 location, float notches);

    /// Null while nothing is being edited; the host sends typed text here.
    TextReceiver* getTextReceiver() const { return m_textReceiver; }
    void setTextReceiver(TextReceiver* receiver) { m_textReceiver = receiver; }

private:
    struct Candidate {
        std::shared_ptr<Listener> listener;
        WeakRef<Node> node;
        bool hasNode = false;

        bool isLive() const;
    };
    struct Finger {
        Touch touch;
        std::vector<Candidate> claimants;
    };

    std::vector<Candidate> candidates() const;
    static void collect(Node& node, std::vector<Candidate>& into);
    void lift(int id, const Vec2* location);

    std::multimap<int, std::shared_ptr<Listener>> m_fixed;
    std::map<int, Finger> m_fingers;
    unsigned m_presses = 0;
    TextReceiver* m_textReceiver = nullptr;
};

}  // namespace engine
