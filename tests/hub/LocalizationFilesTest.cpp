/*
 * Holds the language files against the English one and the chapter catalogue, and checks the
 * encoding of the English file byte by byte. Records are matched by position, so their order is
 * part of what the files must share.
 */
#include "contract/ChapterText.hpp"
#include "hub/Localization.hpp"
#include "hub/store/Catalogue.hpp"
#include "tests/support/Files.hpp"

#include <gmock/gmock.h>

namespace tv::hub {
namespace {

std::string fileOf(const std::string& code) {
    return test::contentsOf(test::sourcePath("localization/lang_" + code + ".xml"));
}

std::vector<std::string> keysOf(const ChapterText& record) {
    std::vector<std::string> keys;
    for (const auto& [key, text] : record.all()) {
        keys.push_back(key);
    }
    return keys;
}

TEST(LocalizationFiles, EveryLanguageHasAllTheEnglishTextsAndNoneIsEmpty) {
    const std::vector<XmlNode> english = XmlNode::parse(fileOf("en")).children("Record");
    // English is in the list too, since its own texts may not be empty either.
    for (const char* code : {"en", "fr", "it", "es", "de", "pt", "in"}) {
        SCOPED_TRACE(code);
        const XmlNode root = XmlNode::parse(fileOf(code));
        ASSERT_TRUE(root) << root.error();
        const std::vector<XmlNode> records = root.children("Record");
        // Stops here on a different count, because the loop below uses the same index in both
        // lists.
        ASSERT_EQ(records.size(), english.size());
        for (std::size_t id = 0; id < records.size(); ++id) {
            const ChapterText record(records[id]);
            EXPECT_EQ(keysOf(record), keysOf(ChapterText(english[id]))) << "record " << id;
            for (const auto& [key, text] : record.all()) {
                // Text made of nothing but spaces and line breaks counts as empty.
                EXPECT_NE(text.find_first_not_of(" \r\n"), std::string::npos) << id << " " << key;
            }
        }
        for (const Value& row : loadCatalogue(test::sourcePath("."))) {
            // A row's id is the index of its record, and the name must match in each language, so
            // chapter names stay untranslated.
            const ChapterText record(root.child("Record", row["id"].asInt()));
            EXPECT_EQ(record["A"] + record.cell(0), row["name"].asString());
        }
    }
}

// An editor that takes the file for UTF-8 leaves bytes that would still read, as rubbish.
TEST(LocalizationFiles, TheEnglishOneIsReallyInWindows1252) {
    const std::string bytes = fileOf("en");
    EXPECT_THAT(bytes, testing::StartsWith(R"(<?xml version="1.0" encoding="windows-1252"?>)"));
    // UTF-8 writes é as C3 A9, where Windows-1252 has the single byte E9. The last entry is the
    // replacement character, left where an editor could not read a byte.
    for (const char* startOfUtf8 : {"\xc2", "\xc3", "\xe2\x80", "\xef\xbf\xbd"}) {
        EXPECT_EQ(bytes.find(startOfUtf8), std::string::npos);
    }
    const ChapterText hubText(XmlNode::parse(bytes).child("Record", Localization::hubRecord));
    // Windows-1252 has the ellipsis as the byte 85; here it must arrive as UTF-8.
    EXPECT_THAT(hubText["P"], testing::EndsWith("…"));
}

} // namespace
} // namespace tv::hub
