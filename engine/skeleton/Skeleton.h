// A node that plays skeleton animations. The skeleton's origin is the node's own (0, 0).
#pragma once

#include "engine/scene/Node.h"

namespace engine {

struct SkeletonData;
using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

class Skeleton : public Node {
public:
    using NameListener = std::function<void(const std::string& name)>;
    static constexpr int kTracks = 2;

    /// Parsed once and shared. Null for missing or damaged files, which are reported.
    static SkeletonDataPtr load(const std::string& skeletonFile, const std::string& atlasFile);
    /// Never null: without its files a skeleton shows nothing, and each of its animations completes at once.
    /// `loadScale` sizes the skeleton but not the node, nor what its slots carry.
    static Skeleton* create(const std::string& skeletonFile, const std::string& atlasFile, float loadScale = 1);
    static Skeleton* create(SkeletonDataPtr data, float loadScale = 1);
    Skeleton();
    ~Skeleton() override;
    bool init(SkeletonDataPtr data, float loadScale = 1);
    const SkeletonDataPtr& getData() const { return m_data; }

    /// Replaces what the track plays and has queued. A finished animation holds its last pose.
    void setAnimation(int track, const std::string& name, bool loop);
    /// Follows what the track plays (the current lap, if that loops), or starts `delay` seconds into it.
    void addAnimation(int track, const std::string& name, bool loop, float delay = 0);
    void play(const std::string& name) { setAnimation(0, name, false); }
    void loop(const std::string& name) { setAnimation(0, name, true); }
    /// The pose stays as it is.
    void clearTrack(int track);
    void clearTracks();
    void setToSetupPose();
    bool hasAnimation(const std::string& name) const;
    float getDuration(const std::string& name) const;
    std::string getCurrentAnimation(int track = 0) const;
    void setTimeScale(float scale) { m_timeScale = scale; }

    /// Told the animation's name once per run or lap. It may remove the node.
    void onComplete(NameListener listener) { m_completed = std::move(listener); }
    /// Told each event's name once, even when a long frame jumps over it.
    void onEvent(NameListener listener) { m_signalled = std::move(listener); }

    /// A node that follows the slot's place and alpha, drawn over the skeleton. Null when there is no such slot.
    Node* getSlotNode(const std::string& slot);

    /// Runs by itself on stage; advancing by 0 poses the first frame.
    void update(float dt) override;
    NodeInfo describe() override;

protected:
    void onEnter() override { scheduleUpdate(); }
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Entry;
    struct Pose;
    struct Signal {
        std::string name;
        bool isCompletion;
    };

    Entry makeEntry(const std::string& name, bool loop, float delay) const;
    static void advance(std::vector<Entry>& track, double dt, std::vector<Signal>& signals);
    void applyPose();
    void placeSlotNodes();

    SkeletonDataPtr m_data;
    std::unique_ptr<Pose> m_pose;
    std::array<std::vector<Entry>, kTracks> m_tracks;
    std::map<int, WeakRef<Node>> m_slotNodes;
    NameListener m_completed, m_signalled;
    float m_loadScale = 1, m_timeScale = 1;
    bool m_poseStale = true;
};

}  // namespace engine
