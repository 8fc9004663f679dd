/*
 * Checks that the JSON parser refuses text nested deeper than its limit and still accepts text
 * exactly at it. Each row is parsed, and accepted documents are also written out and parsed again.
 */
#include "engine/json/json_text.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A depth of 2 gives "[[]]".
std::string Nested(int depth, char open, char close) {
  return std::string(depth, open) + std::string(depth, close);
}

TEST(JsonText, DocumentsNestedBeyondTheLimitAreRefusedWithoutRecursing) {
  struct Case {
    const char* name;
    std::string text;
    bool parsed;
  };
  // The string row has an escaped quote between its brackets: taking it for the end of the string
  // would count the braces after it as nesting. The row of stray closers guards against a depth
  // counter that goes below zero and then lets too many openers through.
  const Case cases[] = {
      {"100,000 arrays", Nested(100000, '[', ']'), false},
      {"100,000 objects", "{\"a\":" + std::string(99999, '[') + std::string(99999, ']') + "}",
       false},
      {"one past the limit", Nested(eng::kMaxJsonDepth + 1, '[', ']'), false},
      {"at the limit", Nested(eng::kMaxJsonDepth, '[', ']'), true},
      {"brackets inside strings",
       "{\"a\": \"" + std::string(5000, '[') + "\\\"" + std::string(5000, '{') + "\"}", true},
      {"not JSON", "{\"a\": ", false},
      {"stray closers first", std::string(1000, ']') + Nested(eng::kMaxJsonDepth + 1, '[', ']'),
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    nlohmann::ordered_json j = eng::ParseJson<nlohmann::ordered_json>(c.text);
    EXPECT_EQ(!j.is_discarded(), c.parsed);
    if (!j.is_discarded()) {
      EXPECT_EQ(nlohmann::ordered_json::parse(j.dump()), j);  // copies and writes safely
    }
  }
}

}  // namespace
