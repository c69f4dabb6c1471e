/*
 * Simulates particles from one ParticleDescription, which the setters edit in place. An update
 * ages and moves the live particles, emits new ones while the system is active, and may end by
 * removing the node from its parent. A particle gets its rates of change once, at birth, and
 * records the space it is stored in, so later edits to those values leave it alone; texture and
 * blend mode are read at drawing time and affect live particles too. Drawing maps each storage
 * space to the target and sends one quad per particle.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/JsonWriter.h"
#include "engine/formats/Plist.h"
#include "engine/particles/SoftDot.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Director.h"

namespace eng {

namespace {

constexpr float kPi = 3.14159265358979f;
// The same cap as in fromPlist, needed again because setMaxParticles also takes counts that never
// came from a file.
constexpr int kParticleCap = 10000;

// -1 .. 1 from the process-wide generator, so a seeded run repeats.
float randomSigned() { return static_cast<float>(std::rand()) / static_cast<float>(RAND_MAX) * 2.0f - 1.0f; }

// No number is drawn when the variance is 0, so giving one field a variance shifts all later draws
// of a seeded run. vary(10, 3) lies within 7 to 13.
float vary(float value, float variance) { return variance == 0 ? value : value + variance * randomSigned(); }

Color4F varyColor(const Color4F& c, const Color4F& v) {
    auto channel = [](float value, float variance) { return std::clamp(vary(value, variance), 0.0f, 1.0f); };
    // Fixed order: r, g, b, a (the draws of rand() must not depend on evaluation order).
    float r = channel(c.r, v.r);
    float g = channel(c.g, v.g);
    float b = channel(c.b, v.b);
    float a = channel(c.a, v.a);
    return {r, g, b, a};
}

// The linear part of `t` applied to a direction.
Vec2 applyLinear(const AffineTransform& t, Vec2 v) { return {t.a * v.x + t.c * v.y, t.b * v.x + t.d * v.y}; }

// A node scaled to zero on either axis has determinant 0, and its transform cannot be inverted.
bool invertible(const AffineTransform& t) { return t.a * t.d - t.b * t.c != 0; }

// Multiplies a particle's channel by the node's: 0.5 with scale 200 gives 100. The clamp catches
// rounding drift from the repeated colour steps, which could otherwise wrap around in the cast.
uint8_t toByte(float unit, unsigned scale) {
    return static_cast<uint8_t>(std::lround(std::clamp(unit, 0.0f, 1.0f) * static_cast<float>(scale)));
}

}  // namespace

RefPtr<ParticleSystem> ParticleSystem::create(const std::string& plistFile) {
    PlistValue dict = Plist::loadFile(plistFile);
    // The reader has already logged why a file gave nothing.
    ParticleDescription d =
        dict.isNull() ? ParticleDescription::empty() : ParticleDescription::fromPlist(dict, plistFile);
    return createWithDescription(d, plistFile);
}

RefPtr<ParticleSystem> ParticleSystem::createWithDescription(const PlistValue& dict, const std::string& name) {
    return createWithDescription(ParticleDescription::fromPlist(dict, name), name);
}

RefPtr<ParticleSystem> ParticleSystem::createWithDescription(const ParticleDescription& description,
                                                             const std::string& name) {
    auto s = makeRef<ParticleSystem>();
    s->init();
    s->file_ = name;
    s->setDescription(description);
    return s;
}

// draw() uses texture_ without a null test, so even a system with no description yet needs the
// dot.
ParticleSystem::ParticleSystem() { setTexture(""); }

// Only the two fields with side effects go through their setters. The rest is stored as given;
// update() and emitOne() cope with a negative rate or life.
void ParticleSystem::setDescription(const ParticleDescription& d) {
    desc_ = d;
    setMaxParticles(d.maxParticles);
    setTexture(d.texture);
}

void ParticleSystem::resetSystem() {
    active_ = true;
    elapsed_ = 0;
    emitCounter_ = 0;
    particles_.clear();
}

// Emission does not resume from here: only resetSystem() sets active_ again, and it clears the
// live particles.
void ParticleSystem::stopSystem() {
    active_ = false;
    emitCounter_ = 0;
}

void ParticleSystem::setEmissionRate(float perSecond) { desc_.emissionRate = std::max(0.0f, perSecond); }

void ParticleSystem::setMaxParticles(int count) {
    desc_.maxParticles = std::clamp(count, 0, kParticleCap);
    // Drops from the back, where the youngest particles are.
    if (particles_.size() > static_cast<size_t>(desc_.maxParticles)) particles_.resize(desc_.maxParticles);
}

void ParticleSystem::setLife(float seconds, float variance) {
    desc_.life = std::max(0.0f, seconds);
    desc_.lifeVariance = variance;
}

void ParticleSystem::setSpeed(float speed, float variance) {
    desc_.speed = speed;
    desc_.speedVariance = variance;
}

void ParticleSystem::setAngle(float degrees, float variance) {
    desc_.angle = degrees;
    desc_.angleVariance = variance;
}

void ParticleSystem::setStartSize(float size, float variance) {
    desc_.startSize = std::max(0.0f, size);
    desc_.startSizeVariance = variance;
}

void ParticleSystem::setEndSize(float size, float variance) {
    desc_.endSize = size;
    desc_.endSizeVariance = variance;
}

void ParticleSystem::setStartColor(Color4F c, Color4F variance) {
    desc_.startColor = c;
    desc_.startColorVariance = variance;
}

void ParticleSystem::setEndColor(Color4F c, Color4F variance) {
    desc_.endColor = c;
    desc_.endColorVariance = variance;
}

void ParticleSystem::setStartRotation(float degrees, float variance) {
    desc_.startRotation = degrees;
    desc_.startRotationVariance = variance;
}

void ParticleSystem::setEndRotation(float degrees, float variance) {
    desc_.endRotation = degrees;
    desc_.endRotationVariance = variance;
}

void ParticleSystem::setTexture(const std::string& file) {
    desc_.texture = file;
    // The cache logs a missing picture once; the dot keeps the effect visible.
    Texture* t = file.empty() ? nullptr : Director::getInstance()->getTextureCache()->addImage(file);
    texture_ = t ? t : particleSoftDot();
}

void ParticleSystem::onEnter() {
    Node::onEnter();
    // Leaving the stage with cleanup drops the update; coming back brings it again.
    scheduleUpdate();
}

// The result is applied once, at birth. A Free particle therefore keeps the world position it was
// born at, while a Grouped one stays in node space and moves whenever the node does.
AffineTransform ParticleSystem::storeFromNode(ParticlePositionType type) const {
    switch (type) {
        case ParticlePositionType::Free: return getNodeToWorldTransform();
        case ParticlePositionType::Relative: return getNodeToParentTransform();
        case ParticlePositionType::Grouped: break;
    }
    return AffineTransform::identity();
}

// Completes storeFromNode(): for each type, that transform followed by this one equals the node's
// own transform to the world. Without a parent, the parent's space is taken to be the world.
AffineTransform ParticleSystem::storeToWorld(ParticlePositionType type) const {
    switch (type) {
        case ParticlePositionType::Free: return AffineTransform::identity();
        case ParticlePositionType::Relative:
            return getParent() ? getParent()->getNodeToWorldTransform() : AffineTransform::identity();
        case ParticlePositionType::Grouped: break;
    }
    return getNodeToWorldTransform();
}

void ParticleSystem::emitOne() {
    const ParticleDescription& d = desc_;
    // Every draw of rand() happens in this fixed order, whatever the values.
    Vec2 born(vary(0, d.sourcePositionVariance.x), vary(0, d.sourcePositionVariance.y));
    float angle = vary(d.angle, d.angleVariance) * kPi / 180;
    float speed = vary(d.speed, d.speedVariance);
    float life = vary(d.life, d.lifeVariance);
    float startSize = std::max(0.0f, vary(d.startSize, d.startSizeVariance));
    // A negative end size ignores its variance and draws no random number.
    float endSize = d.endSize < 0 ? startSize : std::max(0.0f, vary(d.endSize, d.endSizeVariance));
    Color4F startColor = varyColor(d.startColor, d.startColorVariance);
    Color4F endColor = varyColor(d.endColor, d.endColorVariance);
    float startRotation = vary(d.startRotation, d.startRotationVariance);
    float endRotation = vary(d.endRotation, d.endRotationVariance);
    // Comes after all the draws, so a particle born dead uses up as many random numbers as a live
    // one. It also keeps the divisions by life below away from zero.
    if (life <= 0) return;

    // Born in the system's space, then kept in the space of the position type.
    AffineTransform m = storeFromNode(d.positionType);
    // Size is a single number, so an uneven scale is averaged by area: 2 by 8 gives sqrt(16) = 4.
    // fabs covers mirrored nodes, whose determinant is negative.
    float scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    // (a, b) is where the x axis ends up. A quarter turn counterclockwise has a = 0 and b = 1,
    // which gives -90.
    float turn = -std::atan2(m.b, m.a) * 180 / kPi;  // clockwise degrees, like node rotation

    Particle p;
    p.space = d.positionType;
    p.pos = m.apply(born);
    // Velocity and gravity take only the linear part; with the translation, the node's position
    // would be added to its particles' speed.
    p.velocity = applyLinear(m, Vec2(std::cos(angle), std::sin(angle)) * speed);
    p.gravity = applyLinear(m, d.gravity);
    p.timeLeft = life;
    p.color = startColor;
    p.colorDelta = {(endColor.r - startColor.r) / life, (endColor.g - startColor.g) / life,
                    (endColor.b - startColor.b) / life, (endColor.a - startColor.a) / life};
    p.size = startSize * scale;
    // Change per second: from 16 to 4 at scale 2 over 3 seconds is -8, taking the size from 32 to
    // 8.
    p.sizeDelta = (endSize - startSize) * scale / life;
    p.rotation = startRotation + turn;
    p.rotationDelta = (endRotation - startRotation) / life;
    particles_.push_back(p);
}

void ParticleSystem::advanceParticles(float dt) {
    for (Particle& p : particles_) {
        p.timeLeft -= dt;
        // Velocity is stepped before position, so gravity already counts in this step: from rest,
        // gravity -100 and dt 0.1 give velocity -10 and a move of -1.
        p.velocity += p.gravity * dt;
        p.pos += p.velocity * dt;
        p.color = {p.color.r + p.colorDelta.r * dt, p.color.g + p.colorDelta.g * dt, p.color.b + p.colorDelta.b * dt,
                   p.color.a + p.colorDelta.a * dt};
        p.size = std::max(0.0f, p.size + p.sizeDelta * dt);
        p.rotation += p.rotationDelta * dt;
    }
    // remove_if keeps the survivors in order, so the list stays sorted by birth. Drawing order
    // stays steady and setMaxParticles() can cut the newest.
    particles_.erase(
        std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.timeLeft <= 0; }),
        particles_.end());
}

void ParticleSystem::update(float dt) {
    // Runs before emission, so slots freed in this frame can be filled again and newborn particles
    // are first drawn at their birthplace.
    advanceParticles(dt);
    if (active_) {
        const size_t cap = static_cast<size_t>(desc_.maxParticles);
        if (desc_.emissionRate > 0 && particles_.size() < cap) {
            const float interval = 1.0f / desc_.emissionRate;
            // Holds the time not yet turned into particles. At rate 10 the interval is 0.1, so a
            // dt of 0.25 emits two and carries 0.05 over.
            emitCounter_ += dt;
            // At most one try per slot a frame: a huge rate whose particles are born dead (life 0), or
            // an interval too small to count down, would otherwise keep this loop going for ever.
            size_t tries = cap;
            while (tries > 0 && particles_.size() < cap && emitCounter_ >= interval) {
                emitOne();
                emitCounter_ -= interval;
                --tries;
            }
            // A full system does not save up a burst for when slots free, nor one that ran out of tries.
            if (particles_.size() >= cap || tries == 0) emitCounter_ = std::min(emitCounter_, interval);
        }
        elapsed_ += dt;
        // Tested after emitting, so a duration of 0 still allows births in the first update.
        if (desc_.duration >= 0 && elapsed_ >= desc_.duration) stopSystem();
    }
    // Called on inactive frames too, since the last particle may die long after emission stopped.
    // It must stay the last statement.
    finishIfDone();
}

void ParticleSystem::finishIfDone() {
    if (active_ || !particles_.empty() || !autoRemove_ || !getParent()) return;
    // Removal may drop the last reference; nothing touches this object afterwards.
    removeFromParent();
}

std::vector<Vec2> ParticleSystem::getParticleWorldPositions() const {
    std::vector<Vec2> out;
    out.reserve(particles_.size());
    // Uses the space recorded at birth, because the position type may have been changed since.
    for (const Particle& p : particles_) out.push_back(storeToWorld(p.space).apply(p.pos));
    return out;
}

void ParticleSystem::draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity, const Color3B& color) {
    if (particles_.empty() || opacity == 0) return;
    // From each storage space to the space this pass draws in (the world, or an off-screen target).
    AffineTransform toTarget[3];
    for (ParticlePositionType type :
         {ParticlePositionType::Free, ParticlePositionType::Relative, ParticlePositionType::Grouped}) {
        AffineTransform from = storeFromNode(type);
        // Read right to left: from storage back to the node, then on to the target. A node scaled
        // to zero has no way back, so the transform found from the tree stands in, and Free
        // particles keep their places.
        toTarget[static_cast<int>(type)] = invertible(from) ? toWorld * from.inverse() : storeToWorld(type);
    }
    const Rect source(Vec2(), texture_->getContentSize());
    const BlendMode blend = desc_.additive ? BlendMode::Additive : BlendMode::Normal;
    for (const Particle& p : particles_) {
        // The enum value is the index, so a new position type needs a larger array and an entry in
        // the loop above.
        const AffineTransform& t = toTarget[static_cast<int>(p.space)];
        float half = p.size / 2;
        float rad = p.rotation * kPi / 180;
        // Half the size is folded in here so that corner() can take plain signs. At size 2 and
        // rotation 90, c is 0 and s is 1, and corner (1, 1) moves to (1, -1), a clockwise turn.
        float c = std::cos(rad) * half, s = std::sin(rad) * half;
        // Clockwise turn of the corner offsets (±half, ±half).
        auto corner = [&](float x, float y) { return t.apply(p.pos + Vec2(x * c + y * s, -x * s + y * c)); };
        // The order is row by row, not round the edge.
        const Vec2 corners[4] = {corner(-1, -1), corner(1, -1), corner(-1, 1), corner(1, 1)};
        Color4B tint(toByte(p.color.r, color.r), toByte(p.color.g, color.g), toByte(p.color.b, color.b),
                     toByte(p.color.a, opacity));
        renderer.drawQuadCorners(texture_.get(), corners, source, tint, blend);
    }
}

void ParticleSystem::describe(JsonWriter& out) const {
    // For a system built from a dictionary or description this is the name given at creation,
    // which need not be a file.
    out.field("plist", file_);
    out.field("particles", static_cast<int>(particles_.size()));
    out.field("active", active_);
}

}  // namespace eng
