#pragma once

#include "runtime/core/Scope.hpp"

#include <functional>
#include <memory>

namespace tv {

class ClipCompiler;
class MovieClip;
class TextField;
struct ClipDefinition;

using Variables = std::map<std::string, std::string, std::less<>>;

// Names a clip of a module's library. An id converts to it; an unknown id is a fault.
struct ClipSource {
    ClipSource(std::string_view id, const Variables& variables = {}, Scope& scope = thisScope());
    ClipSource(const char* id, Scope& scope = thisScope())
        : ClipSource(std::string_view(id), {}, scope) {}
    ClipSource(const std::string& id, Scope& scope = thisScope())
        : ClipSource(std::string_view(id), {}, scope) {}
    ClipSource(const ClipDefinition& definition, Scope& scope, int startFrame)
        : definition(definition), scope(scope), startFrame(startFrame) {}

    const ClipDefinition& definition;
    Scope& scope;
    int startFrame = 1;
};

// The clips of one scope, read from its "clips/" files on first use. See docs/clip-format.md.
class ClipLibrary : public Object {
public:
    using TextSource = std::function<std::optional<std::string>(std::string_view key)>;

    explicit ClipLibrary(Scope& scope);
    ~ClipLibrary() override;

    // Clips with `class="name"` are made as T, which is constructed from a ClipSource.
    template <class T>
    void bind(const std::string& name) {
        classes_[name] = [](const ClipSource& source) -> Ref<MovieClip> { return make<T>(source); };
    }

    // Gives the texts of the fields that have a `key`, now and as they are made. Where it gives
    // nothing, the field stays as it is. Set it again when the texts have changed.
    void setTextSource(TextSource source);
    void supplyText(TextField& field);

    bool has(std::string_view id);
    std::vector<std::string> ids();
    const ClipDefinition& definition(std::string_view id, const Variables& variables = {});
    Ref<MovieClip> instantiate(const ClipDefinition& definition, int startFrame = 1);
    // For looking at art without its module: classes and sounds count for nothing.
    void leaveOutCode() { plain_ = true; }

    // Every fault of the library, as "file:line: what".
    std::vector<std::string> check();
    // One field for each text with a key that any clip can show, named "file:line" after its clip.
    std::vector<Ref<TextField>> sampleKeyedTexts();

private:
    ClipCompiler& compiler();

    std::unique_ptr<ClipCompiler> compiler_;
    std::map<std::string, std::function<Ref<MovieClip>(const ClipSource&)>> classes_;
    TextSource textSource_;
    std::vector<Weak<TextField>> keyedFields_;
    bool plain_ = false;
};

inline ClipLibrary& clipLibrary(Scope& scope = thisScope()) {
    return scope.attachment<ClipLibrary>();
}

} // namespace tv
