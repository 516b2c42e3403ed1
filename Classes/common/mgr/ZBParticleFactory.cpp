/*
 * Builds effects from descriptions cached under the resolved path, reading a file when its entry
 * is lacking.
 */
#include "common/mgr/ZBParticleFactory.h"

bool ZBParticleSystem::initWithFile(const std::string& path, const ParticleDescription* description) {
    // An empty description counts as none, so the file is read instead.
    m_description = description && !description->empty() ? *description : ParticleDescription::read(path);
    return ParticleSystem::init(m_description, folderOf(path));
}

ZBParticleSystem* ZBParticleFactory::getOnePartycle(const std::string& path) {
    const std::string fullPath = Files::resolve(path);
    if (!m_byFullPath.contains(fullPath)) getOnePartycleValue(path);
    // Looked up again because a failed read adds no entry.
    const auto cached = m_byFullPath.find(fullPath);
    return cached == m_byFullPath.end() ? nullptr : ZBParticleSystem::create(fullPath, &cached->second);
}

void ZBParticleFactory::getOnePartycleValue(const std::string& path) {
    auto description = ParticleDescription::read(path);
    // A good read replaces the entry; a failed one leaves it alone.
    if (!description.empty()) m_byFullPath[Files::resolve(path)] = std::move(description);
}

void ZBParticleFactory::initAllGameParticle(const std::vector<std::string>& paths) {
    for (const auto& path : paths) getOnePartycleValue(path);
}
