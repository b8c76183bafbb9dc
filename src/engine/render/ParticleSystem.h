#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"

namespace ravel {

class World;

// Sparks, blood, smoke, dust: small round sprites simulated in world space
// (particles already out stay put when the emitter moves), drawn as
// camera-facing billboards.
//
// Emission: bursts by Emit(n), and rateOverTime particles per game second while
// playing. The rate adds to a running count each Update and whole particles
// leave when it passes an integer, so 20 per second gives 20 in one second of
// 1/60 s frames (the first at the third frame). A system plays for duration
// seconds, again and again when it loops; Stop ends emission and lets the live
// particles die.
//
// Random draws come from the system's own small generator, never from the
// game's random source, so effects never change what the game draws.
class ParticleSystem : public Component {
    RAVEL_COMPONENT(ParticleSystem)
public:
    enum class Shape {
        Point,   // from the object's position, in every direction
        Sphere,  // from inside a sphere of shapeRadius, outward
        Cone,    // from a disc of shapeRadius, along the object's +z, spreading by coneAngle
    };

    struct Range {
        float min = 1, max = 1;
    };

    struct Particle {
        Vec3 position;   // world
        Vec3 velocity;   // world units per second
        float size = 1;  // world units across, now
        Color color;     // now
        float startSize = 1;
        float age = 0;       // seconds since it left
        float lifetime = 1;  // seconds it lives
    };

    // ---- main
    float duration = 5;  // seconds of one cycle of emission
    bool loop = true;
    bool playOnAwake = true;    // plays whenever it becomes enabled
    int maxParticles = 1000;    // emission beyond it is dropped
    Range startLifetime{5, 5};  // seconds
    Range startSpeed{5, 5};     // world units per second
    Range startSize{1, 1};      // world units
    Color startColor = Color::White();
    Color endColor = Color::White();  // reached at the end of each particle's life
    float endSizeScale = 1;           // size at the end of life as a multiple of the start size
    // Times the world's gravity (9.81 down) on each particle.
    float gravityModifier = 0;

    // ---- emission
    float rateOverTime = 10;  // particles per second while playing
    Shape shape = Shape::Cone;
    float shapeRadius = 1;  // world units
    float coneAngle = 25;   // degrees from the axis

    // ---- control
    // Starts a cycle from its beginning (particles already out stay).
    void Play();
    // Stops emitting; the live particles live out their lives.
    void Stop();
    // Removes every live particle (emission state unchanged).
    void Clear();
    // Sends out n particles at once, playing or not.
    void Emit(int n);
    // Emitting: played and not stopped, nor at the end of a cycle that does not loop.
    bool isPlaying() const { return playing_; }
    // Emitting, or particles still alive.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    // Seconds into the current cycle.
    float time() const { return static_cast<float>(cycleTime_); }

    const std::vector<Particle>& particles() const { return particles_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    // Seeds the generator (each system gets a different seed of its own).
    void SetRandomSeed(uint32_t seed);

    // The enabled systems on active objects of the world.
    static std::vector<ParticleSystem*> Enabled(const World& world);

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // One step of dt seconds (Update uses Time::deltaTime).
    void Simulate(float dt);

private:
    // xorshift32, seeded afresh for every system and every copy of one.
    struct Generator {
        uint32_t state;
        Generator();
        Generator(const Generator&) : Generator() {}
        Generator& operator=(const Generator&) { return *this; }
        float Next01();
    };

    float Draw(const Range& r) { return r.min + (r.max - r.min) * rng_.Next01(); }
    void Spawn(const Mat4& world);

    std::vector<Particle> particles_;
    bool playing_ = false;
    double cycleTime_ = 0;
    double pending_ = 0;  // the part of a particle still to come from the rate
    Generator rng_;
};

}  // namespace ravel
