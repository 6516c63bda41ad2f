/*
 * Fills one class-wide table of experience levels from the shipped data file, and replaces it when
 * the backend's metadata is read. Both paths go through ReadTable, which throws before the
 * assignment when the array is missing, so the previous table stays in use.
 */
#include "Scripts/DataManagement/Account/XPLevel.h"

#include "Scripts/DataManagement/DataFiles.h"
#include "Scripts/Framework/Backend/BrainCloudClientSessionManager.h"

namespace pw {

namespace {

rules::ExperienceLevels ReadTable(const Json& metadata, const std::string& complaint) {
    const auto rows = metadata.find("xp_levels");
    if (rows == metadata.end() || !rows->is_array())
        throw JsonException(complaint);
    return rules::ExperienceLevels::Read(*rows);
}

} // namespace

Task<> XPLevel::Initialize(const std::string& key) {
    // Later calls share the first task, so their key is ignored.
    if (!InitializationTask)
        InitializationTask = Load(key);
    return *InitializationTask;
}

// False while the shipped file is loading, after that load has failed, and when only the backend's
// table has been read.
bool XPLevel::IsInitialized() {
    return InitializationTask && InitializationTask->IsCompletedSuccessfully();
}

Task<> XPLevel::Load(std::string key) {
    s_levels = ReadTable(ReadShippedDataFile(key), "Input data file '" + key + "' is missing the 'xp_levels' array!");
    const auto text = [](const ExperienceLevel& row) { return XPLevel{row}.ToString(); };
    Log::Info("Loaded {0}: {1}", key, fmt::to_string(fmt::join(s_levels.Rows | std::views::transform(text), ", ")));
    co_return;
}

Task<> XPLevel::ReadCloudXPLevelsMetaDataAsync() {
    const auto asking = BrainCloudClientSessionManager::Singleton()->GetXPLevelsMetadata();
    const Json metadata = co_await asking;
    s_levels = ReadTable(metadata, "Braincloud response object didn't include expected xp_levels array");
}

// Returns a copy of the row, which stays valid when the table is replaced.
std::optional<XPLevel> XPLevel::GetLevel(int level) {
    const ExperienceLevel* row = s_levels.GetLevel(level);
    return row ? std::optional(XPLevel{*row}) : std::nullopt;
}

} // namespace pw
