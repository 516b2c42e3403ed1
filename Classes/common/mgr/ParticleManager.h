// An older cache of particle files, by the path as it was given.
#pragma once

#include "Prelude.h"

class ParticleManager {
public:
    static ParticleManager* instance() { return plinvo::Singleton<ParticleManager>::getInstance(); }
    static void release() { instance()->m_byPath.clear(); }

    // Null for a missing or damaged file.
    ParticleSystem* createParticle(const std::string& path) {
        return ParticleSystem::create(getData(path), ParticleSystem::folderOf(path));
    }
    ParticleDescription getData(const std::string& path) {
        return m_byPath.contains(path) ? m_byPath[path] : addData(path);
    }
    void preloadData(const std::string& path) { getData(path); }
    // Always reads the file, but replaces no entry.
    ParticleDescription addData(const std::string& path) {
        ParticleDescription description = ParticleDescription::read(path);
        m_byPath.emplace(path, description);
        return description;
    }

private:
    std::map<std::string, ParticleDescription> m_byPath;
};
