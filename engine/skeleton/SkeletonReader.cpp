/*
 * Builds skeleton data from a JSON file and a text atlas. Bones are read first, then slots with
 * their pictures, then animations, and this order matters: each step turns names into indexes by
 * searching what the earlier ones stored. The results are therefore linked by position, and
 * reordering a list afterwards would break them. Pictures without a region are reported and left
 * out, and timelines for unknown bones or slots are dropped; a skeleton without bones gives null.
 */
#include <cstdio>
#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/storage/Files.h"

namespace engine {
namespace {

using Data = SkeletonData;
using Kind = Data::Timeline::Kind;

struct Region {
    TexturePtr page;
    Rect area;
};
using Atlas = std::map<std::string, Region>;

/// After a blank line comes a page's file name; every other line without a colon names a region on that page.
Atlas readAtlas(const std::string& file) {
    // Without a slash rfind() gives npos, and adding 1 wraps it to 0, so the folder is empty;
    // "a/b.atlas" gives "a/".
    const std::string folder = file.substr(0, file.rfind('/') + 1);
    Atlas atlas;
    TexturePtr page;
    // Points into the map, whose elements stay put as others are added. It is null between a
    // page's name and its first region, so the page's own properties are not taken for a region's.
    Rect* area = nullptr;
    bool expectPage = true;
    std::istringstream lines(Files::read(file));
    for (std::string line; std::getline(lines, line);) {
        if (line.empty()) {
            expectPage = true;
        } else if (std::exchange(expectPage, false)) {
            page = TextureCache::get(folder + line);
            area = nullptr;
        } else if (line.find(':') == std::string::npos) {
            area = &(atlas[line] = {page, {}}).area;
        } else if (area) {
            // Each property line is tried as both; a pattern that does not match leaves the
            // numbers as they were.
            std::sscanf(line.c_str(), " xy: %f, %f", &area->x, &area->y);
            std::sscanf(line.c_str(), " size: %f, %f", &area->width, &area->height);
        }
    }
    return atlas;
}

template <class F>
void forMembers(const json::Value& object, F visit) {
    if (!object.IsObject()) return;
    for (auto member = object.MemberBegin(); member != object.MemberEnd(); ++member)
        visit(std::string(member->name.GetString()), member->value);
}

Data::Values readColor(const json::Value& owner) {
    // Digits that are absent keep 255, so no colour at all means opaque white, and "ff8000" gives
    // 1, 0.502, 0 and an alpha of 1.
    unsigned r = 255, g = 255, b = 255, a = 255;
    std::sscanf(json::getString(owner, "color").c_str(), "%2x%2x%2x%2x", &r, &g, &b, &a);
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Data::Place readPlace(const json::Value& owner) {
    return {{json::getFloat(owner, "x"), json::getFloat(owner, "y")},
            {json::getFloat(owner, "scaleX", 1), json::getFloat(owner, "scaleY", 1)},
            json::getFloat(owner, "rotation")};
}

void readPictures(Data::Slot& slot, const json::Value& pictures, const Atlas& atlas, const std::string& file) {
    forMembers(pictures, [&](const std::string& name, const json::Value& picture) {
        // The region is looked up by path, else by name, else by the member's own name. The
        // picture itself is stored under the member's name, which is what slots and picture keys
        // refer to.
        const std::string regionName = json::getString(picture, "path", json::getString(picture, "name", name));
        const auto found = atlas.find(regionName);
        if (found == atlas.end() || !found->second.page) return reportMissing(file + ": picture " + regionName);
        const auto& [page, area] = found->second;
        const auto [width, height] = page->size();
        const auto [r, g, b, a] = readColor(picture);
        slot.pictures.push_back(
            {name, page, UvRect{area.x / width, area.y / height, area.right() / width, area.top() / height},
             readPlace(picture).transform(),
             Size{json::getFloat(picture, "width", area.width), json::getFloat(picture, "height", area.height)},
             Color(std::lround(r * 255), std::lround(g * 255), std::lround(b * 255), std::lround(a * 255))});
    });
}

void readSlots(Data& data, const json::Value& root, const Atlas& atlas) {
    const json::Value& skins = json::member(root, "skins");
    // Skins come either as a list, whose first item is used, or as an object, whose "default"
    // member is used.
    const json::Value& skin =
        skins.IsArray() ? json::member(json::at(skins, 0), "attachments") : json::member(skins, "default");
    for (const json::Value& entry : json::items(root, "slots")) {
        Data::Slot& slot = data.slots.emplace_back();
        slot.name = json::getString(entry, "name");
        // An unknown bone falls back to the first, which exists because read() turns away a
        // skeleton without bones.
        slot.bone = std::max(0, indexOf(data.bones, json::getString(entry, "bone")));
        slot.color = readColor(entry);
        slot.blend = json::getString(entry, "blend") == "additive" ? Blend::Additive : Blend::Normal;
        readPictures(slot, json::member(skin, slot.name), atlas, data.file);
        // This must follow readPictures(), which fills the list being searched. A picture that was
        // left out gives -1, so the slot starts empty.
        slot.picture = indexOf(slot.pictures, json::getString(entry, "attachment"));
    }
}

Data::Values readValues(const Data& data, Kind kind, int target, const json::Value& key) {
    switch (kind) {
        case Kind::Translate: return {json::getFloat(key, "x"), json::getFloat(key, "y")};
        case Kind::Rotate: return {json::getFloat(key, "angle")};
        case Kind::Scale: return {json::getFloat(key, "x", 1), json::getFloat(key, "y", 1)};
        case Kind::Color: return readColor(key);
        // The picture's index travels as a float and is cast back when the pose is built. A name
        // that is not found becomes -1, which hides the slot from that key on.
        default: return {static_cast<float>(indexOf(data.slots[target].pictures, json::getString(key, "name")))};
    }
}

void readTimeline(const Data& data, Data::Animation& animation, Kind kind, int target, const json::Value& keys) {
    // Leaving early keeps a target of -1 from indexing the slots in readValues(), and ensures that
    // back() below has a key to return.
    if (target < 0 || json::items(keys).empty()) return;
    Data::Timeline timeline{kind, target};
    for (const json::Value& entry : json::items(keys)) {
        Data::Key key{json::getFloat(entry, "time"), readValues(data, kind, target, entry)};
        const json::Value& curve = json::member(entry, "curve");
        if (json::asString(curve) == "stepped") key.curve = Data::Key::Curve::Stepped;
        // Four numbers are the control points x1, y1, x2, y2; a list of another length leaves the
        // curve linear.
        if (json::items(curve).size() == key.controls.size()) {
            key.curve = Data::Key::Curve::Bezier;
            for (int i = 0; i < 4; ++i) key.controls[i] = json::asFloat(json::at(curve, i));
        }
        timeline.keys.push_back(key);
    }
    // sample() searches by halves and so needs the keys in order. A stable sort keeps keys of
    // equal time as the file has them, so the last one listed takes effect.
    std::ranges::stable_sort(timeline.keys, {}, &Data::Key::time);
    animation.duration = std::max(animation.duration, timeline.keys.back().time);
    animation.timelines.push_back(std::move(timeline));
}

Data::Animation readAnimation(const Data& data, const json::Value& source) {
    Data::Animation animation;
    forMembers(json::member(source, "bones"), [&](const std::string& name, const json::Value& bone) {
        const int index = indexOf(data.bones, name);
        readTimeline(data, animation, Kind::Translate, index, json::member(bone, "translate"));
        readTimeline(data, animation, Kind::Rotate, index, json::member(bone, "rotate"));
        readTimeline(data, animation, Kind::Scale, index, json::member(bone, "scale"));
    });
    forMembers(json::member(source, "slots"), [&](const std::string& name, const json::Value& slot) {
        readTimeline(data, animation, Kind::Color, data.findSlot(name), json::member(slot, "color"));
        readTimeline(data, animation, Kind::Picture, data.findSlot(name), json::member(slot, "attachment"));
    });
    for (const json::Value& event : json::items(source, "events")) {
        animation.events.push_back({json::getFloat(event, "time"), json::getString(event, "name")});
        // An animation lasts until its latest key or event: with the last key at 1.2 and an event
        // at 1.5 the duration is 1.5, so playback reaches the event before the lap ends.
        animation.duration = std::max(animation.duration, animation.events.back().time);
    }
    return animation;
}

}  // namespace

std::shared_ptr<SkeletonData> SkeletonData::read(const std::string& skeletonFile, const std::string& atlasFile) {
    const json::Document root = json::parse(Files::read(skeletonFile));
    if (json::items(root, "bones").empty()) return nullptr;

    const auto data = std::make_shared<SkeletonData>();
    data->file = skeletonFile;
    for (const json::Value& bone : json::items(root, "bones")) {
        // Only bones already read are searched, so a parent's index is lower than its child's,
        // which Skeleton relies on when it joins the bones in one pass. A name that is not found
        // makes the bone a root.
        const int parent = indexOf(data->bones, json::getString(bone, "parent"));
        data->bones.push_back({json::getString(bone, "name"), parent, readPlace(bone)});
    }
    readSlots(*data, root, readAtlas(atlasFile));
    forMembers(json::member(root, "animations"), [&](const std::string& name, const json::Value& animation) {
        data->animations[name] = readAnimation(*data, animation);
    });
    return data;
}

}  // namespace engine
