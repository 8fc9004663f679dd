/*
 * Checks Base64Encode against a table of byte strings and their expected text, with every padding
 * length.
 */
#include "shell/services/base64.h"

#include <gtest/gtest.h>

namespace Ombrel {
namespace {

TEST(Base64Test, StandardAlphabetWithPadding) {
  // The zero bytes need an explicit length, since a plain literal would end at the first one.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"},
      {"\xfb\xff", "+/8="},
      {std::string("\0\0\0", 3), "AAAA"},
      {"\xe4\xb8\xad", "5Lit"},
  };
  for (const auto& [bytes, text] : cases) EXPECT_EQ(Base64Encode(bytes), text);
}

}  // namespace
}  // namespace Ombrel
