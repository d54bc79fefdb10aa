/*
 * Loads one language file and hands its texts to the hub, the chapters and the clip library. A
 * request reads the file later, stores the records and then announces them.
 */
#include "hub/Localization.hpp"

#include "runtime/core/Context.hpp"
#include "runtime/storage/Files.hpp"
#include "runtime/time/Timer.hpp"
#include "runtime/timeline/ClipLibrary.hpp"

namespace tv::hub {

void Localization::request(const std::string& filesFolder, const std::string& code) {
    // Even with a delay of 0 the load runs after the caller has returned, so a listener added just
    // after the request still hears the event.
    setTimeout(0, this, [this, path = filesFolder + "/localization/lang_" + code + ".xml"] {
        onLoadXML(path);
    });
}

ChapterText Localization::record(int id) const {
    return ChapterText(id < 0 ? XmlNode() : localizedData_.child("Record", id));
}

std::string Localization::textOr(std::string_view attribute, std::string_view fallback) const {
    return packageText_.find(attribute).value_or(std::string(fallback));
}

void Localization::onLoadXML(const std::string& path) {
    const std::optional<std::string> bytes = readFile(path);
    const XmlNode records = XmlNode::parse(bytes.value_or(""));
    // On failure the texts stay as they were and no event is sent, so whatever waits for
    // event::complete does not happen.
    if (!records) {
        logWarning(path + ": " + (bytes ? records.error() : "cannot be read"));
        return;
    }
    localizedData_ = records;
    // Must follow the assignment above, because record() looks in localizedData_.
    packageText_ = record(hubRecord);
    clipLibrary().setTextSource(
        [texts = packageText_](std::string_view key) { return texts.find(key); });
    // Sent last, so listeners already find the new texts and the clip library's source in place.
    dispatchEvent(event::complete);
}

} // namespace tv::hub
