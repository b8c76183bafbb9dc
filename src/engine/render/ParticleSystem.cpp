#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Time.h"
#include "engine/core/World.h"

namespace ravel {

namespace {

constexpr float kGravity = 9.81f;  // world units per second squared, down
constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

std::vector<Ref<ParticleSystem>>& EnabledSystems() {
    static std::vector<Ref<ParticleSystem>> systems;
    return systems;
}

// A different seed for every system made, from a counter through a mixer.
uint32_t FreshSeed() {
    static uint32_t counter = 0;
    uint32_t x = ++counter * 0x9E3779B9u;
    x ^= x >> 16;
    x *= 0x85EBCA6Bu;
    x ^= x >> 13;
    return x ? x : 1;
}

}  // namespace

ParticleSystem::Generator::Generator() : state(FreshSeed()) {}

float ParticleSystem::Generator::Next01() {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return static_cast<float>(state >> 8) * (1.0f / 16777215.0f);
}

void ParticleSystem::SetRandomSeed(uint32_t seed) { rng_.state = seed ? seed : 1; }

void ParticleSystem::Play() {
    playing_ = true;
    cycleTime_ = 0;
    pending_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int n) {
    if (n <= 0) return;
    const Mat4 world = transform().localToWorldMatrix();
    for (int i = 0; i < n && particleCount() < maxParticles; ++i) Spawn(world);
}

void ParticleSystem::Spawn(const Mat4& world) {
    Vec3 localPos, localDir;
    switch (shape) {
        case Shape::Point:
        case Shape::Sphere: {
            // A uniform direction: z uniform in -1..1, azimuth uniform.
            const float z = 2.0f * rng_.Next01() - 1.0f;
            const float phi = kTau * rng_.Next01();
            const float s = std::sqrt(std::max(0.0f, 1.0f - z * z));
            localDir = {s * std::cos(phi), s * std::sin(phi), z};
            if (shape == Shape::Sphere) localPos = localDir * (shapeRadius * std::cbrt(rng_.Next01()));
            break;
        }
        case Shape::Cone: {
            // Further out on the disc leans further out, up to coneAngle at the rim.
            const float phi = kTau * rng_.Next01();
            const float r = std::sqrt(rng_.Next01());
            const float theta = coneAngle * (std::numbers::pi_v<float> / 180.0f) * r;
            localPos = {shapeRadius * r * std::cos(phi), shapeRadius * r * std::sin(phi), 0};
            localDir = {std::sin(theta) * std::cos(phi), std::sin(theta) * std::sin(phi), std::cos(theta)};
            break;
        }
    }
    Particle p;
    p.position = world.MultiplyPoint3x4(localPos);
    p.velocity = world.MultiplyVector(localDir).Normalized() * Draw(startSpeed);
    p.startSize = p.size = Draw(startSize);
    p.lifetime = std::max(Draw(startLifetime), 1e-4f);
    p.color = startColor;
    particles_.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    if (dt < 0) dt = 0;
    // Age and move the live particles; the dead leave.
    const float fall = kGravity * gravityModifier * dt;
    size_t kept = 0;
    for (Particle& p : particles_) {
        p.age += dt;
        if (p.age >= p.lifetime) continue;
        p.velocity.y -= fall;
        p.position += p.velocity * dt;
        const float t = p.age / p.lifetime;
        p.color = Color::Lerp(startColor, endColor, t);
        p.size = p.startSize * (1.0f + (endSizeScale - 1.0f) * t);
        particles_[kept++] = p;
    }
    particles_.resize(kept);

    if (!playing_) return;
    double emitting = dt;
    cycleTime_ += dt;
    if (cycleTime_ >= duration) {
        if (loop) {
            cycleTime_ = duration > 0 ? std::fmod(cycleTime_, static_cast<double>(duration)) : 0;
        } else {
            // Only the part of the step before the end of the cycle emits.
            emitting = std::max(0.0, dt - (cycleTime_ - duration));
            cycleTime_ = duration;
            playing_ = false;
        }
    }
    pending_ += static_cast<double>(std::max(rateOverTime, 0.0f)) * emitting;
    // The margin keeps a sum of float steps that should be whole from falling just short.
    const double whole = std::floor(pending_ + 1e-6);
    pending_ -= whole;
    Emit(static_cast<int>(whole));
}

void ParticleSystem::Update() { Simulate(Time::deltaTime); }

void ParticleSystem::OnEnable() {
    EnabledSystems().push_back(this);
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    auto& all = EnabledSystems();
    all.erase(std::remove_if(all.begin(), all.end(), [this](const Ref<ParticleSystem>& s) { return !s || s == this; }),
              all.end());
    // An effect switched off shows nothing; enabling it again starts it afresh.
    Stop();
    Clear();
}

std::vector<ParticleSystem*> ParticleSystem::Enabled(const World& world) {
    auto& all = EnabledSystems();
    all.erase(std::remove_if(all.begin(), all.end(), [](const Ref<ParticleSystem>& s) { return !s; }), all.end());
    std::vector<ParticleSystem*> out;
    for (const Ref<ParticleSystem>& r : all) {
        ParticleSystem* s = r.get();
        if (&s->object().world() == &world && s->isActiveAndEnabled()) out.push_back(s);
    }
    return out;
}

}  // namespace ravel
