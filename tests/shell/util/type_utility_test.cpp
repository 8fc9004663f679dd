/*
 * Checks that a bare type name gains the "Ombrel." prefix, while a qualified or empty one is
 * unchanged.
 */
#include "shell/util/type_utility.h"

#include <gtest/gtest.h>

namespace Ombrel {
namespace {

TEST(TypeUtilityTest, FullTypeNameIsInTheGameNamespace) {
  EXPECT_EQ(TypeUtility::GetEntitFullTypeName("Ombrel.ProcedureLevel"), "Ombrel.ProcedureLevel");
  EXPECT_EQ(TypeUtility::GetEntitFullTypeName("ProcedureLevel"), "Ombrel.ProcedureLevel");
  // The dot matters: "Ombrel" as leading letters still gets prefixed.
  EXPECT_EQ(TypeUtility::GetEntitFullTypeName("OmbrelProcedure"), "Ombrel.OmbrelProcedure");
  EXPECT_EQ(TypeUtility::GetEntitFullTypeName(""), "");
}

}  // namespace
}  // namespace Ombrel
