/*
 * Builds skeleton nodes from data cached by the skeleton file's resolved path.
 */
#include "common/mgr/ZBSkeletonFactory.h"

ZBSkeletonAnimation* ZBSkeletonFactory::getOneSpine(const std::string& skeleton, const std::string& atlas) {
    // Makes a null entry for a new path, and null data tells create to read the files. The result
    // is stored through this reference for the next node.
    SkeletonDataPtr& cached = m_byFullPath[Files::resolve(skeleton)];
    auto* node = ZBSkeletonAnimation::create(skeleton, atlas, cached);
    if (node) cached = node->getSkeletonData();
    return node;
}

void ZBSkeletonFactory::getOneSkeletonData(const std::string& skeleton, const std::string& atlas) {
    if (auto data = ZBSkeletonAnimation::createSkeletonData(skeleton, atlas))
        m_byFullPath[Files::resolve(skeleton)] = data;
}

void ZBSkeletonFactory::initAllGameSkeleton(const std::vector<std::vector<std::string>>& pairs) {
    for (const auto& files : pairs) {
        if (files.size() == 2 && !files[0].empty() && !files[1].empty()) getOneSkeletonData(files[0], files[1]);
    }
}
