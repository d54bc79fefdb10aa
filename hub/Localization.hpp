#pragma once

#include "contract/ChapterText.hpp"
#include "runtime/core/EventDispatcher.hpp"
#include "runtime/xml/XmlNode.hpp"

namespace tv::hub {

// The texts of one language. Sends event::complete when its file has arrived; a file that is
// missing or malformed never arrives.
class Localization : public EventDispatcher {
public:
    static constexpr int hubRecord = 15;

    // Reads "localization/lang_CODE.xml" below the folder, in a later event.
    void request(const std::string& filesFolder, const std::string& code);

    bool hasArrived() const { return static_cast<bool>(localizedData_); }
    // Empty until the file has arrived, and for an id that it has no record for.
    ChapterText record(int id) const;
    const ChapterText& packageText() const { return packageText_; }

    // A text of the hub for an alert, which has no field whose words could stay as they are.
    std::string textOr(std::string_view attribute, std::string_view fallback) const;

private:
    void onLoadXML(const std::string& path);

    XmlNode localizedData_;
    ChapterText packageText_;
};

} // namespace tv::hub
