/*
 * Requests the start-up assets on entry, then works through a row of gates in OnUpdate: no
 * failure, everything ready, agreement accepted, progress bar full. Each gate returns early until
 * it is passed, so their order is the order of the start-up. Event handlers record the results of
 * the configuration and the dictionary, while stores and asset caches are polled. Only after the
 * last gate are the stores, groups and player set up and the next scene chosen.
 */
#include "shell/procedures/startup/procedure_preload.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "base/assets/asset_utility.h"
#include "base/assets/font_load_manage.h"
#include "base/assets/material_load_manage.h"
#include "base/assets/prefab_load_manage.h"
#include "base/assets/skeleton_load_manage.h"
#include "base/assets/sprite_load_manage.h"
#include "base/assets/text/localization_text.h"
#include "base/data_module/data_component.h"
#include "data/player/data_player.h"
#include "data/stores/data_base.h"
#include "data/stores/data_entity.h"
#include "data/stores/data_sound.h"
#include "data/stores/data_ui.h"
#include "data/stores/entity_data.h"
#include "data/stores/pool_param_data.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "framework/config/config_manager.h"
#include "framework/core/type_name.h"
#include "framework/entity/entity_manager.h"
#include "framework/event/event_pool.h"
#include "framework/event/framework_events.h"
#include "framework/localization/localization_manager.h"
#include "framework/log/log.h"
#include "framework/setting/setting_manager.h"
#include "framework/sound/sound_manager.h"
#include "framework/ui/ui_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/procedures/builtin/builtin_data_component.h"
#include "shell/procedures/forms/application_quit.h"
#include "shell/procedures/forms/startup_forms.h"
#include "shell/procedures/forms/ui_agreement_form.h"
#include "shell/procedures/forms/ui_update_resource_form.h"
#include "shell/procedures/startup/procedure_loading_scene.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel {

namespace {
using Self = ProcedurePreload;
// One table serves both subscribing and unsubscribing, which keeps the two in step.
struct Handler {
  int id;
  void (Self::*method)(void*, fw::GameEventArgs&);
};
const Handler kHandlers[] = {
    {fw::LoadConfigSuccessEventArgs::EventId, &Self::OnLoadConfigSuccess},
    {fw::LoadConfigFailureEventArgs::EventId, &Self::OnLoadConfigFailure},
    {fw::LoadDictionarySuccessEventArgs::EventId, &Self::OnLoadDictionarySuccess},
    {fw::LoadDictionaryFailureEventArgs::EventId, &Self::OnLoadDictionaryFailure},
};

// Where the start-up screens live: the launcher scene, which no scene change unloads.
eng::Scene* LauncherScene() { return GameEntry::BuiltinData->gameObject().scene(); }
eng::World& LauncherWorld() { return GameEntry::BuiltinData->world(); }
}  // namespace

// Clears what an earlier visit left behind before anything is requested; old flags or errors would
// otherwise count against the new loads.
void ProcedurePreload::OnEnter(fw::ProcedureOwner& owner) {
  fw::ProcedureBase::OnEnter(owner);
  duration = 0;
  stopped_ = false;
  loadErrors_.clear();
  m_LoadedFlag.clear();
  m_UIAgreementForm = nullptr;
  m_UpdateResourceForm = nullptr;
  // The loading screen is optional: without a template or the component the pointer stays null,
  // and the progress calls check for that.
  if (eng::GameObject* screen = CreateFromTemplate(
          GameEntry::BuiltinData->UpdateResourceFormTemplate(), LauncherWorld(), LauncherScene()))
    m_UpdateResourceForm = screen->GetComponent<UIUpdateResourceForm>();
  if (m_UpdateResourceForm) m_UpdateResourceForm->SetProgress(0);

  // Must come before PreloadResources, so that a load reporting early still finds its handler.
  for (const Handler& h : kHandlers)
    GameEntry::Event->Subscribe(h.id, fw::EventHandler(this, h.method));

  datas.clear();
  for (fw::data::Data* d : GameEntry::Data->GetAllData()) {
    // LoadFailure and Ready need the load errors and readiness of DataBase, so a store of another
    // type ends the entry with an exception instead of being skipped.
    auto* store = dynamic_cast<Data::DataBase*>(d);
    if (!store)
      throw std::runtime_error(fw::Log::Format("Data {0} is not derive form DataBase", d->Name()));
    datas.push_back(store);
  }
  PreloadResources();
}

// Only the configuration and the dictionary are tracked in m_LoadedFlag; Ready asks the stores and
// the caches themselves.
void ProcedurePreload::PreloadResources() {
  LoadConfig("DefaultConfig");
  LoadDictionary("Default");
  GameEntry::Data->PreLoadAllData();
  SpriteLoadManage::LoadDefaultAtlas();
  MaterialLoadManage::LoadDefaultMaterial();
  SkeletonLoadManage::LoadDefaultSKData();
  PrefabLoadManage::LoadDefaultPrefab();
  FontLoadManage::LoadDefaultFontAndMaterial();
  LocalizationText::SetLocalFontMap();
}

void ProcedurePreload::LoadConfig(const std::string& configName) {
  std::string assetName = AssetUtility::GetConfigAsset(configName, false);
  // The entry is made before the read starts, so Ready counts it as outstanding and a success
  // reported during ReadData is not overwritten with false. The key is the asset name, not
  // configName, because the success event carries the asset name.
  m_LoadedFlag[assetName] = false;
  GameEntry::Config->ReadData(assetName, this);
}

void ProcedurePreload::LoadDictionary(const std::string& dictionaryName) {
  std::string assetName = AssetUtility::GetDictionaryAsset(dictionaryName, false);
  // Same rule as in LoadConfig: asset name as key, false before the read.
  m_LoadedFlag[assetName] = false;
  GameEntry::Localization->ReadData(assetName, this);
}

// The procedure's own errors come first, then those of the stores in the order of datas. Only one
// is returned, since one is enough to stop.
std::string ProcedurePreload::LoadFailure() const {
  for (const std::string& error : loadErrors_) return error;
  for (Data::DataBase* store : datas)
    for (const std::string& error : store->LoadErrors()) return error;
  return {};
}

void ProcedurePreload::StopStartUp(const std::string& reason) {
  // Playing on would run on missing or damaged data and could write over the player's progress.
  stopped_ = true;
  // The message adds its own full stop after the reason, so "table is empty." is cut to "table is
  // empty" first. The view points into reason, which outlives it here.
  std::string_view why = reason;
  while (!why.empty() && why.back() == '.') why.remove_suffix(1);
  fw::Log::Error(
      "The game can not start: {0}. Reinstalling the game should mend it; the saved progress is "
      "untouched.",
      why);
  ApplicationQuit::Quit();
}

// Only polls and changes nothing, so it can be asked at every update. One outstanding item is
// enough for false: with the configuration loaded and the dictionary not, the stores are not even
// asked.
bool ProcedurePreload::Ready() const {
  for (const auto& [name, loaded] : m_LoadedFlag)
    if (!loaded) return false;
  for (Data::DataBase* store : datas)
    if (!store->IsPreloadReady()) return false;
  return SpriteLoadManage::IsPreloadReady() && MaterialLoadManage::IsPreloadReady() &&
         SkeletonLoadManage::IsPreloadReady() && PrefabLoadManage::IsPreloadReady() &&
         FontLoadManage::IsPreloadReady();
}

void ProcedurePreload::OnUpdate(fw::ProcedureOwner& owner, float elapseSeconds,
                                float realElapseSeconds) {
  fw::ProcedureBase::OnUpdate(owner, elapseSeconds, realElapseSeconds);
  // Updates may still come after the quit was requested; without this the same error would be
  // logged and the quit requested again each time.
  if (stopped_) return;
  // Checked before Ready, because a failed configuration or dictionary keeps its flag at false,
  // and waiting for Ready alone would never end.
  if (std::string failure = LoadFailure(); !failure.empty()) {
    StopStartUp(failure);
    return;
  }
  if (!Ready()) return;

  // Read afresh at each update, as the form's accept button changes the setting from outside this
  // class. A player who accepted in an earlier run passes without seeing the form.
  if (!GameEntry::Setting->GetBool(UIAgreementForm::kAgreementSetting, false)) {
    // The pointer marks the form as already made, so waiting does not create another one per
    // update.
    if (!m_UIAgreementForm)
      m_UIAgreementForm = CreateFromTemplate(GameEntry::BuiltinData->AgreementFormTemplate(),
                                             LauncherWorld(), LauncherScene());
    return;
  }
  // Reached on the first update that finds the setting true; the form is taken down before the bar
  // starts to move.
  if (m_UIAgreementForm) {
    LauncherWorld().Destroy(m_UIAgreementForm);
    m_UIAgreementForm = nullptr;
  }

  // The time counts only once loading and agreement are done, so the bar does not measure the
  // loading. With updates of 0.5 s it shows 0.2, 0.4, 0.6, 0.8 and 1.0, and the sixth update goes
  // on. A step from 2.4 to 2.6 gives 1.04, which the slider clamps.
  if (duration < kProgressSeconds) {
    duration += elapseSeconds;
    if (m_UpdateResourceForm) m_UpdateResourceForm->SetProgress(duration / kProgressSeconds);
    return;
  }

  // A store that can not be built from its tables stops here, before the progress is saved.
  try {
    SetComponents();
    SetPlayerData();
  } catch (const std::exception& e) {
    StopStartUp(e.what());
    return;
  }
  // Set before the change, since ProcedureLoadingScene reads it on entry.
  owner.SetData<int>("NextSceneId", 2);
  ChangeState<ProcedureLoadingScene>(owner);
}

void ProcedurePreload::OnLeave(fw::ProcedureOwner& owner, bool isShutdown) {
  fw::ProcedureBase::OnLeave(owner, isShutdown);
  // During a shutdown the object is not destroyed from here; only the pointer is dropped.
  if (m_UIAgreementForm && !isShutdown) LauncherWorld().Destroy(m_UIAgreementForm);
  m_UIAgreementForm = nullptr;
  if (GameEntry::Event)  // gone already when the program shuts down
    for (const Handler& h : kHandlers)
      GameEntry::Event->Unsubscribe(h.id, fw::EventHandler(this, h.method));
}

// The data has to come first: the UI and sound steps read their group rows from the stores it
// loads.
void ProcedurePreload::SetComponents() {
  SetDataComponent();
  SetUIComponent();
  SetSoundComponent();
}

void ProcedurePreload::SetDataComponent() { GameEntry::Data->LoadAllData(); }

void ProcedurePreload::SetUIComponent() {
  for (Data::UIGroupData* group : GameEntry::Data->GetData<Data::DataUI>()->GetAllUIGroupData())
    GameEntry::UI->AddUIGroup(group->Name(), group->Depth());
}

void ProcedurePreload::SetSoundComponent() {
  for (Data::SoundGroupData* group :
       GameEntry::Data->GetData<Data::DataSound>()->GetAllSoundGroupData()) {
    // The group is added before its volume is set, because SetVolume refers to it by name.
    GameEntry::Sound->AddSoundGroup(group->Name(), group->AvoidBeingReplacedBySamePriority(),
                                    group->Mute(), group->Volume(), group->SoundAgentCount());
    // A missing volume (or one that is not a number) is full volume; a saved one is kept in 0..1.
    float volume =
        GameEntry::Setting->GetFloat(fw::Log::Format("Setting.{0}Volume", group->Name()), 1.0f);
    // For a group named "Music" the key is "Setting.MusicVolume". A saved 1.4 becomes 1 and a
    // saved -0.2 becomes 0.
    SoundExtension::SetVolume(GameEntry::Sound, group->Name(), std::clamp(volume, 0.0f, 1.0f));
  }
}

void ProcedurePreload::SetPlayerData() {
  Data::DataPlayer* player = nullptr;
  // Finds the player store by its type. Each pass assigns the cast result, so player is null after
  // the loop when no store matched.
  for (fw::data::Data* d : GameEntry::Data->GetAllData())
    if ((player = dynamic_cast<Data::DataPlayer*>(d))) break;
  if (!player) {
    fw::Log::Warning("The data component holds no '{0}'; the player's progress is not set up.",
                     "Ombrel.Data.DataPlayer");
    return;
  }
  // Must run before the next line, which reads the userData it sets up.
  player->InitPlayerData();
  player->stageDisplayNum = player->userData.currentHighestStage;
}

void ProcedurePreload::SetEntityComponent() {
  for (Data::EntityGroupData* group :
       GameEntry::Data->GetData<Data::DataEntity>()->GetAllEntityGroupData()) {
    // The pool settings passed on below come from this row, so a group without one is left out.
    const Data::PoolParamData* pool = group->PoolParamData();
    if (!pool) continue;
    GameEntry::Entity->AddEntityGroup(group->Name(), pool->InstanceAutoReleaseInterval(),
                                      pool->InstanceCapacity(), pool->InstanceExpireTime(),
                                      pool->InstancePriority());
  }
}

void ProcedurePreload::OnLoadConfigSuccess(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadConfigSuccessEventArgs&>(e);
  // Loads requested elsewhere raise the same event; only those started with this object as user
  // data may touch the flags.
  if (ne.UserData != this) return;
  m_LoadedFlag[ne.ConfigAssetName] = true;
  fw::Log::Info("Load config '{0}' OK.", ne.ConfigAssetName);
}

void ProcedurePreload::OnLoadConfigFailure(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadConfigFailureEventArgs&>(e);
  if (ne.UserData != this) return;
  fw::Log::Error("Can not load config '{0}' from '{1}' with error message '{2}'.",
                 ne.ConfigAssetName, ne.ConfigAssetName, ne.ErrorMessage);
  // This entry, not the log line, is what stops the start-up: LoadFailure finds it at the next
  // update.
  loadErrors_.push_back(fw::Log::Format("config '{0}': {1}", ne.ConfigAssetName, ne.ErrorMessage));
}

void ProcedurePreload::OnLoadDictionarySuccess(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadDictionarySuccessEventArgs&>(e);
  if (ne.UserData != this) return;
  // Marks the entry made by LoadDictionary; the name in the event has to equal the key used there,
  // or Ready would go on waiting.
  m_LoadedFlag[ne.DictionaryAssetName] = true;
  fw::Log::Info("Load dictionary '{0}' OK.", ne.DictionaryAssetName);
}

void ProcedurePreload::OnLoadDictionaryFailure(void*, fw::GameEventArgs& e) {
  auto& ne = static_cast<fw::LoadDictionaryFailureEventArgs&>(e);
  if (ne.UserData != this) return;
  fw::Log::Error("Can not load dictionary '{0}' from '{1}' with error message '{2}'.",
                 ne.DictionaryAssetName, ne.DictionaryAssetName, ne.ErrorMessage);
  // The prefix says which kind of asset failed, since StopStartUp shows this text as the whole
  // reason.
  loadErrors_.push_back(
      fw::Log::Format("dictionary '{0}': {1}", ne.DictionaryAssetName, ne.ErrorMessage));
}

}  // namespace Ombrel
