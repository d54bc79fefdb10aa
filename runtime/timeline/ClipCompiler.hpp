#pragma once

#include "runtime/timeline/ArtSheets.hpp"
#include "runtime/timeline/ClipDefinition.hpp"

#include <list>
#include <set>

namespace tv {

// Reads a scope's clip files, and works out what a clip is under given variables.
class ClipCompiler {
public:
    explicit ClipCompiler(const Resources& resources);

    // `outside` is what the clip inherits; `given` holds over the clip's own attributes.
    const ClipDefinition& compile(const Element& clip, const Variables& outside,
                                  const Variables& given);
    // The element with this id. Throws if there is none.
    const Element& clip(std::string_view id);
    // The variables that an element's attributes set, but for the `reserved` ones.
    Variables variablesOf(const Element& element, const Variables& outside,
                          std::string_view reserved) const;
    // The same, and all that their `look` stands for.
    Variables withLooks(Variables variables) const;

    ArtSheets& art() { return art_; }
    const std::map<std::string, Element, std::less<>>& clips() const { return clips_; }
    const std::list<SourceFile>& files() const { return files_; }
    // What was wrong with the files as such.
    const std::vector<std::string>& faults() const { return faults_; }
    // The ids that clips have asked for so far.
    const std::set<std::string, std::less<>>& idsUsed() const { return idsUsed_; }

private:
    using Setter = std::function<void(const std::string& name, std::string value)>;

    void index(const SourceFile& file);
    // These call `set` for each variable, weakest first. Values are filled in from `known` as it
    // is at that moment.
    void assignLook(std::string_view id, const Variables& known, const Setter& set,
                    int depth = 0) const;
    void assignLooks(const Element& element, const Variables& known, const Setter& set) const;
    static void assignOwn(const Element& element, const Variables& known, std::string_view reserved,
                          const Setter& set);
    void applyDefaults(const Element& clip, Variables& variables) const;

    ArtSheets art_;
    std::list<SourceFile> files_;
    std::map<std::string, Element, std::less<>> clips_;
    std::map<std::string, Element, std::less<>> looks_;
    std::vector<std::string> faults_;
    std::set<std::string, std::less<>> idsUsed_;
    std::map<std::pair<const void*, std::string>, ClipDefinition> compiled_;
};

} // namespace tv
