// tablec OUT_DIR TABLE_FILE...: compiles each text table (content/tables/<Name>.txt or .tsv)
// into OUT_DIR/<Name>.bytes. Prints every error with its file and line; exits 1 on any error,
// and then writes no file for that table. Uses the framework's own table reader.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>

#include "table_compiler.h"

namespace fs = std::filesystem;

namespace {

bool ReadFile(const fs::path& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

// Writes through a temporary file so that a failed write never leaves half a table.
bool WriteFile(const fs::path& path, const std::vector<uint8_t>& bytes) {
  fs::path tmp = path;
  tmp += ".tmp";
  {
    std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) return false;
  }
  std::error_code ec;
  fs::rename(tmp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: tablec OUT_DIR TABLE_FILE...\n");
    return 2;
  }
  const fs::path outDir = argv[1];
  std::error_code ec;
  fs::create_directories(outDir, ec);
  int failures = 0;
  int compiled = 0;
  for (int i = 2; i < argc; ++i) {
    const fs::path source = argv[i];
    std::string text;
    if (!ReadFile(source, text)) {
      std::fprintf(stderr, "%s: cannot be read\n", source.c_str());
      ++failures;
      continue;
    }
    const std::string name = source.stem().string();
    auto result = Ombrel::Tablec::CompileTable(name, text, source.string());
    for (const auto& e : result.errors) std::fprintf(stderr, "%s\n", e.c_str());
    if (!result.ok()) {
      ++failures;
      continue;
    }
    const fs::path target = outDir / (name + ".bytes");
    if (!WriteFile(target, result.bytes)) {
      std::fprintf(stderr, "%s: cannot be written\n", target.c_str());
      ++failures;
      continue;
    }
    ++compiled;
  }
  std::printf("tablec: %d table(s) compiled into %s, %d failed\n", compiled, outDir.c_str(),
              failures);
  return failures == 0 ? 0 : 1;
}
