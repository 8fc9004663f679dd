/*
 * Checks that a short class name is completed with the game's namespace and then looked up in the
 * class registry, giving the C++ type or an empty result.
 */
#include "base/util/type_utility.h"

#include <gtest/gtest.h>

#include "framework/core/class_registry.h"

namespace Ombrel {
namespace {

TEST(TypeUtilityTest, FullTypeNameIsInTheGameNamespace) {
  EXPECT_EQ(TypeUtility::GetEntitFullTypeName("Ombrel.ProcedureLevel"), "Ombrel.ProcedureLevel");
  EXPECT_EQ(TypeUtility::GetEntitFullTypeName("ProcedureLevel"), "Ombrel.ProcedureLevel");
  // The prefix counts only with its dot, so a name that merely begins with the same letters is
  // still completed. An empty name stays empty.
  EXPECT_EQ(TypeUtility::GetEntitFullTypeName("OmbrelProcedure"), "Ombrel.OmbrelProcedure");
  EXPECT_EQ(TypeUtility::GetEntitFullTypeName(""), "");
}

struct SampleEntityLogic {};

TEST(TypeUtilityTest, EntityTypeComesFromTheClassRegistry) {
  // Registration uses the full name, so the short lookup below succeeds only after completion.
  fw::ClassRegistry::Register<SampleEntityLogic>("Ombrel.SampleEntityLogic");
  EXPECT_EQ(TypeUtility::GetEntityType("SampleEntityLogic"),
            std::type_index(typeid(SampleEntityLogic)));
  EXPECT_EQ(TypeUtility::GetEntityType("Ombrel.SampleEntityLogic"),
            std::type_index(typeid(SampleEntityLogic)));
  EXPECT_FALSE(TypeUtility::GetEntityType("MissingEntityLogic").has_value());
  EXPECT_FALSE(TypeUtility::GetEntityType("").has_value());
}

}  // namespace
}  // namespace Ombrel
