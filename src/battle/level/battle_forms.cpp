#include "battle/level/battle_forms.h"

#include <utility>

#include "framework/log/log.h"

namespace Ombrel {

namespace {
class NoForms final : public IBattleForms {
 public:
  void OpenMainForm(LevelControl*) override { Missing(101); }
  void OpenGuideForm() override { Missing(115); }
  void OpenSelectBuffForm(const std::vector<Data::BuffData*>&) override { Missing(111); }
  void OpenSettlementForm(bool, const Data::StageData*, int) override { Missing(113); }

 private:
  static void Missing(int formId) { fw::Log::Warning("No form opener is installed: form {0} does not open.", formId); }
};

std::shared_ptr<IBattleForms>& Current() {
  static std::shared_ptr<IBattleForms> forms;
  return forms;
}
}  // namespace

std::shared_ptr<IBattleForms> BattleForms::Install(std::shared_ptr<IBattleForms> forms) {
  return std::exchange(Current(), std::move(forms));
}

IBattleForms& BattleForms::Get() {
  static NoForms none;
  return Current() ? *Current() : none;
}

}  // namespace Ombrel
