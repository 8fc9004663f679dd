/*
 * Swaps the ground under one scene object and feeds the follow point's path to the mask that the
 * ground's top layers read. Awake finds both objects, and the other methods do nothing without
 * them. The last painted position links one update to the next until a reset forgets it.
 */
#include "battle/route/level_manager.h"

#include "base/assets/prefab_load_manage.h"
#include "battle/route/alpha_mix.h"
#include "battle/route/reveal_brush.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/templates/template_instantiator.h"
#include "framework/log/log.h"
#include "framework/resource/resource_asset_provider.h"

namespace Ombrel {

void LevelManager::Awake() {
  levelBg = gameObject().Find("level_bg");
  alphaMix = levelBg ? levelBg->GetComponent<AlphaMix>() : nullptr;
  lastPosition.reset();
}

bool LevelManager::ChangeBattleBg(const std::string& levelMapName) {
  if (!levelBg) return false;
  // The old ground goes before the new one is looked up, so after a failure level_bg is left
  // empty. The count must drop at once for this loop to end, hence the immediate destroy.
  while (levelBg->childCount() > 0)
    world().DestroyImmediate(levelBg->GetChild(levelBg->childCount() - 1));
  auto document = PrefabLoadManage::Prefab(levelMapName);
  if (!document) {
    fw::Log::Error("Battle background '{0}' is not loaded.", levelMapName);
    return false;
  }
  eng::TemplateInstantiator instantiator(world(), fw::DefaultAssetProvider());
  eng::InstantiateResult made = instantiator.InstantiateDocument(
      *document, PrefabLoadManage::PrefabPath(levelMapName), levelBg);
  if (!made) {
    fw::Log::Error("Battle background '{0}' does not build: {1}", levelMapName, made.ErrorText());
    return false;
  }
  for (const char* layer : {"top_bg", "top_desc"}) {
    eng::GameObject* child = made.root->Find(layer);
    auto* sprite = child ? child->GetComponent<eng::SpriteRenderer>() : nullptr;
    // A layer that is missing, or has no sprite or material, is skipped and the swap still
    // succeeds.
    if (sprite && sprite->material && alphaMix)
      sprite->InstanceMaterial()->SetTexture("_render_texture", alphaMix->renderTexture);
  }
  return true;
}

void LevelManager::UpdateBattleBgImg(eng::Vec2 position) {
  if (!alphaMix) return;
  for (eng::Vec2 p : RevealBrush::PathPoints(lastPosition ? &*lastPosition : nullptr, position))
    alphaMix->OnPointMove(p);
  lastPosition = position;
}

void LevelManager::ResetBattleBgImg() {
  if (alphaMix) alphaMix->DrawBlank();
  // Without this the next update would paint a line from the old position to the new start.
  lastPosition.reset();
}

}  // namespace Ombrel
