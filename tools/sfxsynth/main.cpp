// sfxsynth RECIPE_DIR OUT_DIR : renders every *.json recipe of RECIPE_DIR to OUT_DIR/<name>.wav.
#include <filesystem>
#include <fstream>
#include <iostream>

#include "synth.h"

// Each recipe is parsed, rendered, encoded and written in its own try block, so a bad one is
// reported and counted while the rest still run. The exit code is 2 for wrong usage, 1 when any
// recipe failed.
int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: sfxsynth RECIPE_DIR OUT_DIR\n";
    return 2;
  }
  namespace fs = std::filesystem;
  fs::create_directories(argv[2]);
  int failures = 0;
  for (const auto& entry : fs::directory_iterator(argv[1])) {
    if (entry.path().extension() != ".json") continue;
    try {
      std::ifstream in(entry.path());
      nlohmann::json recipe = nlohmann::json::parse(in);
      auto wav = sfx::EncodeWav(sfx::Render(recipe));
      fs::path out = fs::path(argv[2]) / (entry.path().stem().string() + ".wav");
      fs::path tmp = out;
      tmp += ".tmp";
      // The temporary stream closes at the end of this statement, so the bytes are flushed before
      // the rename.
      std::ofstream(tmp, std::ios::binary)
          .write(reinterpret_cast<const char*>(wav.data()),
                 static_cast<std::streamsize>(wav.size()));
      fs::rename(tmp, out);
    } catch (const std::exception& e) {
      std::cerr << entry.path().string() << ": " << e.what() << "\n";
      ++failures;
    }
  }
  return failures ? 1 : 0;
}
