/*
 * Fills the host's action and status slots with callables that open, close, check and list forms
 * and report started sounds. Both ways of opening go through MakeParam, which turns the JSON text
 * into a typed parameter before the form manager is asked for anything. Failures come back as
 * false with a text in error. The sound lists are shared between the start listener and the status
 * callables, and so outlive the setup call.
 */
#include "app/startup/form_actions.h"

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/host/game_host.h"
#include "app/startup/dormant_form_params.h"
#include "app/startup/param_fields.h"
#include "base/data_module/data_component.h"
#include "data/stores/combat/data_buff.h"
#include "data/stores/combat/data_level.h"
#include "data/stores/data_ui.h"
#include "framework/core/framework_module.h"
#include "framework/log/log.h"
#include "framework/ui/ui_form.h"
#include "framework/ui/ui_manager.h"
#include "shell/entry/game_entry.h"
#include "shell/form_base/form_contract.h"
#include "shell/form_base/gui_form.h"
#include "shell/form_base/ui_extension.h"
#include "shell/form_base/ui_form_params.h"
#include "shell/sound/sound_extension.h"

namespace Ombrel::App {

namespace {

using nlohmann::json;

// An empty result means the form has no default parameter, so MakeParam refuses JSON that does not
// name a type. Id 0, which openFormAt passes, ends here too.
const char* DefaultParamType(int formId) {
  switch (formId) {
    case 101:
      return "UIMainParam";
    case 108:
      return "UIMonsterInfoParam";
    case 110:
      return "UIArmyDetailInfoParam";
    case 111:
      return "UIBattleSelectBuffParam";
    case 113:
      return "UISettlementParam";
    case 114:
      return "UIBattlePauseParam";
    default:
      return "";
  }
}

// Null until the data component is up, so callers test the result and report the row as not found.
template <class T>
T* Store() {
  return GameEntry::Data ? GameEntry::Data->GetData<T>() : nullptr;
}

// The parameter of the JSON text (null for none); false with error set for a bad one.
bool MakeParam(int formId, const std::string& text, UIFormParam*& param, std::string& error,
               eng::World* world = nullptr) {
  param = nullptr;
  if (text.empty()) return true;
  // Parsing runs with exceptions off, so malformed text gives a discarded value. That is not an
  // object either, and one test covers both cases.
  json j = json::parse(text, nullptr, false);
  if (!j.is_object()) {
    error = "the parameter is not a JSON object";
    return false;
  }
  // The form's default is set first and a "type" key in the JSON replaces it, so a known form id
  // needs no type.
  std::string type = DefaultParamType(formId);
  if (!Field(j, "type", type, error)) return false;
  if (type == "UIMainParam") {
    // An empty key list still matters: any extra key is an error instead of being silently
    // ignored.
    if (!OnlyKeys(j, {}, error)) return false;
    param = UIMainParam::Create(nullptr);  // no battle controller reaches the probe
  } else if (type == "UIBattlePauseParam") {
    int gold = 0;
    if (!OnlyKeys(j, {"GoldNum"}, error) || !Field(j, "GoldNum", gold, error)) return false;
    param = UIBattlePauseParam::Create(gold);
  } else if (type == "UIArmyDetailInfoParam") {
    int equip = 0;
    if (!OnlyKeys(j, {"EquipId"}, error) || !Field(j, "EquipId", equip, error)) return false;
    param = UIArmyDetailInfoParam::Create(equip);
  } else if (type == "UIMonsterInfoParam") {
    int chapter = 0;
    if (!OnlyKeys(j, {"ChapterId"}, error) || !Field(j, "ChapterId", chapter, error)) return false;
    param = UIMonsterInfoParam::Create(chapter);
  } else if (type == "UIBattleSelectBuffParam") {
    std::vector<int> ids;
    if (!OnlyKeys(j, {"BuffList"}, error) || !Field(j, "BuffList", ids, error)) return false;
    // Every id is resolved before the parameter is created, so one unknown id fails the whole
    // request and no shorter offer is shown.
    std::vector<Data::BuffData*> buffs;
    auto* dataBuff = Store<Data::DataBuff>();
    for (int id : ids) {
      Data::BuffData* buff = dataBuff ? dataBuff->GetBuffData(id) : nullptr;
      if (!buff) {
        error = "no buff " + std::to_string(id);
        return false;
      }
      buffs.push_back(buff);
    }
    param = UIBattleSelectBuffParam::Create(std::move(buffs));
  } else if (type == "UISettlementParam") {
    bool win = false;
    int stageId = 0, coins = 0;
    if (!OnlyKeys(j, {"IsWin", "StageId", "BattleCoinNum"}, error) ||
        !Field(j, "IsWin", win, error) || !Field(j, "StageId", stageId, error) ||
        !Field(j, "BattleCoinNum", coins, error))
      return false;
    // StageId 0 stands for no stage and passes null on; any other id must have a row.
    Data::StageData* stage = nullptr;
    if (stageId != 0) {
      auto* dataLevel = Store<Data::DataLevel>();
      stage = dataLevel ? dataLevel->GetStageData(stageId) : nullptr;
      if (!stage) {
        error = "no stage " + std::to_string(stageId);
        return false;
      }
    }
    param = UISettlementParam::Create(win, stage, coins);
  } else if (world && MakeDormantFormParam(type, j, *world, param, error)) {
    // MakeDormantFormParam returns true for a type it knows even when a field was bad, so success
    // is read from error. Only openFormAt passes a world; through openForm these types end in the
    // refusal below.
    return error.empty();
  } else {
    error = type.empty() ? "this form takes no parameter; name one with \"type\""
                         : "no open parameter '" + type + "'";
    return false;
  }
  return true;
}

// Inverts the form table. emplace keeps the first id when two rows share an asset path.
std::map<std::string, int> FormIdsByAsset() {
  std::map<std::string, int> ids;
  if (auto* dataUI = Store<Data::DataUI>())
    for (Data::UIData* d : dataUI->GetAllUIData()) ids.emplace(d->AssetPath(), d->Id());
  return ids;
}

}  // namespace

// The callables hold the host by reference or share state, and run long after this returns, so the
// host must outlive them.
void ProvideFormActions(GameHost& host) {
  GameActions& actions = host.actions();
  actions.openForm = [](int formId, const std::string& text, std::string& error) {
    UIFormParam* param = nullptr;
    // The parameter is read before the form is looked up, so bad JSON is reported even when the
    // form is open already.
    if (!MakeParam(formId, text, param, error)) return false;
    // An open form counts as success, so asking for the same form twice is not an error.
    if (UIExtension::HasUIForm(GameEntry::UI, formId)) {
      fw::Log::Info("Form {0} is open already.", formId);
      return true;
    }
    if (!UIExtension::OpenUIForm(formId, param)) {
      error = "form " + std::to_string(formId) +
              " did not open (no row of the form table, or it is open already)";
      return false;
    }
    return true;
  };
  actions.openFormAt = [&host](const std::string& path, const std::string& group,
                               const std::string& text, std::string& error) {
    UIFormParam* param = nullptr;
    // There is no form id here, hence the 0: non-empty JSON must name its "type". The world is
    // passed so that scene objects can be found by name.
    if (!MakeParam(0, text, param, error, &host.world())) return false;
    if (!GameEntry::UI) {
      error = "the form manager is not up yet";
      return false;
    }
    // An exception from the form manager becomes an error text here and does not reach the caller.
    try {
      GameEntry::UI->OpenUIForm(path, group, UIExtension::kOpenPriority, false, param);
    } catch (const std::exception& e) {
      error = e.what();
      return false;
    }
    return true;
  };
  actions.closeForm = [](int formId, std::string& error) {
    GuiForm* form = UIExtension::GetUIForm(GameEntry::UI, formId);
    if (!form) {
      error = "form " + std::to_string(formId) + " is not open";
      return false;
    }
    form->Close();
    return true;
  };
  actions.checkOpenForms = [] {
    // Collects the problems of all loaded forms and does not stop at the first; an empty list
    // means that CheckContract found nothing.
    std::vector<std::string> problems;
    for (fw::UIForm* form : fw::ModuleRegistry::Get<fw::UIManager>().GetAllLoadedUIForms())
      for (std::string& e : CheckContract(*form->Handle(), form->UIFormAssetName()))
        problems.push_back(std::move(e));
    return problems;
  };
  host.status().openForms = [] {
    // The path to id map is built anew on each call, so it follows the form table even if that was
    // not up when the callable was installed.
    std::map<std::string, int> ids = FormIdsByAsset();
    std::vector<FormInfo> forms;
    for (fw::UIForm* form : fw::ModuleRegistry::Get<fw::UIManager>().GetAllLoadedUIForms()) {
      // A form opened by a path outside the table is still listed, with id 0.
      auto it = ids.find(form->UIFormAssetName());
      forms.push_back(
          {form->SerialId(), form->UIFormAssetName(), it == ids.end() ? 0 : it->second});
    }
    return forms;
  };
  struct Started {
    std::vector<int> sounds, music;
  };
  // Owned jointly by the listener and the two status callables, since this function's locals are
  // gone by the time a sound starts.
  auto started = std::make_shared<Started>();
  SoundExtension::SetStartListener([started](int id, bool isMusic) {
    (isMusic ? started->music : started->sounds).push_back(id);
  });
  // SoundExtension keeps the listener beyond this call, so it is taken out at shutdown and its
  // hold on the lists ends.
  host.AtShutdown([] { SoundExtension::SetStartListener(nullptr); });
  // Gives a copy of everything started so far, in order and with repeats; reading does not clear
  // it.
  host.status().soundsStarted = [started] { return started->sounds; };
  host.status().musicStarted = [started] { return started->music; };
}

}  // namespace Ombrel::App
