// An emitter of particles, which starts as soon as it is on stage. Particles stay where they were emitted when the
// emitter moves on, unless it is told to carry them.
#pragma once

#include "engine/effects/ParticleDescription.h"
#include "engine/render/Paint.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class ParticleSystem : public Node {
public:
    static constexpr float kEndless = -1;

    /// Null for a missing or damaged file.
    static ParticleSystem* create(const std::string& file) { return make<ParticleSystem>(file); }
    /// Null for an empty description. Its picture is looked for in the folder, which is empty or ends in "/".
    static ParticleSystem* create(const ParticleDescription& description, const std::string& textureFolder) {
        return make<ParticleSystem>(description, textureFolder);
    }
    ParticleSystem();
    ~ParticleSystem() override;
    bool init(const std::string& file);
    bool init(const ParticleDescription& description, const std::string& textureFolder);
    /// Up to and including the last "/"; empty when there is none.
    static std::string folderOf(const std::string& file) { return file.substr(0, file.rfind('/') + 1); }

    /// How long it emits, in seconds.
    void setDuration(float seconds) { m_duration = seconds; }
    float getDuration() const { return m_duration; }
    /// Once it has stopped emitting and its last particle is gone.
    void setRemoveWhenFinished(bool remove) { m_removeWhenFinished = remove; }
    void setCarriesParticles(bool carries) { m_carriesParticles = carries; }
    void setPicture(const std::string& file) { m_texture = TextureCache::get(file); }
    const TexturePtr& getTexture() const { return m_texture; }
    void setBlend(Blend blend) { m_blend = blend; }
    Blend getBlend() const { return m_blend; }

    /// Living particles play out.
    void stopEmitting() { m_emitting = false; }
    void restart();
    bool isEmitting() const { return m_emitting; }
    int getParticleCount() const;

    void update(float dt) override;
    NodeInfo describe() override;

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    struct Emitter;
    struct Particle;

    void emit(float dt);

    std::unique_ptr<const Emitter> m_emitter;
    std::vector<Particle> m_particles;
    TexturePtr m_texture;
    Blend m_blend = Blend::Normal;
    float m_duration = kEndless, m_elapsed = 0;
    /// The fraction of a particle that earlier frames left over.
    float m_due = 0;
    std::optional<Vec2> m_lastOrigin;
    bool m_emitting = true, m_removeWhenFinished = false, m_carriesParticles = false;
};

}  // namespace engine
