#pragma once
// Stores over in-memory table files: tables are written from text rows with the game's row
// classes, served through the framework's asset reader, and delivered by pumping the modules.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "base/assets/asset_utility.h"
#include "base/data_module/data_manager.h"
#include "data/stores/catalogue_stores.h"
#include "data/tables/data_table_extension.h"
#include "data/tables/row_classes.h"
#include "framework/datatable/data_table_manager.h"
#include "framework/event/event_pool.h"
#include "framework/file/asset_source.h"

namespace Ombrel::Data {

class StoreFixture : public ::testing::Test {
 protected:
  void SetUp() override { Begin(); }
  void TearDown() override { End(); }
  // The next case of a table of cases starts afresh: no store, table, event or served file of the
  // last one is left.
  void Reset() {
    End();
    files.clear();
    Begin();
  }

  // What every case starts with and ends with; fixtures built on this one add their own steps.
  virtual void Begin() {
    RegisterCatalogueStores();
    fw::AssetSource::SetReader([this](const std::string& name, int, fw::AssetSource::Done done) {
      auto it = files.find(name);
      if (it == files.end()) {
        done(false, "", "file not found");
      } else {
        done(true, it->second, "");
      }
    });
  }
  virtual void End() {
    auto& data = Manager();
    for (fw::data::Data* d : data.GetAllData()) data.RemoveData(d);
    fw::ModuleRegistry::Get<fw::DataTableManager>().Shutdown();
    fw::ModuleRegistry::Get<fw::EventPool>().Shutdown();
    fw::AssetSource::SetReader(nullptr);
  }

  static fw::data::DataManager& Manager() {
    return fw::ModuleRegistry::Get<fw::data::DataManager>();
  }

  // Serves table `name` with these text rows (cells from cell 1, Id first, comment cells included).
  void Table(const std::string& name, const std::vector<std::string>& rows) {
    std::vector<uint8_t> bytes;
    const auto* rowClass = FindRowClass(name);
    ASSERT_NE(rowClass, nullptr) << name;
    for (const auto& text : rows) {
      auto row = rowClass->create();
      ASSERT_TRUE(row->ParseDataRow("\t" + text, nullptr)) << text;
      BinaryRowWriter w;
      row->WriteDataRow(w);
      AppendFramedRow(bytes, w.Bytes());
    }
    files[AssetUtility::GetDataTableAsset(name, true)] = std::string(bytes.begin(), bytes.end());
  }

  // Registers a store of class T by its full name, as the data component does.
  template <class T>
  T& Add() {
    Manager().AddData(std::make_unique<T>());
    return *Manager().GetData<T>();
  }

  // Runs the table reads and delivers their events.
  static void Pump(int frames = 3) {
    for (int i = 0; i < frames; ++i) {
      fw::ModuleRegistry::Get<fw::DataTableManager>().Update(0.016f, 0.016f);
      fw::ModuleRegistry::Get<fw::EventPool>().Update(0.016f, 0.016f);
    }
  }

  std::map<std::string, std::string> files;
};

}  // namespace Ombrel::Data
