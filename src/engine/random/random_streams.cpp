/*
 * Keeps a process-wide table of generators keyed by name and seeds each one from the master seed
 * and its own name alone, so the order in which streams are first used has no effect on their
 * numbers.
 */
#include "engine/random/random_streams.h"

#include "engine/core/fnv1a.h"

#include <memory>
#include <string>
#include <unordered_map>

namespace eng {

namespace {

struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

struct Registry {
  uint64_t master = RandomStreams::kDefaultMasterSeed;
  std::unordered_map<std::string, std::unique_ptr<RandomStream>, StringHash, std::equal_to<>>
      streams;
};

Registry& registry() {
  static Registry r;
  return r;
}

uint64_t NameHash(std::string_view name) { return Fnv1a64(name); }

uint64_t SplitMix(uint64_t x) {
  x += 0x9e3779b97f4a7c15ULL;
  x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
  x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
  return x ^ (x >> 31);
}

// The second argument depends only on the name, so a new master seed changes the stream's seed but
// keeps its sequence. Changing the hash or the mixing changes the numbers of every seeded run.
void SeedStream(RandomStream& s, uint64_t master, std::string_view name) {
  uint64_t h = NameHash(name);
  s.Seed(SplitMix(master ^ h), SplitMix(h));
}

}  // namespace

RandomStream& RandomStreams::Get(std::string_view name) {
  Registry& r = registry();
  auto it = r.streams.find(name);
  if (it != r.streams.end()) return *it->second;
  auto stream = std::make_unique<RandomStream>();
  SeedStream(*stream, r.master, name);
  return *r.streams.emplace(std::string(name), std::move(stream)).first->second;
}

void RandomStreams::SetMasterSeed(uint64_t seed) {
  Registry& r = registry();
  r.master = seed;
  // Seeding in place keeps references from Get valid, and the map's unspecified order does not
  // matter.
  for (auto& [name, stream] : r.streams) SeedStream(*stream, seed, name);
}

uint64_t RandomStreams::MasterSeed() { return registry().master; }

}  // namespace eng
