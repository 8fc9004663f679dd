#pragma once
// Registers the scene behaviours (Rotator, MouseScroll, IntervalParticleSystemPlayer,
// SceneSkeletonAnimMananger) for templates and scenes.
namespace Ombrel {

void RegisterSceneBehaviourComponents();

}  // namespace Ombrel
