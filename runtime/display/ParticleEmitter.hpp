#pragma once

#include "runtime/display/Sprite.hpp"

#include <functional>

namespace tv {

// Times are in steps, distances in units of the layer.
struct ParticleOptions {
    int perStep = 1;
    // Each particle's life is drawn evenly from this range.
    int shortestLife = 24;
    int longestLife = 24;
    // Along a direction that is drawn evenly for each particle.
    double speed = 0;
    double acceleration = 0;
    double rotation = 0;
    // From nothing at birth, and to nothing at death. Where the two overlap, the growth holds.
    int growSteps = 0;
    int shrinkSteps = 0;
};

// Scatters display objects from a point, each at a random depth of a layer that it has to itself.
// Nothing moves between calls of step().
class ParticleEmitter {
public:
    using Factory = std::function<Ref<DisplayObject>()>;

    ParticleEmitter(Sprite& layer, Factory factory, const ParticleOptions& options);

    Point point;
    // While false no particle is born; the living go on.
    bool active = false;

    void step();
    void clear();

private:
    struct Particle {
        Ref<DisplayObject> object;
        Point direction;
        double speed;
        int life;
        int age = 0;
    };

    void emit();
    double scaleOf(const Particle& particle) const;

    Ref<Sprite> layer_;
    Factory factory_;
    ParticleOptions options_;
    std::vector<Particle> particles_;
};

} // namespace tv
