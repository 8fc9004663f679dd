/*
 * Checks that the guard returns true when a callback finishes, and that on a throw it returns
 * false and hands a text to the report.
 */
#include "engine/core/guarded.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(Guarded, WhatACallbackThrowsGoesToTheReportAndTheCallerGoesOn) {
  std::vector<std::string> reports;
  auto report = [&](const char* what) { reports.emplace_back(what); };
  EXPECT_TRUE(eng::Guarded([] {}, report));
  EXPECT_FALSE(eng::Guarded([] { throw std::runtime_error("boom"); }, report));
  // A thrown int has no what(), so the report gets a fixed text.
  EXPECT_FALSE(eng::Guarded([] { throw 7; }, report));
  EXPECT_EQ(reports, (std::vector<std::string>{"boom", "unknown exception"}));
}

}  // namespace
