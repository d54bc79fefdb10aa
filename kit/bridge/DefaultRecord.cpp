/*
 * Reads default-record.xml from the scope's resources into a text record, empty without the file.
 */
#include "kit/bridge/DefaultRecord.hpp"

#include "runtime/xml/XmlNode.hpp"

namespace tv::kit {

ChapterText defaultRecord(Scope& scope) {
    const auto file = scope.resources().find("default-record.xml");
    return file ? ChapterText(XmlNode::parse(*file)) : ChapterText();
}

} // namespace tv::kit
