/*
 * Reads the built-in achievement table and answers lookups in it, by name and by platform. The
 * order of the rows is what names them: a row's position gives its ACH_ number, so inserting or
 * moving a row renames those after it.
 */
#include "hub/achievement/AchievementRecord.hpp"

#include "hub/HubFiles.hpp"
#include "runtime/xml/XmlNode.hpp"

namespace tv::hub {
namespace {

std::vector<AchievementRecord> readRecords() {
    std::vector<AchievementRecord> records;
    const XmlNode table = XmlNode::parse(builtInFile("data/achievements.xml"));
    for (const XmlNode& row : table.children("achievement")) {
        records.push_back({row.attribute("android"), row.attribute("ios"), row.attribute("amazon"),
                           row.attribute("name"), row.attribute("emblem"), row.attribute("title")});
    }
    return records;
}

} // namespace

std::string AchievementRecord::idFieldOf(const std::string& platform) {
    return platform == "ios" || platform == "amazon" ? platform : "android";
}

const std::string& AchievementRecord::idOn(const std::string& platform) const {
    if (platform == "ios") {
        return ios;
    }
    return platform == "amazon" ? amazon : android;
}

const std::vector<AchievementRecord>& achievementRecords() {
    // The table is parsed on the first call and then stays for the run, which keeps the pointers
    // from findAchievement() valid.
    static const std::vector<AchievementRecord> records = readRecords();
    return records;
}

const AchievementRecord* findAchievement(std::string_view name) {
    const std::vector<AchievementRecord>& records = achievementRecords();
    for (std::size_t number = 0; number < records.size(); ++number) {
        // Names are built and compared whole, so "ACH_7" gives row 7, while "ACH_07" gives null.
        if (name == achievementName(number)) {
            return &records[number];
        }
    }
    return nullptr;
}

std::string achievementName(std::size_t number) {
    return "ACH_" + std::to_string(number);
}

} // namespace tv::hub
