/*
 * Plays queued keyframe animations on a tree of bones and draws the pictures that the bones carry.
 * update() moves the front entry of each running track forward and marks the pose stale;
 * applyPose() then rebuilds it from the rest values when slot nodes or draw() need it. Tracks
 * write into one shared pose in index order, so the later one wins where they meet. Events and
 * completions are gathered on the way and reach the listeners at the end of update().
 */
#include "engine/skeleton/Skeleton.h"

#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Files.h"

namespace engine {

struct Skeleton::Entry {
    std::string name;
    /// Null for an animation that the skeleton lacks.
    const SkeletonData::Animation* animation;
    bool loop;
    // Zero or less waits for the entry before it to end a lap or finish; a positive delay counts
    // from that entry's start, across its laps.
    float delay;
    /// Into the current lap, and since the entry began.
    double time = 0, age = 0;
    /// Events up to here have been signalled.
    double signalled = -1;
    bool finished = false;

    double duration() const { return animation ? animation->duration : 0; }
};

struct Skeleton::Pose {
    std::vector<SkeletonData::Place> bones;
    std::vector<Affine> world;
    std::vector<SkeletonData::Values> colors;
    std::vector<int> pictures;

    void rest(const SkeletonData& data) {
        bones.clear(), colors.clear(), pictures.clear();
        for (const auto& bone : data.bones) bones.push_back(bone.place);
        for (const auto& slot : data.slots) colors.push_back(slot.color), pictures.push_back(slot.picture);
    }

    // Translate and rotate keys add to the rest place and scale keys multiply it, so nothing
    // builds up between tracks: with a rest rotation of 30, a key of 15 gives 45 even if an
    // earlier track had set 90. Colour and picture keys replace the value.
    void apply(const SkeletonData& data, const SkeletonData::Timeline& timeline, float time) {
        using Kind = SkeletonData::Timeline::Kind;
        const auto sample = timeline.sample(time);
        if (!sample) return;
        const float x = (*sample)[0], y = (*sample)[1];
        const int i = timeline.target;
        switch (timeline.kind) {
            case Kind::Translate: bones[i].position = data.bones[i].place.position + Vec2{x, y}; break;
            case Kind::Rotate: bones[i].rotation = data.bones[i].place.rotation + x; break;
            case Kind::Scale:
                bones[i].scale = {data.bones[i].place.scale.x * x, data.bones[i].place.scale.y * y};
                break;
            case Kind::Color: colors[i] = *sample; break;
            case Kind::Picture: pictures[i] = static_cast<int>(x); break;
        }
    }

    // One pass is enough because a parent has a lower index than its children, which
    // SkeletonData::read() ensures.
    void join(const SkeletonData& data) {
        world.resize(bones.size());
        for (std::size_t i = 0; i < bones.size(); ++i) {
            const int parent = data.bones[i].parent;
            world[i] = parent < 0 ? bones[i].transform() : world[parent] * bones[i].transform();
        }
    }
};

SkeletonDataPtr Skeleton::load(const std::string& skeletonFile, const std::string& atlasFile) {
    static auto& cache = *new std::map<std::string, SkeletonDataPtr>;
    const std::string skeletonPath = Files::resolve(skeletonFile), atlasPath = Files::resolve(atlasFile);
    if (skeletonPath.empty() || atlasPath.empty()) {
        reportMissing(skeletonPath.empty() ? skeletonFile : atlasFile);
        return nullptr;
    }
    // The line break keeps the two paths apart in the key. A failed read leaves a null here, so
    // the next call tries again.
    SkeletonDataPtr& data = cache[skeletonPath + '\n' + atlasPath];
    if (!data && !(data = SkeletonData::read(skeletonFile, atlasFile))) reportMissing(skeletonFile + " (damaged)");
    return data;
}

Skeleton* Skeleton::create(const std::string& skeletonFile, const std::string& atlasFile, float loadScale) {
    return create(load(skeletonFile, atlasFile), loadScale);
}

Skeleton* Skeleton::create(SkeletonDataPtr data, float loadScale) { return make<Skeleton>(std::move(data), loadScale); }

Skeleton::Skeleton() : m_pose(std::make_unique<Pose>()) { setCascadeOpacity(true); }

Skeleton::~Skeleton() = default;

bool Skeleton::init(SkeletonDataPtr data, float loadScale) {
    // Entries point into the animations of the old data, so they must go before it is replaced.
    for (auto& track : m_tracks) track.clear();
    m_data = std::move(data);
    m_loadScale = loadScale;
    m_poseStale = true;
    return true;
}

bool Skeleton::hasAnimation(const std::string& name) const { return m_data && m_data->animations.contains(name); }

float Skeleton::getDuration(const std::string& name) const {
    return hasAnimation(name) ? m_data->animations.at(name).duration : 0;
}

std::string Skeleton::getCurrentAnimation(int track) const {
    return m_tracks.at(track).empty() ? "" : m_tracks[track].front().name;
}

Skeleton::Entry Skeleton::makeEntry(const std::string& name, bool loop, float delay) const {
    if (m_data && !hasAnimation(name)) reportMissing(m_data->file + ": animation " + name);
    return {name, hasAnimation(name) ? &m_data->animations.at(name) : nullptr, loop, delay};
}

void Skeleton::setAnimation(int track, const std::string& name, bool loop) {
    m_tracks.at(track) = {makeEntry(name, loop, 0)};
    m_poseStale = true;
    placeSlotNodes();
}

void Skeleton::addAnimation(int track, const std::string& name, bool loop, float delay) {
    if (m_tracks.at(track).empty()) return setAnimation(track, name, loop);
    m_tracks[track].push_back(makeEntry(name, loop, delay));
}

void Skeleton::clearTrack(int track) {
    // The pose must take in the track's current time before the entry goes. The flag then stays
    // down, so the pose holds until something else asks for a rebuild, which leaves this track
    // out.
    applyPose();
    m_tracks.at(track).clear();
}

void Skeleton::clearTracks() {
    for (int track = 0; track < kTracks; ++track) clearTrack(track);
}

void Skeleton::setToSetupPose() {
    m_poseStale = true;
    placeSlotNodes();
}

// Spends `dt` on the front entry and hands what is left to its next lap or its successor; the
// track must not be empty. With 0.2 s left of a single run, a queued entry without delay and a
// `dt` of 0.5, the first turn plays 0.2 and drops the entry, and the second plays 0.3 of the next.
void Skeleton::advance(std::vector<Entry>& track, double dt, std::vector<Signal>& signals) {
    for (;;) {
        Entry& entry = track.front();
        const Entry* next = track.size() > 1 ? &track[1] : nullptr;
        // A finished entry takes all the time, since its age may still have to reach the next
        // one's delay.
        const double played = entry.finished ? dt : std::min(dt, entry.duration() - entry.time);
        dt -= played;
        entry.age += played;
        bool lapEnded = false;
        if (!entry.finished) {
            entry.time += played;
            lapEnded = entry.time + Scheduler::kSlack >= entry.duration();
            if (lapEnded) entry.time = entry.duration();
            // Takes events after `signalled` and up to `time`, so one at exactly 0.6 is told when
            // time reaches 0.6 and not again in the next step. Starting from -1 lets an event at 0
            // through.
            if (entry.animation)
                for (const auto& event : entry.animation->events)
                    if (event.time > entry.signalled && event.time <= entry.time)
                        signals.push_back({event.name, false});
            entry.signalled = entry.time;
            if (lapEnded) signals.push_back({entry.name, true});
            // A loop without length counts as finished, or this function would never return.
            entry.finished = lapEnded && (!entry.loop || entry.duration() <= 0);
        }
        if (next && (next->delay > 0 ? entry.age >= next->delay : lapEnded || entry.finished)) {
            // This invalidates `entry` and `next`, so the next turn fetches them anew.
            track.erase(track.begin());
        } else if (lapEnded && !entry.finished) {
            entry.time = 0;
            entry.signalled = -1;
        } else {
            return;
        }
    }
}

void Skeleton::update(float dt) {
    std::vector<Signal> signals;
    for (auto& track : m_tracks) {
        if (track.empty() || (track.size() == 1 && track.front().finished)) continue;
        advance(track, std::max(0.0f, dt * m_timeScale), signals);
        m_poseStale = true;
    }
    placeSlotNodes();
    // Listeners may start other animations, which would upset the walk over the tracks above. Each
    // is called through a copy, so it can replace itself while it runs.
    for (const Signal& signal : signals)
        if (const NameListener listener = signal.isCompletion ? m_completed : m_signalled) listener(signal.name);
}

void Skeleton::applyPose() {
    if (!m_data || !std::exchange(m_poseStale, false)) return;
    m_pose->rest(*m_data);
    for (const auto& track : m_tracks) {
        if (track.empty() || !track.front().animation) continue;
        for (const auto& timeline : track.front().animation->timelines)
            m_pose->apply(*m_data, timeline, static_cast<float>(track.front().time));
    }
    m_pose->join(*m_data);
}

Node* Skeleton::getSlotNode(const std::string& slot) {
    const int index = m_data ? m_data->findSlot(slot) : -1;
    if (index < 0) return nullptr;
    WeakRef<Node>& node = m_slotNodes[index];
    if (!node || node->getParent() != this) {
        node = add(Node::create(), {.z = index, .name = slot});
        node->setCascadeOpacity(true);
        placeSlotNodes();
    }
    return node;
}

void Skeleton::placeSlotNodes() {
    if (m_slotNodes.empty()) return;
    applyPose();
    for (const auto& [slot, node] : m_slotNodes) {
        if (!node) continue;
        const Affine& bone = m_pose->world[m_data->slots[slot].bone];
        // A negative determinant means a mirrored bone, which an angle and two lengths cannot
        // show: a = 1, d = -1 and b = c = 0 compare as -1 < 0, so the y scale is negated.
        const float flip = bone.a * bone.d < bone.b * bone.c ? -1 : 1;
        node->setPosition(Vec2{bone.tx, bone.ty} * m_loadScale);
        node->setRotation(-degrees(std::atan2(bone.b, bone.a)));
        node->setScale(std::hypot(bone.a, bone.b), flip * std::hypot(bone.c, bone.d));
        node->setOpacity(static_cast<int>(std::lround(m_pose->colors[slot][3] * 255)));
    }
}

void Skeleton::draw(Renderer& renderer, const DrawState& state) {
    if (!m_data) return;
    applyPose();
    const Affine origin = state.world * Affine{m_loadScale, 0, 0, m_loadScale};
    // Curves may overshoot, so a sampled share can lie outside 0 to 1.
    const auto byte = [](float share) { return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255)); };
    for (std::size_t i = 0; i < m_data->slots.size(); ++i) {
        const auto [r, g, b, a] = m_pose->colors[i];
        const Color color(byte(r), byte(g), byte(b), byte(a * state.opacity));
        if (m_pose->pictures[i] < 0 || color.a == 0) continue;
        const SkeletonData::Slot& slot = m_data->slots[i];
        const SkeletonData::Picture& picture = slot.pictures[m_pose->pictures[i]];
        // The rectangle is centred on the picture's origin, then goes through the picture's
        // transform, the bone, the load scale and the node's world transform, in that order.
        const Quad quad =
            makeQuad(origin * m_pose->world[slot.bone] * picture.transform, Rect(-picture.size.centre(), picture.size),
                     tinted(tinted(color, picture.color), getColor().withAlpha(255)), picture.uv);
        renderer.drawQuad(*picture.texture, quad, {.blend = slot.blend});
    }
}

NodeInfo Skeleton::describe() { return {.picture = m_data ? m_data->file : ""}; }

}  // namespace engine
