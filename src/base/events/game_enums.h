#pragma once
// Enumerations that the game's events carry between the battle, the forms and the player data.
namespace Ombrel {

enum class BattleState { Stop = 0, Battling = 1, Settlement = 2 };
enum class LevelType { None = 0, MainLine = 1, GoldEvent = 2, EquipEvent = 3 };
enum class EnumRewardItem { None = 0, Coin = 1, Diamond = 2 };
enum class GuideStep { Battle = 0, FocusFire = 1, CaptainSkillLevelUp = 2, EquipLevelUp = 3 };
enum class MainFormToggleType { Captain = 0, Battle = 1, Army = 2 };
enum class FunctionTipEnum { AllForm = 0, CaptainForm = 1, BattlePrepareForm = 2, ArmyForm = 3 };
enum class TipType { None = 0, RedPoint = 1, UpgradeArrow = 2 };
enum class EnumUIEffectType { EquipUpgrade = 0 };
enum class EnumScene { None = 0, StartScene = 1, GameScene = 2 };

// Form ids: the row ids of the UI form table.
enum class EnumUIForm {
  None = 0,
  UIMainForm = 101,
  UIAgreementForm = 102,
  UIBattlePrepareForm = 103,
  UIBattlingForm = 104,
  UISettingForm = 105,
  UICaptainForm = 106,
  UIArmyForm = 107,
  UIMonsterInfoForm = 108,
  UICaptainDetailInfoForm = 109,
  UIArmyDetailInfoForm = 110,
  UIBattleSelectBuffForm = 111,
  UIBattleGainedBuffForm = 112,
  UISettlementForm = 113,
  UIBattlePauseForm = 114,
  UIGuideForm = 115,
};

}  // namespace Ombrel
