/*
 * Simulates and draws particles from a description of named values. init turns the description
 * into a constant Emitter, which holds ranges, and spawn picks a particle's own numbers from them
 * once, at birth. update moves the living particles, drops those whose time is up and then emits
 * new ones, so the frame that makes a particle doesn't also move it. draw changes no particle; it
 * only works out colour, size and place from the age.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

constexpr float kMaxParticles = 4000;
constexpr float kShortestLife = 0.01f;
/// As an end size or radius.
constexpr float kSameAsStart = -1;
constexpr float kOrbitingEmitter = 1, kGroupedParticles = 2, kBlendFactorOne = 1;

struct Varied {
    float base = 0, variance = 0;

    // A base of 10 with a variance of 3 gives a value from 7 to 13. Without variance no random
    // number is drawn.
    float pick() const { return variance == 0 ? base : base + variance * randomFloat(-1, 1); }
};

/// A value at a particle's birth and at its death.
struct Course {
    float from = 0, to = 0;

    // Age runs from 0 at birth to 1 at death.
    float at(float age) const { return mix(from, to, age); }
};

struct VariedCourse {
    Varied from, to;

    Course pick() const { return {from.pick(), to.pick()}; }
    // For sizes and radii, which never go below zero. The marker is looked for in the end's base
    // before its variance counts, and it repeats the picked start: if 20 with a variance of 5
    // comes out as 23, the course is 23 to 23.
    Course pickLength() const {
        const float start = std::max(0.0f, from.pick());
        return {start, to.base == kSameAsStart ? start : std::max(0.0f, to.pick())};
    }
};

Vec2 direction(float degrees) { return {std::cos(radians(degrees)), std::sin(radians(degrees))}; }

}  // namespace

struct ParticleSystem::Particle {
    /// Where in the world the emitter stood at its birth.
    Vec2 birthplace;
    float life = 0, seconds = 0;
    Vec2 position, velocity;
    float radialAcceleration = 0, tangentialAcceleration = 0;
    float orbitAngle = 0, orbitSpeed = 0;
    Course orbitRadius, size, spin;
    std::array<Course, 4> channels;

    // The division relies on spawn, which holds life to at least kShortestLife.
    float age() const { return seconds / life; }
    Color color() const {
        const auto byte = [&](size_t i) {
            // Variance can carry a channel outside 0 to 1, so it is clamped before it is scaled;
            // 0.5 becomes 127.
            return static_cast<int>(255 * std::clamp(channels[i].at(age()), 0.0f, 1.0f));
        };
        return {byte(0), byte(1), byte(2), byte(3)};
    }
};

/// Particles either fly under gravity or orbit the emitter.
struct ParticleSystem::Emitter {
    explicit Emitter(const ParticleDescription& source) {
        const auto varied = [&](const std::string& key) {
            return Varied{source.number(key), source.number(key + "Variance")};
        };
        const auto acceleration = [&](const std::string& kind) {
            // The variance keys use a shortened word: "radialAcceleration" goes with
            // "radialAccelVariance".
            return Varied{source.number(kind + "Acceleration"), source.number(kind + "AccelVariance")};
        };
        const auto channel = [&](const std::string& name) {
            return VariedCourse{{source.number("startColor" + name, 1), source.number("startColorVariance" + name)},
                                {source.number("finishColor" + name, 1), source.number("finishColorVariance" + name)}};
        };
        // Clamped while still a float, because converting a negative float to size_t is undefined.
        capacity = static_cast<size_t>(std::clamp(source.number("maxParticles"), 0.0f, kMaxParticles));
        life = varied("particleLifespan");
        // Without a rate of its own, the emitter fills its capacity in one average life: 200
        // particles that live 2 seconds make 100 a second. Needs capacity and life, so both are
        // set above.
        rate = source.number("emissionRate", capacity / std::max(life.base, kShortestLife));
        orbits = source.number("emitterType") == kOrbitingEmitter;
        facesItsWay = source.number("rotationIsDir") != 0;
        gravity = {source.number("gravityx"), source.number("gravityy")};
        // The base is 0 because positions are relative to the emitter; only the scatter is read.
        x = {0, source.number("sourcePositionVariancex")};
        y = {0, source.number("sourcePositionVariancey")};
        angle = varied("angle");
        speed = varied("speed");
        radialAcceleration = acceleration("radial");
        tangentialAcceleration = acceleration("tangential");
        orbitSpeed = varied("rotatePerSecond");
        // An orbit runs from the maximum radius at birth to the minimum at death.
        orbitRadius = {varied("maxRadius"), varied("minRadius")};
        size = {varied("startParticleSize"), varied("finishParticleSize")};
        spin = {varied("rotationStart"), varied("rotationEnd")};
        channels = {channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    }

    // An orbiting particle leaves here without its position; the first advance works it out.
    Particle spawn(Vec2 birthplace) const {
        Particle particle{.birthplace = birthplace, .life = std::max(life.pick(), kShortestLife)};
        const float heading = angle.pick();
        if (orbits) {
            particle.orbitAngle = heading;
            particle.orbitSpeed = orbitSpeed.pick();
            particle.orbitRadius = orbitRadius.pickLength();
        } else {
            particle.position = {x.pick(), y.pick()};
            particle.velocity = direction(heading) * speed.pick();
            particle.radialAcceleration = radialAcceleration.pick();
            particle.tangentialAcceleration = tangentialAcceleration.pick();
        }
        particle.size = size.pickLength();
        // draw negates the spin again, so a heading of 90 is stored as -90 and turns the picture
        // by +90.
        particle.spin = facesItsWay ? Course{-heading, -heading} : spin.pick();
        std::ranges::transform(channels, particle.channels.begin(), &VariedCourse::pick);
        return particle;
    }

    void advance(Particle& particle, float dt) const {
        particle.seconds += dt;
        if (orbits) {
            // Worked out from the whole time lived, not added up step by step, so rounding errors
            // don't pile up in the orbit.
            const float turned = particle.orbitAngle + particle.orbitSpeed * particle.seconds;
            // The minus puts angle 0 on the negative x side of the emitter.
            particle.position = direction(turned) * -particle.orbitRadius.at(particle.age());
            return;
        }
        const Vec2 outward = particle.position.normalized();
        // Outward after a quarter turn: (1, 0) becomes (0, 1).
        const Vec2 sideways{-outward.y, outward.x};
        // Velocity changes first, so the move below already uses this step's acceleration.
        particle.velocity +=
            (gravity + outward * particle.radialAcceleration + sideways * particle.tangentialAcceleration) * dt;
        particle.position += particle.velocity * dt;
    }

    size_t capacity = 0;
    float rate = 0;
    bool orbits = false, facesItsWay = false;
    Vec2 gravity;
    Varied life, x, y, angle, speed, radialAcceleration, tangentialAcceleration, orbitSpeed;
    VariedCourse orbitRadius, size, spin;
    std::array<VariedCourse, 4> channels;
};

ParticleSystem::ParticleSystem() = default;

// Defined here because the unique_ptr and the vector need the complete Emitter and Particle to
// destroy them, and the header only declares those.
ParticleSystem::~ParticleSystem() = default;

bool ParticleSystem::init(const std::string& file) { return init(ParticleDescription::read(file), folderOf(file)); }

bool ParticleSystem::init(const ParticleDescription& description, const std::string& textureFolder) {
    // Fails before anything is changed.
    if (description.empty()) return false;
    m_emitter = std::make_unique<Emitter>(description);
    m_duration = description.number("duration", kEndless);
    m_carriesParticles = description.number("positionType") == kGroupedParticles;
    m_blend = description.number("blendFuncDestination") == kBlendFactorOne ? Blend::Additive : Blend::Normal;
    if (const std::string picture = description.text("textureFileName"); !picture.empty())
        setPicture(textureFolder + picture);
    // Comes after m_emitter is set, since update uses it without a test.
    scheduleUpdate();
    return true;
}

// Living particles vanish at once. Forgetting the last origin keeps the next emission from being
// spread from the place where the emitter stood before.
void ParticleSystem::restart() {
    m_particles.clear();
    m_elapsed = m_due = 0;
    m_lastOrigin.reset();
    m_emitting = true;
}

int ParticleSystem::getParticleCount() const { return static_cast<int>(m_particles.size()); }

void ParticleSystem::update(float dt) {
    for (Particle& particle : m_particles) m_emitter->advance(particle, dt);
    // Runs before emit, so that the dead free their slots for this frame's newborns.
    std::erase_if(m_particles, [](const Particle& particle) { return particle.seconds >= particle.life; });
    if (m_emitting) emit(dt);
    if (m_removeWhenFinished && !m_emitting && m_particles.empty()) removeFromParent();
}

void ParticleSystem::emit(float dt) {
    // The last frame counts only in part: with a duration of 1, 0.95 elapsed and a step of 0.1,
    // particles are due for 0.05 seconds. A negative duration never ends.
    const bool ends = m_duration >= 0 && m_elapsed + dt >= m_duration;
    // The maximum matters when setDuration has put the end before the time already elapsed, which
    // makes the remainder negative.
    m_due += std::max(0.0f, m_emitter->rate * (ends ? m_duration - m_elapsed : dt));
    m_elapsed += dt;
    m_emitting = !ends;

    // Only free slots are filled. As count never exceeds them, the vector stays within capacity
    // and the unsigned subtraction can't wrap.
    const auto count = static_cast<int>(std::min<float>(m_due, m_emitter->capacity - m_particles.size()));
    // Keeps just the fraction: 1.6 due makes one particle and leaves 0.6. Whole particles that
    // found no slot are dropped, so no burst follows when room appears.
    m_due -= std::floor(m_due);
    // Spread along the way that the emitter came, so that a fast trail has no gaps.
    const Vec2 origin = toWorld({});
    // The first emission after a start or restart has no earlier origin and uses the current one
    // for both ends.
    const Vec2 lastOrigin = std::exchange(m_lastOrigin, origin).value_or(origin);
    for (int i = 1; i <= count; ++i) {
        // Four newborns sit at 1/4, 2/4, 3/4 and the whole of the way; the old origin itself is
        // left out.
        m_particles.push_back(m_emitter->spawn(mix(lastOrigin, origin, static_cast<float>(i) / count)));
        // A step of zero puts an orbiting particle on its circle before it is first drawn, and
        // leaves a flying one where it is.
        m_emitter->advance(m_particles.back(), 0);
    }
}

NodeInfo ParticleSystem::describe() { return {.picture = m_texture ? m_texture->path() : ""}; }

void ParticleSystem::draw(Renderer& renderer, const DrawState& state) {
    // Without a picture the particles still live and count; they just aren't drawn.
    if (!m_texture) return;
    const Vec2 origin = toWorld({});
    const Color tint = faded(getColor().withAlpha(255), state.opacity);
    for (const Particle& particle : m_particles) {
        // The picture's horizontal edge, as long as the particle's size. Its quarter turn serves
        // as the vertical edge below, so one vector gives both rotation and scale.
        const Vec2 side = direction(-particle.spin.at(particle.age())) * particle.size.at(particle.age());
        Affine transform =
            state.world * Affine{side.x, side.y, -side.y, side.x, particle.position.x, particle.position.y};
        if (!m_carriesParticles) {
            // Takes back the emitter's movement since the birth: if it went from x 100 to 130, the
            // particle shifts by -30 and stays put. The shift is added after state.world because
            // both points are in world units.
            transform.tx += particle.birthplace.x - origin.x;
            transform.ty += particle.birthplace.y - origin.y;
        }
        renderer.drawQuad(*m_texture, makeQuad(transform, {-0.5f, -0.5f, 1, 1}, tinted(particle.color(), tint)),
                          {m_blend});
    }
}

}  // namespace engine
