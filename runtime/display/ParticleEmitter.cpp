/*
 * Sends short-lived objects outward from one point, one step() at a time. A step first adds
 * newborns to both the particle list and the layer, then ages, speeds up, moves and scales every
 * particle, and last drops the dead. Newborns go through the same loop, so a particle already has
 * age 1 at the end of the step that made it.
 */
#include "runtime/display/ParticleEmitter.hpp"

#include "runtime/core/Random.hpp"

namespace tv {

ParticleEmitter::ParticleEmitter(Sprite& layer, Factory factory, const ParticleOptions& options)
    : layer_(layer), factory_(std::move(factory)), options_(options) {}

void ParticleEmitter::step() {
    for (int i = 0; active && i < options_.perStep; ++i) {
        emit();
    }
    for (Particle& particle : particles_) {
        DisplayObject& object = *particle.object;
        ++particle.age;
        particle.speed += options_.acceleration;
        object.moveTo(object.position() + particle.direction * particle.speed);
        object.setScale(scaleOf(particle));
        if (particle.age >= particle.life) {
            object.removeFromParent();
        }
    }
    // Erased only after the loop, which would not survive a change to the list it walks.
    std::erase_if(particles_, [](const Particle& each) { return each.age >= each.life; });
}

void ParticleEmitter::clear() {
    particles_.clear();
    layer_->removeAllChildren();
}

void ParticleEmitter::emit() {
    const Ref<DisplayObject> object = factory_();
    object->moveTo(point);
    object->rotation = options_.rotation;
    layer_->addChildAt(*object, randomInt(0, layer_->numChildren()));
    const double angle = toRadians(360 * randomUnit());
    const int life = randomInt(options_.shortestLife, options_.longestLife);
    particles_.push_back({object, {std::cos(angle), std::sin(angle)}, options_.speed, life});
}

double ParticleEmitter::scaleOf(const Particle& particle) const {
    // With growSteps 4, age 1 gives 0.25. With life 24 and shrinkSteps 6, age 21 leaves 3 steps
    // and gives 0.5.
    if (particle.age < options_.growSteps) {
        return static_cast<double>(particle.age) / options_.growSteps;
    }
    const int left = particle.life - particle.age;
    return left < options_.shrinkSteps ? static_cast<double>(left) / options_.shrinkSteps : 1;
}

} // namespace tv
