/*
 * Loads a skeleton's files on the first request for its name and builds later nodes from the kept
 * data.
 */
#include "common/mgr/SpineManager.h"

Skeleton* SpineManager::createSpine(const std::string& name, bool binary) {
    if (const auto data = addData(name, binary)) return Skeleton::create(data);
    log("{} function:{} line:{}", "Classes/common/mgr/SpineManager.cpp", __func__, __LINE__);
    return nullptr;
}

SkeletonDataPtr SpineManager::addData(const std::string& name, bool binary) {
    // The key leaves out `binary`. A failed load leaves a null entry, which the next call tries
    // again.
    SpineManagerValue& data = m_byName[name];
    if (!data) data = Skeleton::load(name + (binary ? ".skel" : ".json"), name + ".atlas");
    return data;
}

SkeletonDataPtr SpineManager::getData(const std::string& name) const {
    const auto entry = m_byName.find(name);
    return entry == m_byName.end() ? nullptr : entry->second;
}
