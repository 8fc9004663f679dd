#pragma once
// Open parameters of the forms without an id, from the probe's JSON: the reward fly and the
// dormant guide forms. Objects are named by their scene object name, guide steps by their row id.
#include <nlohmann/json.hpp>
#include <string>

namespace eng {
class World;
}

namespace Ombrel {
class UIFormParam;
}

namespace Ombrel::App {

// False when type is not one of these; otherwise true, with param made or error set.
bool MakeDormantFormParam(const std::string& type, const nlohmann::json& j, eng::World& world,
                          UIFormParam*& param, std::string& error);

}  // namespace Ombrel::App
