/*
 * Indexes the clip and look elements of a scope's files by id, then resolves a clip under given
 * variables into a ClipDefinition. compile() follows the chain of `like` from the clip to what it
 * builds on, settling variables from strong to weak, and hands the chain with the final values to
 * ClipReader. Looks are expanded through a Setter, so that each caller decides which values may
 * replace which. Results are cached by element and variables, and callers hold references into
 * that cache.
 */
#include "runtime/timeline/ClipCompiler.hpp"

#include "runtime/timeline/ClipReader.hpp"

namespace tv {
namespace {

// Bounds both the recursion of looks and the length of a clip's `like` chain, so that a circle
// ends in an error.
constexpr int deepestLikeness = 32;

// The two sets stay in separate blocks, since a pair counts differently in each: a=1 outside gives
// "a=1" and two empty lines, while a=1 given starts with an empty line. The maps are sorted, so
// the order of insertion doesn't matter.
std::string keyOf(const Variables& outside, const Variables& given) {
    std::string key;
    for (const Variables* variables : {&outside, &given}) {
        for (const auto& [name, value] : *variables) {
            key.append(name).append("=").append(value).append("\n");
        }
        key += '\n';
    }
    return key;
}

} // namespace

ClipCompiler::ClipCompiler(const Resources& resources) : art_(resources) {
    for (const std::string& name : resources.namesUnder("clips/")) {
        try {
            // A list keeps its entries in place, so the reference handed to index() stays valid as
            // later files are added. A file that fails is noted as a fault, and the others are
            // still read.
            index(files_.emplace_back(name, *resources.find(name)));
        } catch (const ClipError& error) {
            faults_.emplace_back(error.what());
        }
    }
}

void ClipCompiler::index(const SourceFile& file) {
    for (const Element& element : Element(file, file.root()).children()) {
        const std::string id = element.node().attribute("id").value();
        if (!isAmong(element.tag(), "clip look") || id.empty()) {
            // The first element with an id keeps it. Clips and looks have separate maps, so one of
            // each may share an id.
            faults_.push_back(element.where() +
                              ": only a <clip> or <look> with an id can stand here");
        } else if (!(element.tag() == "clip" ? clips_ : looks_).emplace(id, element).second) {
            faults_.push_back(element.where() + ": the id '" + id + "' is used twice");
        }
    }
}

const Element& ClipCompiler::clip(std::string_view id) {
    const auto found = clips_.find(id);
    if (found == clips_.end()) {
        // A clip can be missing because its file could not be read, so the first fault goes along
        // as a hint.
        const std::string hint = faults_.empty() ? "" : " (" + faults_.front() + ")";
        throw ClipError("unknown clip '" + std::string(id) + "'" + hint);
    }
    idsUsed_.emplace(id);
    return found->second;
}

// Bases are assigned before the look's own attributes. If `b` is like `a`, and they set x to 2 and
// 1, `set` gets 1 and then 2, so a setter that overwrites ends with 2.
void ClipCompiler::assignLook(std::string_view id, const Variables& known, const Setter& set,
                              int depth) const {
    const auto found = looks_.find(id);
    if (found == looks_.end() || depth > deepestLikeness) {
        throw ClipError("unknown or circular look '" + std::string(id) + "'");
    }
    const std::string bases = found->second.text("like", known);
    for (const std::string_view base : split(bases, " ")) {
        assignLook(base, known, set, depth + 1);
    }
    assignOwn(found->second, known, "id like", set);
}

void ClipCompiler::assignLooks(const Element& element, const Variables& known,
                               const Setter& set) const {
    const std::string looks = element.text("look", known);
    try {
        for (const std::string_view id : split(looks, " ")) {
            assignLook(id, known, set);
        }
    } catch (const ClipError& error) {
        throw error.at(element.where());
    }
}

void ClipCompiler::assignOwn(const Element& element, const Variables& known,
                             std::string_view reserved, const Setter& set) {
    for (const pugi::xml_attribute attribute : element.node().attributes()) {
        if (!isAmong(attribute.name(), reserved)) {
            set(attribute.name(), element.filledIn(attribute.value(), known));
        }
    }
}

Variables ClipCompiler::variablesOf(const Element& element, const Variables& outside,
                                    std::string_view reserved) const {
    Variables own;
    if (element.has("look")) {
        // The values of a look may build on each other.
        Variables known = outside;
        // Each value goes into `known` at once, where the next one can use it, and into `own`,
        // which leaves out what merely came from outside.
        assignLooks(element, known, [&](const std::string& name, std::string value) {
            own[name] = known[name] = std::move(value);
        });
    }
    // The element's own values see the outside first, so that `top="{top}"` hands a value on.
    Variables known;
    if (!own.empty()) {
        known = outside;
        // insert() keeps what is there, so outside values win here. With top=1 outside and top=5
        // from the look, `{top}` gives 1; without the outside one it gives 5.
        known.insert(own.begin(), own.end());
    }
    assignOwn(element, known.empty() ? outside : known, reserved,
              [&](const std::string& name, std::string value) { own[name] = std::move(value); });
    return own;
}

Variables ClipCompiler::withLooks(Variables variables) const {
    // The setter changes `variables`, so the caller's own names are kept apart. Testing against
    // them lets a later look replace an earlier one's value but not the caller's.
    const Variables given = variables;
    const auto looks = given.find("look");
    for (const std::string_view id :
         split(looks == given.end() ? "" : looks->second.c_str(), " ")) {
        assignLook(id, variables, [&](const std::string& name, std::string value) {
            if (!given.contains(name)) {
                variables[name] = std::move(value);
            }
        });
    }
    return variables;
}

void ClipCompiler::applyDefaults(const Element& clip, Variables& variables) const {
    for (const Element& child : clip.children()) {
        if (child.tag() == "default" && child.isWanted(variables)) {
            // Names first set by this child may be set again by it, so its own attributes win over
            // its look. The set starts empty for each child, so a later default can't replace an
            // earlier one's value.
            std::set<std::string> setHere;
            const Setter set = [&](const std::string& name, std::string value) {
                if (!variables.contains(name) || setHere.contains(name)) {
                    setHere.insert(name);
                    variables[name] = std::move(value);
                }
            };
            assignLooks(child, variables, set);
            assignOwn(child, variables, "if look", set);
        }
    }
}

const ClipDefinition& ClipCompiler::compile(const Element& clip, const Variables& outside,
                                            const Variables& given) {
    auto key =
        std::pair<const void*, std::string>(clip.node().internal_object(), keyOf(outside, given));
    if (const auto found = compiled_.find(key); found != compiled_.end()) {
        return found->second;
    }

    // `fixed` holds the names that nothing further down the chain may change, while `variables`
    // also has the inherited ones, which an attribute may still replace. With color=red outside,
    // blue on the clip and green on its base, the clip turns red into blue, and green is then
    // refused.
    Variables fixed = given;
    Variables variables = given;
    variables.insert(outside.begin(), outside.end());
    std::vector<Element> lineage; // The clip, what it is like, and so on.
    for (Element next = clip; next;) {
        // A clip written in place has handed in its attributes as `given`.
        if (next.has("id")) {
            for (auto& [name, value] : variablesOf(next, variables, clipAttributes)) {
                if (fixed.emplace(name, value).second) {
                    variables[name] = std::move(value);
                }
            }
        }
        // Defaults come before `like` is read, because its text may use them.
        applyDefaults(next, variables);
        lineage.push_back(next);
        const std::string like = next.text("like", variables);
        if (lineage.size() > deepestLikeness) {
            next.fail("this clip is like itself");
        }
        try {
            next = like.empty() ? Element() : this->clip(like);
        } catch (const ClipError& error) {
            throw error.at(next.where());
        }
    }
    ClipDefinition definition = ClipReader(*this).read(lineage, std::move(variables));
    // Stored only once reading has succeeded, so a clip that failed is tried afresh. Map entries
    // don't move, so the returned reference outlasts later insertions.
    return compiled_.emplace(std::move(key), std::move(definition)).first->second;
}

} // namespace tv
