/*
 * Cuts one drawing, or a whole sheet, out of an SVG file into a body that stands alone. picture()
 * finds the sheet and the element; a Cutter then copies the element inside groups that carry its
 * ancestors' paint, and adds the styles and whatever it refers to as definitions. Variables are
 * filled in during the copy. Sheets are kept by file name and pictures by their finished body.
 */
#include "runtime/timeline/ArtSheets.hpp"

#include "runtime/render/SvgPicture.hpp"

#include <set>

namespace tv {
namespace {

// Both lists are words separated by spaces, for isAmong().
constexpr std::string_view shapes = "path rect circle ellipse line polyline polygon";
// Left out when an element is written as a plain group: they name, place or composite that element
// itself, while attributes such as fill pass down to its children.
constexpr std::string_view notInherited =
    "id transform x y width height viewBox preserveAspectRatio version xmlns xmlns:xlink opacity "
    "display clip-path mask filter";

void appendEscaped(std::string& out, std::string_view text) {
    for (const char c : text) {
        if (c == '&' || c == '<' || c == '"') {
            // The character's number is written, so a&b becomes a&#38;b.
            out += "&#" + std::to_string(c) + ";";
        } else {
            out += c;
        }
    }
}

} // namespace

// Serves a single cut, as its output and its sets are never cleared.
class ArtSheets::Cutter {
public:
    Cutter(const Sheet& sheet, const Variables& variables) : sheet_(sheet), variables_(variables) {}

    std::string cut(pugi::xml_node drawing) {
        openAncestors(drawing.parent());
        // A root or symbol becomes a group: a symbol draws nothing by itself, and a root would
        // bring its own size and view box.
        write(drawing,
              drawing == sheet_.file.root() || drawing.name() == std::string_view("symbol"));
        // Walks the same ancestors as openAncestors(), to close one group for each it opened.
        for (auto above = drawing.parent(); above.type() == pugi::node_element;
             above = above.parent()) {
            out_ += "</g>";
        }
        out_ += "<defs>";
        for (const pugi::xml_node style : sheet_.styles) {
            write(style);
        }
        // Writing an element can ask for more, so this runs until none is left. Elements already
        // written are skipped: no id comes out twice for being asked for twice, and references
        // that form a circle come to an end.
        while (!wanted_.empty()) {
            const pugi::xml_node next = wanted_.back();
            wanted_.pop_back();
            if (!written_.contains(next)) {
                write(next);
            }
        }
        return out_ + "</defs>";
    }

    // Has its answer only after cut(), which finds it out while writing attributes.
    bool hasLayers() const { return hasLayers_; }

private:
    // The elements around a drawing hand down their paint, but not their place.
    void openAncestors(pugi::xml_node node) {
        if (node.type() == pugi::node_element) {
            // The outermost comes first, so that nearer ancestors override its paint.
            openAncestors(node.parent());
            out_ += "<g";
            writeAttributes(node, true);
            out_ += '>';
        }
    }

    void write(pugi::xml_node node, bool asGroup = false) {
        if (node.type() != pugi::node_element) {
            const bool isStyle = node.parent().name() == std::string_view("style");
            // Style text is copied without filling in variables; other text gets them.
            appendEscaped(out_, isStyle ? node.value() : filledIn(node, node.value()));
            return;
        }
        if (node.attribute("id")) {
            // Noted before the children are written, so a reference back to this element is
            // already settled.
            written_.insert(node);
        }
        const std::string tag = asGroup ? "g" : node.name();
        out_ += '<' + tag;
        writeAttributes(node, asGroup);
        out_ += '>';
        for (const pugi::xml_node child : node.children()) {
            write(child);
        }
        out_ += "</" + tag + '>';
    }

    void writeAttributes(pugi::xml_node node, bool inheritedOnly) {
        // An element with opacity is drawn through a layer as large as the whole drawing. On a
        // single shape, the opacity of its paint looks the same and costs nothing.
        const bool foldOpacity = isAmong(node.name(), shapes) && !node.attribute("fill-opacity") &&
                                 !node.attribute("stroke-opacity");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            if (inheritedOnly && isAmong(name, notInherited)) {
                continue;
            }
            const std::string value = filledIn(node, attribute.value());
            // Folding happens only where neither paint opacity is given, as an attribute may not
            // appear twice in a tag.
            if (name == "opacity" && foldOpacity) {
                writeAttribute("fill-opacity", value);
                writeAttribute("stroke-opacity", value);
                continue;
            }
            // Style and class count as well, since CSS can bring in an opacity that is not visible
            // here. Attributes skipped above do not count.
            hasLayers_ =
                hasLayers_ || isAmong(name, "opacity mask filter style class clipPathUnits");
            writeAttribute(name, value);
            if (name.ends_with("href") && value.starts_with('#')) {
                want(node, std::string_view(value).substr(1));
            } else if (const auto url = value.find("url(#"); url != std::string::npos) {
                // The 5 is the length of "url(#": in "url(#g1)" the bracket is at 7, which leaves
                // 2 characters, "g1".
                want(node, std::string_view(value).substr(url + 5, value.find(')', url) - url - 5));
            }
        }
    }

    void writeAttribute(std::string_view name, std::string_view value) {
        out_.append(" ").append(name).append("=\"");
        appendEscaped(out_, value);
        out_ += '"';
    }

    void want(pugi::xml_node from, std::string_view id) {
        const auto found = sheet_.elements.find(id);
        if (found == sheet_.elements.end()) {
            throw ClipError("unknown id '" + std::string(id) + "'").at(sheet_.file.where(from));
        }
        // Queued and not written here, because the output is in the middle of a start tag.
        wanted_.push_back(found->second);
    }

    std::string filledIn(pugi::xml_node node, std::string_view text) const {
        return Element(sheet_.file, node).filledIn(text, variables_);
    }

    const Sheet& sheet_;
    const Variables& variables_;
    std::string out_;
    std::vector<pugi::xml_node> wanted_;
    std::set<pugi::xml_node> written_;
    bool hasLayers_ = false;
};

ArtSheets::Sheet::Sheet(const std::string& name, std::string_view bytes) : file(name, bytes) {
    // The predicate returns false throughout, which makes the search visit every descendant of the
    // root.
    file.root().find_node([this](pugi::xml_node node) {
        const pugi::xml_attribute id = node.attribute("id");
        if (id && !elements.emplace(id.value(), node).second) {
            Element(file, node).fail(std::string("the id '") + id.value() + "' is used twice");
        }
        if (node.name() == std::string_view("style")) {
            styles.push_back(node);
        }
        return false;
    });
}

const ArtSheets::Sheet& ArtSheets::sheet(const std::string& name) {
    const std::optional<std::string_view> bytes = resources_.find(name);
    if (!bytes) {
        throw ClipError("there is no file " + name);
    }
    // The file is parsed only when its name is not yet in the map.
    return sheets_.try_emplace(name, name, *bytes).first->second;
}

PicturePtr ArtSheets::picture(std::string_view source, const Variables& variables) {
    // "hero.svg#arm" means the element "arm" of art/hero.svg; without a hash the whole sheet is
    // drawn.
    const std::size_t hash = source.find('#');
    const Sheet& from = sheet("art/" + std::string(source.substr(0, hash)));
    pugi::xml_node drawing = from.file.root();
    // Stays empty for a single element, and for a sheet without a view box.
    std::optional<Rect> page;
    if (hash != std::string_view::npos) {
        const auto found = from.elements.find(source.substr(hash + 1));
        if (found == from.elements.end()) {
            throw ClipError("unknown art '" + std::string(source) + "'");
        }
        drawing = found->second;
    } else if (const Element root(from.file, drawing); root.has("viewBox")) {
        const std::vector<double> box = root.numbers("viewBox", variables, 4);
        page = Rect{box[0], box[1], box[2], box[3]};
    }
    Cutter cutter(from, variables);
    // Must come before hasLayers() is read below.
    std::string body = cutter.cut(drawing);
    auto made = std::make_shared<SvgPicture>(std::string(source), std::move(body), page,
                                             cutter.hasLayers());
    // Two requests that yield the same body share the picture made first. The key is read from the
    // picture, as the local body has been moved away.
    return pictures_.try_emplace(made->body(), made).first->second;
}

} // namespace tv
