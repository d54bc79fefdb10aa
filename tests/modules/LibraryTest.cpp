/*
 * Loads each built module without opening its chapter and checks its clip library in three ways:
 * for faults of its own, against the clips its code expects, and for room for the texts of every
 * language. The failures are added one by one without stopping, so a single run lists everything
 * that is wrong with a module.
 */
#include "BuiltModules.hpp"
#include "kit/bridge/DefaultRecord.hpp"
#include "runtime/Engine.hpp"
#include "runtime/modules/LoadedModule.hpp"
#include "runtime/text/TextField.hpp"
#include "runtime/timeline/ClipNeeds.hpp"
#include "tests/support/Files.hpp"
#include "tools/record/BuiltInRecord.hpp"

namespace tv::test {
namespace {

// An entry is part of a file name: "fr" stands for localization/lang_fr.xml, which has to exist
// once the entry is added.
constexpr const char* languages[] = {"en", "fr", "it", "es", "de", "pt", "in"};

class LibraryTest : public ::testing::TestWithParam<BuiltModule> {
protected:
    // The keys of the records that the hub can hand to this module. One whose own key is not in
    // the catalogue is served in place of every downloadable chapter.
    std::vector<std::string> recordKeys() {
        const ChapterText own = kit::defaultRecord(module->scope());
        // The key is put together from two cells of the module's built-in record and compared with
        // the names in the catalogue.
        const std::string key = own["A"] + own.cell(0);
        std::vector<std::string> served;
        const XmlNode catalogue = XmlNode::parse(contentsOf(sourcePath("data/catalogue.xml")));
        for (const XmlNode& chapter : catalogue.children("chapter")) {
            if (chapter.child("name").text() == key) {
                // A match counts alone, even if other chapters have been collected before it.
                return {key};
            }
            if (chapter.child("downloadable").text() == "1" && GetParam().isDownloadable) {
                served.push_back(chapter.child("name").text());
            }
        }
        // For a built-in module without a match this is empty, which the text test reports as a
        // failure.
        return served;
    }

    // The order of these members matters: the engine needs the platform, and the library belongs
    // to the module's scope. They are destroyed in reverse, so the module stays loaded as long as
    // the reference to its library exists.
    Platform platform;
    Engine engine{platform, {}};
    std::shared_ptr<LoadedModule> module = LoadedModule::fromFile(GetParam().path);
    ClipLibrary& library = clipLibrary(module->scope());
};

TEST_P(LibraryTest, HasNoFaults) {
    for (const std::string& fault : library.check()) {
        ADD_FAILURE() << fault;
    }
}

// A clip renamed or retimed in the art fails here, rather than in the hands of a player.
TEST_P(LibraryTest, HasWhatItsCodeExpects) {
    const std::string name = "chapters/" + GetParam().name + "/expected-clips.txt";
    const std::string needs = contentsOf(sourcePath(name));
    // Only a downloadable module may come without expectations; for a built-in one the same lack
    // is a failure.
    if (needs.empty() && GetParam().isDownloadable) {
        GTEST_SKIP() << "a card declares nothing";
    }
    ASSERT_FALSE(needs.empty()) << name << " should say what the chapter's code asks of its clips";
    for (const std::string& fault : checkClipNeeds(library, name, needs)) {
        ADD_FAILURE() << fault;
    }
}

TEST_P(LibraryTest, EveryKeyedTextExistsAndFitsInEveryLanguage) {
    // The same sample fields are filled again for each record, so one field in a module that
    // serves 3 chapters is measured 3 times 7 languages, 21 times.
    const std::vector<Ref<TextField>> fields = library.sampleKeyedTexts();
    const std::vector<std::string> keys = recordKeys();
    ASSERT_FALSE(keys.empty()) << "the catalogue does not list this chapter";
    for (const std::string language : languages) {
        const std::string file = "localization/lang_" + language + ".xml";
        const XmlNode records = XmlNode::parse(contentsOf(sourcePath(file)));
        for (const std::string& key : keys) {
            const ChapterText record(findRecord(records, key));
            for (const Ref<TextField>& field : fields) {
                const std::string text = record[field->key];
                field->setMarkup(text);
                // A missing text is asked for first, because an empty field would fit and hide it.
                if (text.empty() || !field->fits()) {
                    ADD_FAILURE() << field->name << ": text " << field->key << " of " << key
                                  << " in " << file
                                  << (text.empty() ? " is missing" : " does not fit: " + text);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Built, LibraryTest, ::testing::ValuesIn(builtModules()),
                         ::testing::PrintToStringParamName());

} // namespace
} // namespace tv::test
