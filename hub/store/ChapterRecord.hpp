#pragma once

#include "runtime/storage/Value.hpp"

namespace tv::hub {

// One chapter, as the store holds it; data/catalogue.xml explains the fields. Copies are that
// same record, and a change is written with the store's next flush.
class ChapterRecord {
public:
    explicit ChapterRecord(Value fields) : fields_(std::move(fields)) {}

    int id() const { return fields_["id"].asInt(); }
    // A plain file name.
    std::string path() const { return fields_["path"].asString(); }
    std::string thumb() const { return fields_["thumb"].asString(); }
    std::string oflurry() const { return fields_["oflurry"].asString(); }
    std::string url() const { return fields_["url"].asString(); }
    int yoyopos() const { return fields_["yoyopos"].asInt(); }
    int valPos() const { return fields_["valPos"].asInt(); }
    bool ratetounlock() const { return fields_["ratetounlock"].asInt() != 0; }
    bool newtag() const { return fields_["newtag"].asInt() != 0; }
    bool downloadable() const { return fields_["downloadable"].asInt() != 0; }

    bool completed() const { return fields_["completed"].asBool(); }
    bool downloaded() const { return fields_["downloaded"].asBool(); }
    void setCompleted(bool completed) const { fields_.set("completed", completed); }
    void setDownloaded(bool downloaded) const { fields_.set("downloaded", downloaded); }

private:
    Value fields_;
};

} // namespace tv::hub
