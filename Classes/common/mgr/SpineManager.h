// An older cache of parsed skeletons, by their path without its extension. Removed data lives as long as its nodes.
#pragma once

#include "Prelude.h"

class SpineManager {
public:
    static SpineManager* instance() { return plinvo::Singleton<SpineManager>::getInstance(); }
    static void release() { instance()->removeAllData(); }

    // `binary` picks the ".skel" file over the ".json". Both answer null when the files cannot be read.
    Skeleton* createSpine(const std::string& name, bool binary);
    SkeletonDataPtr addData(const std::string& name, bool binary);
    SkeletonDataPtr getData(const std::string& name) const;
    bool isPreLoad(const std::string& name) const { return getData(name) != nullptr; }
    bool removeData(const std::string& name) { return m_byName.erase(name) > 0; }
    void removeAllData() { m_byName.clear(); }

private:
    // The data holds its atlas.
    using SpineManagerValue = SkeletonDataPtr;

    std::map<std::string, SpineManagerValue> m_byName;
};
