#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tv::hub {

// One row of data/achievements.xml.
struct AchievementRecord {
    // The field that holds the id on a platform. One without ids of its own uses Android's.
    static std::string idFieldOf(const std::string& platform);
    const std::string& idOn(const std::string& platform) const;

    std::string android;
    std::string ios;
    std::string amazon;
    // The title in English.
    std::string name;
    std::string emblem;
    // Of the title, among the hub's texts.
    std::string titleKey;
};

// Position n holds ACH_n.
const std::vector<AchievementRecord>& achievementRecords();
// Null unless the name is one of "ACH_0" to "ACH_50".
const AchievementRecord* findAchievement(std::string_view name);
std::string achievementName(std::size_t number);

} // namespace tv::hub
