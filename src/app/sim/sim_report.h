#pragma once
// The campaign's report: the summary is written as DIR/campaign.json, then the report script
// (campaign_report.py, which the build lays beside the simulator) draws DIR/report.md and its SVG
// plots from it.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace Ombrel::App {

// False with error set when the folder or summary can not be written, the script is missing or it
// fails. The script runs as "python3 SCRIPT JSON DIR", without a shell.
bool WriteCampaignReport(const nlohmann::json& summary, const std::filesystem::path& dir,
                         const std::filesystem::path& simulatorPath, std::string& error);

}  // namespace Ombrel::App
