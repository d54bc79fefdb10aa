#pragma once

#include "runtime/timeline/ClipCompiler.hpp"

namespace tv {

constexpr std::string_view clipAttributes = "id length like class button abstract";

// Reads the elements of one clip into its definition.
class ClipReader {
public:
    explicit ClipReader(ClipCompiler& compiler) : compiler_(compiler) {}

    // `lineage` is the clip, the clip that it is like, and so on.
    ClipDefinition read(const std::vector<Element>& lineage, Variables variables);

private:
    // What holds for the children of an element.
    struct Surroundings {
        std::shared_ptr<const Variables> variables;
        int group = -1;
        bool below = false;
        Placement::Frames frames;
    };

    void readChildren(const Element& parent, const Surroundings& around);
    void readChild(const Element& element, const Surroundings& around);
    void readFrame(const Element& element, Surroundings around);
    void readRepeat(const Element& element, Surroundings around);
    void readAction(const Element& element, const Surroundings& around);
    void readAnimate(const Element& element, const Variables& variables);
    void readAttach(const Element& element, Surroundings around);
    void readPlacement(const Element& element, const Surroundings& around);
    ClipContent readClip(const Element& element, const Surroundings& around);
    PictureContent readArt(const Element& element, const Surroundings& around);
    std::vector<int> partsNamed(const Element& element, const std::string& name) const;
    void leaveOut(const Element& element);
    Placement::Frames framesOf(const Element& element, const std::string& text) const;
    int frameOf(const Element& element, std::string_view text) const;

    ClipCompiler& compiler_;
    ClipDefinition clip_;
    int lastPageEnd_ = 0;
    std::set<std::string> partsLeftOut_;
    // What must wait until all labels and the length are known.
    std::vector<std::function<void()>> later_;
};

} // namespace tv
