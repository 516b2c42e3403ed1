// A parsed skeleton: its bones, slots and pictures at rest, and its animations.
#pragma once

#include "engine/core/Standard.h"
#include "engine/render/Paint.h"
#include "engine/render/Texture.h"

namespace engine {

/// The place of the item with this name, or -1.
template <class T>
int indexOf(const std::vector<T>& items, const std::string& name) {
    const auto found = std::ranges::find(items, name, &T::name);
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

struct SkeletonData {
    /// Angles here turn anticlockwise, as in the files.
    struct Place {
        Vec2 position, scale{1, 1};
        float rotation = 0;

        Affine transform() const;
    };
    struct Bone {
        std::string name;
        int parent = -1;
        Place place;
    };
    struct Picture {
        std::string name;
        TexturePtr texture;
        UvRect uv;
        Affine transform;
        Size size;
        Color color;
    };
    using Values = std::array<float, 4>;
    struct Slot {
        std::string name;
        int bone = 0;
        Values color{1, 1, 1, 1};
        Blend blend = Blend::Normal;
        std::vector<Picture> pictures;
        /// Into `pictures`; -1 shows none.
        int picture = -1;
    };

    struct Key {
        enum class Curve { Linear, Stepped, Bezier };
        float time = 0;
        Values values{};
        Curve curve = Curve::Linear;
        Values controls{};
    };
    struct Timeline {
        enum class Kind { Translate, Rotate, Scale, Color, Picture };
        Kind kind;
        /// A bone or a slot, by the kind.
        int target;
        std::vector<Key> keys;

        /// Nothing before the first key.
        std::optional<Values> sample(float time) const;
    };
    struct Event {
        float time;
        std::string name;
    };
    struct Animation {
        float duration = 0;
        std::vector<Timeline> timelines;
        std::vector<Event> events;
    };

    std::string file;
    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::map<std::string, Animation> animations;

    int findSlot(const std::string& name) const;
    /// Null when the text describes no skeleton.
    static std::shared_ptr<SkeletonData> read(const std::string& skeletonFile, const std::string& atlasFile);
};

}  // namespace engine
