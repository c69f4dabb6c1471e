#pragma once
// A node that emits, moves and draws particles described by a .plist file.
//
// It updates only while on the stage. When its duration has run out and its last
// particle has died it removes itself from its parent (unless told not to).
// Randomness comes from the process-wide rand(), so srand(n) replays a run.
// A missing or malformed description logs one line and gives a system that
// emits nothing and removes itself at its first update: never null.

#include <string>
#include <vector>

#include "engine/particles/ParticleDescription.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace eng {

class PlistValue;
class Texture;

class ParticleSystem : public Node {
public:
    static RefPtr<ParticleSystem> create(const std::string& plistFile);
    // `name` stands for the source in log lines and the scene dump.
    static RefPtr<ParticleSystem> createWithDescription(const PlistValue& dict, const std::string& name);
    static RefPtr<ParticleSystem> createWithDescription(const ParticleDescription& description,
                                                        const std::string& name);
    ParticleSystem();
    const char* typeName() const override { return "ParticleSystem"; }

    // Kills every particle and starts emitting from the beginning of the duration.
    void resetSystem();
    // Stops emitting; live particles play out.
    void stopSystem();
    bool isActive() const { return active_; }
    size_t getParticleCount() const { return particles_.size(); }
    const std::string& getPlistFile() const { return file_; }

    // --- what it emits (changes apply to particles born afterwards) ---
    const ParticleDescription& getDescription() const { return desc_; }
    void setDescription(const ParticleDescription& d);
    void setEmissionRate(float perSecond);
    void setMaxParticles(int count);  // live particles beyond a lowered cap are dropped
    void setLife(float seconds, float variance = 0);
    void setSpeed(float speed, float variance = 0);
    void setAngle(float degrees, float variance = 0);
    void setGravity(Vec2 g) { desc_.gravity = g; }
    void setSourcePositionVariance(Vec2 v) { desc_.sourcePositionVariance = v; }
    void setStartSize(float size, float variance = 0);
    void setEndSize(float size, float variance = 0);
    void setStartColor(Color4F c, Color4F variance = {0, 0, 0, 0});
    void setEndColor(Color4F c, Color4F variance = {0, 0, 0, 0});
    void setStartRotation(float degrees, float variance = 0);
    void setEndRotation(float degrees, float variance = 0);
    // A picture name resolved like sprites'; empty or missing draws the soft dot.
    void setTexture(const std::string& file);
    Texture* getTexture() const { return texture_.get(); }
    void setBlendAdditive(bool additive) { desc_.additive = additive; }
    bool isBlendAdditive() const { return desc_.additive; }
    // Seconds of emission; negative emits for ever.
    void setDuration(float seconds) { desc_.duration = seconds; }
    float getDuration() const { return desc_.duration; }
    // Applies to particles born afterwards.
    void setPositionType(ParticlePositionType type) { desc_.positionType = type; }
    ParticlePositionType getPositionType() const { return desc_.positionType; }
    void setAutoRemoveOnFinish(bool on) { autoRemove_ = on; }
    bool isAutoRemoveOnFinish() const { return autoRemove_; }

    // Where the live particles are now, in world space (for checks and tools).
    std::vector<Vec2> getParticleWorldPositions() const;

    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const AffineTransform& toWorld, uint8_t opacity, const Color3B& color) override;
    void describe(JsonWriter& out) const override;

private:
    struct Particle {
        Vec2 pos;  // in the space of its position type, see storeFromNode()
        Vec2 velocity;
        Vec2 gravity;
        Color4F color, colorDelta;
        float size, sizeDelta;
        float rotation, rotationDelta;
        float timeLeft;
        ParticlePositionType space;
    };
    // Maps this node's space into the space particles of `type` are kept in.
    AffineTransform storeFromNode(ParticlePositionType type) const;
    // Maps that space into the world, found from the tree rather than a drawing pass.
    AffineTransform storeToWorld(ParticlePositionType type) const;
    void emitOne();
    void advanceParticles(float dt);
    void finishIfDone();

    ParticleDescription desc_;
    std::string file_;
    RefPtr<Texture> texture_;
    std::vector<Particle> particles_;
    float emitCounter_ = 0;
    float elapsed_ = 0;
    bool active_ = true;
    bool autoRemove_ = true;
};

}  // namespace eng
