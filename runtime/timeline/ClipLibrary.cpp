/*
 * Hands out the clips of a scope: it compiles definitions on request, makes them into MovieClips
 * or their bound classes, and keeps track of fields whose text comes from a source. check() and
 * sampleKeyedTexts() both run a Survey, which compiles the clips not marked abstract and forces
 * what is otherwise loaded late. The compiler and its cache are shared by these calls, so pointers
 * to definitions serve as their identity.
 */
#include "runtime/timeline/ClipLibrary.hpp"

#include "runtime/text/TextField.hpp"
#include "runtime/timeline/ClipCompiler.hpp"
#include "runtime/timeline/MovieClip.hpp"
#include "runtime/timeline/UnreadAttributes.hpp"

#include <algorithm>

namespace tv {
namespace {

// Goes through every clip of a library and all that can stand inside it.
class Survey {
public:
    explicit Survey(ClipCompiler& compiler) {
        // Put aside until the loop is over, because idsUsed() keeps growing while clips are
        // compiled and visited.
        std::vector<std::pair<std::string, std::string>> unfilled;
        for (const auto& [id, element] : compiler.clips()) {
            try {
                if (!element.has("abstract")) {
                    visit(compiler.compile(element, {}, {}), 0);
                }
            } catch (const ClipError& error) {
                if (error.unknownVariable) {
                    unfilled.emplace_back(id, error.what());
                } else {
                    faults.insert(error.what());
                }
            }
        }
        // A clip that others use may leave its variables to them.
        for (const auto& [id, message] : unfilled) {
            if (!compiler.idsUsed().contains(id)) {
                faults.insert(
                    std::string(message).append(" (in the clip '").append(id).append("')"));
            }
        }
        faults.insert(compiler.faults().begin(), compiler.faults().end());
    }

    std::set<const ClipDefinition*> clips;
    // A set, since the same fault can turn up by way of several clips.
    std::set<std::string> faults;

private:
    // A clip is entered in `clips` only after its contents. Entered first, a clip that stands
    // inside itself would be met as already known, and the circle would go unnoticed.
    void visit(const ClipDefinition& clip, int depth) {
        if (depth > 48) {
            throw ClipError("this clip stands inside itself").at(clip.where);
        }
        if (clips.contains(&clip)) {
            return;
        }
        for (const Placement& placement : clip.placements) {
            try {
                if (const auto* art = std::get_if<PictureContent>(&placement.content)) {
                    // Called for its errors alone; the picture itself isn't needed here.
                    art->picture();
                } else if (const auto* inner = std::get_if<ClipContent>(&placement.content)) {
                    visit(inner->definition(), depth + 1);
                    // Throws if the start is a label that the inner clip doesn't have.
                    inner->definition().frameNamed(inner->start.empty() ? "1" : inner->start);
                }
            } catch (const ClipError& error) {
                // An unknown variable goes up to the constructor, which decides whether it counts.
                // In a circle the error starts at depth 49, passes through the levels down to 33
                // and is noted once at 32, rather than being caught at the level just above it.
                if (error.unknownVariable || depth > 32) {
                    throw;
                }
                faults.insert(error.at(placement.where).what());
            }
        }
        clips.insert(&clip);
    }
};

} // namespace

ClipSource::ClipSource(std::string_view id, const Variables& variables, Scope& scope)
    : definition(clipLibrary(scope).definition(id, variables)), scope(scope) {}

ClipLibrary::ClipLibrary(Scope& scope) : Object(scope) {}

// Stands here because the header only declares ClipCompiler, and unique_ptr needs the whole type
// to delete it.
ClipLibrary::~ClipLibrary() = default;

ClipCompiler& ClipLibrary::compiler() {
    if (!compiler_) {
        compiler_ = std::make_unique<ClipCompiler>(scope().resources());
    }
    return *compiler_;
}

void ClipLibrary::setTextSource(TextSource source) {
    textSource_ = std::move(source);
    // The list is emptied first, because supplyText() enters each field again, and adding to a
    // vector while going through it would break the loop. Fields that are gone drop out on the
    // way.
    for (const Weak<TextField>& field : std::exchange(keyedFields_, {})) {
        if (field) {
            supplyText(*field);
        }
    }
}

void ClipLibrary::supplyText(TextField& field) {
    std::erase(keyedFields_, nullptr);
    // The field is entered even if there is no source or no text yet, so that a source set later
    // can reach it.
    keyedFields_.emplace_back(field);
    if (const auto text = textSource_ ? textSource_(field.key) : std::nullopt) {
        field.setMarkup(*text);
    }
}

bool ClipLibrary::has(std::string_view id) {
    return compiler().clips().contains(id);
}

std::vector<std::string> ClipLibrary::ids() {
    std::vector<std::string> ids;
    for (const auto& [id, element] : compiler().clips()) {
        ids.push_back(id);
    }
    return ids;
}

const ClipDefinition& ClipLibrary::definition(std::string_view id, const Variables& variables) {
    // The variables go in as `given`, so they and the values of their looks win over the clip's
    // own attributes. Going through clip() also marks the id as used.
    return compiler().compile(compiler().clip(id), {}, compiler().withLooks(variables));
}

Ref<MovieClip> ClipLibrary::instantiate(const ClipDefinition& definition, int startFrame) {
    // Lives only until this call returns, so a bound class must not keep a reference to the source
    // itself.
    const ClipSource source(definition, scope(), startFrame);
    if (definition.className.empty() || plain_) {
        return make<MovieClip>(source);
    }
    const auto bound = classes_.find(definition.className);
    if (bound == classes_.end()) {
        // A missing class shows only when such a clip is made; check() finds it beforehand.
        throw ClipError("no class is bound as '" + definition.className + "'").at(definition.where);
    }
    return bound->second(source);
}

std::vector<std::string> ClipLibrary::check() {
    Survey survey(compiler());
    survey.faults.merge(unreadAttributes(compiler().files(), scope().resources()));
    for (const ClipDefinition* clip : survey.clips) {
        if (!clip->className.empty() && !classes_.contains(clip->className) && !plain_) {
            survey.faults.insert(clip->where + ": no class is bound as '" + clip->className + "'");
        }
        for (const FrameAction& action : clip->actions) {
            if (action.kind == FrameAction::Kind::Sound && !plain_ &&
                !scope().resources().find("sounds/" + action.name + ".ogg")) {
                survey.faults.insert(action.where + ": unknown sound '" + action.name + "'");
            }
        }
    }
    // Coming from a set, the faults are sorted and free of repeats.
    return {survey.faults.begin(), survey.faults.end()};
}

std::vector<Ref<TextField>> ClipLibrary::sampleKeyedTexts() {
    std::vector<Ref<TextField>> fields;
    // The loop holds on to a member of the temporary Survey, which keeps the whole Survey alive
    // until the loop ends.
    for (const ClipDefinition* clip : Survey(compiler()).clips) {
        for (const Placement& placement : clip->placements) {
            const auto* text = std::get_if<TextContent>(&placement.content);
            // Reads `text` without a test, so it may run only after the null check below. A key
            // shown in two formats gives two fields.
            const auto isSame = [&](const Ref<TextField>& field) {
                return field->key == text->key && field->format == text->format;
            };
            if (text != nullptr && !text->key.empty() && std::ranges::none_of(fields, isSame)) {
                // The cast holds because text content is made into a TextField.
                fields.emplace_back(static_cast<TextField&>(*placement.instantiate(scope(), 1)));
                fields.back()->name = placement.where;
            }
        }
    }
    return fields;
}

} // namespace tv
