/*
 * Exercises the data manager, and the component in front of it, with small stores that write each
 * lifecycle call to one global list. A test adds stores, triggers a phase and compares the list,
 * so the order of calls is checked as well as their presence. SetUp empties the list and registers
 * the classes, because configuration and error texts refer to a class by its registered name.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/data_module/data_component.h"
#include "engine/core/world.h"
#include "framework/core/class_registry.h"
#include "framework/core/framework_exception.h"
#include "framework/log/log.h"

namespace {

std::vector<std::string> g_calls;

// Each N makes a separate class, so one template gives stores that can be registered under
// different names. N is also the digit in the record: Store<2>::Load() adds "load2".
template <int N>
class Store : public fw::data::Data {
 public:
  void Init() override { g_calls.push_back("init" + std::to_string(N)); }
  void Preload() override { g_calls.push_back("preload" + std::to_string(N)); }
  void Load() override { g_calls.push_back("load" + std::to_string(N)); }
  void Unload() override { g_calls.push_back("unload" + std::to_string(N)); }
  void Shutdown() override { g_calls.push_back("shutdown" + std::to_string(N)); }
};
// Can be registered and created by name like a store, but does not derive from Data.
struct NotData {};

class DataModuleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_calls.clear();
    fw::ClassRegistry::Register<Store<1>>("Test.Data.StoreOne");
    fw::ClassRegistry::Register<Store<2>>("Test.Data.StoreTwo");
    fw::ClassRegistry::Register<Store<3>>("Test.Data.StoreThree");
    fw::ClassRegistry::Register<NotData>("Test.NotData");
  }
  void TearDown() override { fw::ModuleRegistry::ShutdownAll(); }
};

TEST_F(DataModuleTest, PriorityOrdersInitAndShutdownRunsInReverse) {
  fw::data::DataManager manager;
  manager.AddData(std::make_unique<Store<1>>(), 0);
  manager.AddData(std::make_unique<Store<2>>(), 5);
  manager.AddData(std::make_unique<Store<3>>(), 0);
  manager.InitAllData();
  // The higher priority goes first and equal ones keep the order in which they were added: 0, 5, 0
  // for stores 1, 2, 3 gives 2, 1, 3.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"init2", "init1", "init3"}));
  g_calls.clear();
  manager.Shutdown();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"shutdown3", "shutdown1", "shutdown2"}));
  EXPECT_EQ(manager.DataCount(), 0);
}

TEST_F(DataModuleTest, LookupsByClassAndByNameAndTheirErrors) {
  fw::data::DataManager manager;
  manager.AddData<Store<1>>();
  EXPECT_NE(manager.GetData<Store<1>>(), nullptr);
  EXPECT_EQ(manager.GetData("Test.Data.StoreOne"), manager.GetData<Store<1>>());
  // An unknown name is an ordinary miss and gives null. An empty name makes GetData throw although
  // HasData just says false, and a lookup by a class that was not added throws too.
  EXPECT_EQ(manager.GetData("Other"), nullptr);
  EXPECT_FALSE(manager.HasData(""));
  try {
    manager.GetData("");
    FAIL();
  } catch (const fw::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "Param data name invaild.");
  }
  try {
    manager.GetData<Store<2>>();
    FAIL();
  } catch (const fw::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "Data Type 'Test.Data.StoreTwo' is not exist.");
  }
  EXPECT_THROW(manager.AddData<Store<1>>(), fw::FrameworkException);

  // Same class as the stored object but another instance, so the removal finds an entry for the
  // class and then refuses it by identity.
  Store<1> stranger;
  try {
    manager.RemoveData(&stranger);
    FAIL();
  } catch (const fw::FrameworkException& e) {
    EXPECT_STREQ(e.what(), "Data 'Test.Data.StoreOne' is not the same instance.");
  }
  EXPECT_EQ(manager.DataCount(), 1);
  manager.RemoveData<Store<1>>();
  // Removal unloads before it shuts down. The list holds nothing else, which also shows that
  // AddData alone does not call Init.
  EXPECT_EQ(g_calls, (std::vector<std::string>{"unload1", "shutdown1"}));
  EXPECT_FALSE(manager.HasData<Store<1>>());
}

TEST_F(DataModuleTest, ComponentCreatesConfiguredStoresInOrderOrNoneAtAll) {
  eng::World world;
  auto* component = world.CreateObject("Data")->AddComponent<fw::data::DataComponent>();
  component->dataItems = {{true, "Test.Data.StoreThree"}, {false, "Test.Data.StoreOne"}};
  component->CreateConfiguredData();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"init3", "init1"}))
      << "configured order; enable plays no part";
  g_calls.clear();
  component->LoadAllData();
  EXPECT_EQ(g_calls, (std::vector<std::string>{"load3", "load1"}));
}

TEST_F(DataModuleTest, AnUnresolvedNameRegistersNothing) {
  eng::World world;
  auto* component = world.CreateObject("Data")->AddComponent<fw::data::DataComponent>();
  // The valid name stands first on purpose: were stores added one by one as names resolve,
  // StoreOne would already be registered when the missing name is met.
  component->dataItems = {{true, "Test.Data.StoreOne"}, {true, "Test.Data.Missing"}};
  fw::LogCapture log;
  component->CreateConfiguredData();
  EXPECT_TRUE(log.Contains(fw::LogLevel::Error, "Can not find data type 'Test.Data.Missing'."));
  EXPECT_EQ(component->DataCount(), 0);
  EXPECT_TRUE(g_calls.empty());
  EXPECT_THROW(component->GetData<Store<1>>(), fw::FrameworkException);
}

TEST_F(DataModuleTest, AClassThatIsNoDataObjectIsRefused) {
  eng::World world;
  auto* component = world.CreateObject("Data")->AddComponent<fw::data::DataComponent>();
  component->dataItems = {{true, "Test.Data.StoreOne"}, {true, "Test.NotData"}};
  // Unlike an unknown name, which is logged, a class of the wrong kind lets the failed cast reach
  // the caller. The valid store before it is not kept either.
  EXPECT_THROW(component->CreateConfiguredData(), std::bad_cast);
  EXPECT_EQ(component->DataCount(), 0);
}

}  // namespace
