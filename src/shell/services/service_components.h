#pragma once
// Registers NetUtility, AdService, Tracking and GamesServiceManager for templates and scenes.
namespace Ombrel {

void RegisterServiceComponents();

}  // namespace Ombrel
