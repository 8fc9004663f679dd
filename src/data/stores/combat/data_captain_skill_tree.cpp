/*
 * Loads the CaptainSkillTree table and wraps its rows in records keyed by row id. OnPreload
 * requests the table, OnLoad builds the map from it, and OnUnload gives up both.
 */
#include "data/stores/combat/data_captain_skill_tree.h"

namespace Ombrel::Data {

void DataCaptainSkillTree::OnPreload() { LoadDataTable("CaptainSkillTree"); }

void DataCaptainSkillTree::OnLoad() {
  drCaptainSkillTree = GetLoadedTable<DRCaptainSkillTree>();
  dicCaptainSkillTreeData.Clear();
  for (DRCaptainSkillTree* row : drCaptainSkillTree.GetAllDataRows())
    dicCaptainSkillTreeData.Add(row->Id(), std::make_unique<CaptainSkillTreeData>(row));
}

void DataCaptainSkillTree::OnUnload() {
  Tables().DestroyDataTable<DRCaptainSkillTree>();
  drCaptainSkillTree = {};
  dicCaptainSkillTreeData.Clear();
}

}  // namespace Ombrel::Data
