// Keeps parsed particle files, so that an effect starts without touching the disk. Engine thread only.
#pragma once

#include "Prelude.h"

class ZBParticleSystem : public ParticleSystem {
public:
    // Reads the file when there is no description to start from. Null when neither gives one.
    static ZBParticleSystem* create(const std::string& path, const ParticleDescription* description = nullptr) {
        return make<ZBParticleSystem>(path, description);
    }
    bool init(const std::string& path, const ParticleDescription* description) {
        return initWithFile(path, description);
    }
    bool initWithFile(const std::string& path, const ParticleDescription* description);

    const ParticleDescription& getDescription() const { return m_description; }

private:
    ParticleDescription m_description;
};

class ZBParticleFactory : public plinvo::Singleton<ZBParticleFactory> {
public:
    // Null for a missing or damaged file.
    ZBParticleSystem* getOnePartycle(const std::string& path);
    // These two only read files into the cache.
    void getOnePartycleValue(const std::string& path);
    void initAllGameParticle(const std::vector<std::string>& paths);

private:
    std::map<std::string, ParticleDescription> m_byFullPath;
};
