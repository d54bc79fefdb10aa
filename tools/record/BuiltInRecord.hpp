#pragma once

#include "runtime/xml/XmlNode.hpp"

namespace tv {

// The <Record> of a localization file whose key is this name, in either case; or no element.
XmlNode findRecord(const XmlNode& records, std::string_view name);

// The XML of a record with a chapter's <text> and <drop> elements laid over it.
// Throws std::runtime_error for wording that makes no sense.
std::string builtInRecord(const XmlNode& record, const XmlNode& wording);

} // namespace tv
