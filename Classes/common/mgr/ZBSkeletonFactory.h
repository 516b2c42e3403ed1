// An older cache of parsed skeletons, by the skeleton file's full path.
#pragma once

#include "Prelude.h"

class ZBSkeletonAnimation : public Skeleton {
public:
    // Reads the files when no data is given. Null when they cannot be read.
    static ZBSkeletonAnimation* create(const std::string& skeleton, const std::string& atlas,
                                       SkeletonDataPtr data = {}) {
        return make<ZBSkeletonAnimation>(data ? data : createSkeletonData(skeleton, atlas));
    }
    static SkeletonDataPtr createSkeletonData(const std::string& skeleton, const std::string& atlas) {
        return load(skeleton, atlas);
    }
    bool init(const SkeletonDataPtr& data) { return data && Skeleton::init(data); }

    const SkeletonDataPtr& getSkeletonData() const { return getData(); }
};

class ZBSkeletonFactory : public plinvo::Singleton<ZBSkeletonFactory> {
public:
    ZBSkeletonAnimation* getOneSpine(const std::string& skeleton, const std::string& atlas);
    void getOneSkeletonData(const std::string& skeleton, const std::string& atlas);
    // Each entry is a skeleton file and its atlas; others are skipped.
    void initAllGameSkeleton(const std::vector<std::vector<std::string>>& pairs);

private:
    std::map<std::string, SkeletonDataPtr> m_byFullPath;
};
