// Draws a clip's frames side by side. It reads the source tree, so art needs no build to be seen.
#include "contract/ChapterText.hpp"
#include "runtime/Engine.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/display/Bitmap.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/storage/Files.hpp"
#include "runtime/timeline/Substitution.hpp"
#include "runtime/xml/XmlNode.hpp"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <fstream>
#include <list>

namespace {

using namespace tv;
namespace fs = std::filesystem;

// Fixed when the tool is built, so kit, catalogue and texts are found from any working directory.
const fs::path sourceTree = TUVALYN_SOURCE_DIR;
constexpr double captionHeight = 26;
constexpr double gap = 6;

// Empty lists and zeros mean "choose for me": makeCells picks the frames and ticks, boxToShow the
// box, drawSheet the scale and columns.
struct Options {
    std::string library;
    std::string clips;
    std::string output = "sheet.png";
    std::vector<int> frames;
    std::vector<int> ticks;
    std::vector<std::string> variables;
    std::vector<double> box;
    std::string language = "en";
    std::string background = "#d9cfe0";
    double scale = 0;
    int columns = 0;
    bool check = false;
    bool list = false;
};

// One picture of the sheet. The clip is kept in the state makeCell brought it to and is drawn from
// there without further ticks.
struct Cell {
    std::string caption;
    Ref<MovieClip> clip;
};

std::string contentsOf(const fs::path& path) {
    return readFile(path).value_or("");
}

void addFiles(const fs::path& folder, const std::string& prefix, const std::string& extension) {
    // Keeps the files' bytes for the whole run. A list never moves its elements, so a reference
    // handed to add stays valid while later files are appended.
    static std::list<std::string> kept;
    // With an error code, a folder that does not exist gives an empty iteration instead of an
    // exception, so a library may lack art/ or clips/.
    std::error_code missing;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder, missing)) {
        if (entry.path().extension() == extension) {
            // Keys are the prefix plus the path below the folder: a/b.svg under art becomes
            // art/a/b.svg.
            appScope().resources().add(prefix + fs::relative(entry, folder).string(),
                                       kept.emplace_back(contentsOf(entry)));
        }
    }
}

void openLibrary(const Options& options) {
    fs::path folder = options.library;
    // Both candidates are built from the name as typed before the loop runs. If both are folders,
    // the one under chapters wins; if neither is, the name stays as typed, relative to the working
    // directory. An absolute path replaces the source tree when joined to it, so it also works.
    for (const fs::path& known : {sourceTree / folder, sourceTree / "chapters" / folder}) {
        folder = fs::is_directory(known) ? known : folder;
    }
    addFiles(sourceTree / "kit/art", "art/kit/", ".svg");
    addFiles(sourceTree / "kit/art", "clips/kit/", ".xml");
    // The kit's own files were added above under their kit/ prefix and are not added again as a
    // chapter's.
    if (folder != sourceTree / "kit") {
        addFiles(folder / "art", "art/", ".svg");
        addFiles(folder / "clips", "clips/", ".xml");
    }
    clipLibrary().leaveOutCode();

    int record = 15; // The hub's.
    for (const XmlNode& chapter :
         XmlNode::parse(contentsOf(sourceTree / "data/catalogue.xml")).children()) {
        // A chapter is recognised by its module's file name without extension, which must equal
        // the folder's last part. With no match the number above stays.
        if (fs::path(chapter.child("path").text()).stem() == folder.filename()) {
            record = std::stoi(chapter.child("id").text());
        }
    }
    const fs::path file = sourceTree / "localization" / ("lang_" + options.language + ".xml");
    const ChapterText texts(XmlNode::parse(contentsOf(file)).child("Record", record));
    // The lambda holds its own copy of the texts, because it is called after this function has
    // returned.
    clipLibrary().setTextSource([texts](std::string_view key) { return texts.find(key); });
}

// "pose=walk,run" gives a set of variables for each value.
std::vector<std::pair<std::string, Variables>>
variations(const std::vector<std::string>& settings) {
    // Starts from one set without variables, so that no settings still give one cell. Each setting
    // multiplies the sets: two values for one and three for the next make six.
    std::vector<std::pair<std::string, Variables>> all{{}};
    for (const std::string& setting : settings) {
        const std::size_t equals = setting.find('=');
        const auto values = split(std::string_view(setting).substr(equals + 1), ",");
        // The exchange empties the list and keeps the old sets alive for the loop, so new ones can
        // be appended without disturbing the iteration.
        for (const auto& [caption, variables] : std::exchange(all, {})) {
            for (const std::string_view value : values) {
                // A value is named in the caption only if its setting has several; a single one is
                // the same in all cells and would tell them apart in nothing.
                all.emplace_back(values.size() > 1 ? caption + std::string(value) + " " : caption,
                                 variables);
                all.back().second[setting.substr(0, equals)] = value;
            }
        }
    }
    return all;
}

std::vector<int> framesToShow(MovieClip& clip) {
    constexpr int most = 12;
    std::vector<int> frames;
    const int count = std::min(clip.totalFrames(), most);
    frames.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Spreads the picks evenly from the first frame to the last: 23 frames give 1, 3, 5 and so
        // on to 23, and up to twelve frames are all shown. The max avoids a division by zero for a
        // clip of one frame.
        frames.push_back(1 + i * (clip.totalFrames() - 1) / std::max(count - 1, 1));
    }
    return frames;
}

// Comes to the frame by single steps, so that the clips inside move on as they would in play.
Cell makeCell(std::string_view id, const Variables& variables, int frame, int ticks) {
    const Ref<MovieClip> clip = makeClip(id, variables);
    // The target is capped at the last frame, so a number past the end still ends the loop; the
    // caption keeps the number asked for.
    while (clip->currentFrame() < std::min(frame, clip->totalFrames())) {
        // Stopped, the clip itself stays put while the clips inside advance; gotoAndPlay then
        // moves it on by exactly one frame.
        clip->stop();
        MovieClip::advanceAll(*clip);
        clip->gotoAndPlay(clip->currentFrame() + 1);
        clip->visible = true;
        // The step asked for frame 2 or later, so being at frame 1 means the clip was sent back.
        // Without the break the loop could go round forever.
        if (clip->currentFrame() == 1) {
            break; // It has hidden itself.
        }
    }
    // From here the clip plays freely, and due scripts run after each tick, unlike in the steps
    // above.
    for (int i = 0; i < ticks; ++i) {
        MovieClip::advanceAll(*clip);
        MovieClip::runDueScripts();
    }
    // Frame 5 after 12 ticks is captioned "5+12", followed by the label the clip is then at.
    std::string caption = std::to_string(frame) + (ticks > 0 ? "+" + std::to_string(ticks) : "");
    return {caption + " " + std::string(clip->currentLabel()), clip};
}

std::vector<Cell> makeCells(const Options& options) {
    std::vector<Cell> cells;
    const auto ids = split(options.clips, ",");
    const auto sets = variations(options.variables);
    // One clip in one variation with at most one tick count shows up to twelve of its frames.
    // Anything more is a comparison and takes just frame 1 of each, unless frames were given.
    const bool single = ids.size() * sets.size() == 1 && options.ticks.size() <= 1;
    for (const std::string_view id : ids) {
        for (const auto& [caption, variables] : sets) {
            std::vector<int> frames = options.frames;
            if (frames.empty()) {
                // This clip is made only to count its frames. Each cell below makes its own, since
                // stepping changes a clip's state.
                frames = single ? framesToShow(*makeClip(id, variables)) : std::vector{1};
            }
            for (const int frame : frames) {
                for (const int ticks : options.ticks.empty() ? std::vector{0} : options.ticks) {
                    cells.push_back(makeCell(id, variables, frame, ticks));
                    // Puts the clip's id, if there are several, and the varied values before the
                    // frame number, as in "id walk 5+6".
                    cells.back().caption.insert(0, (ids.size() > 1 ? std::string(id) + " " : "") +
                                                       caption);
                }
            }
        }
    }
    return cells;
}

// One box serves all cells, so that they share a scale and line up with each other.
Rect boxToShow(const Options& options, const std::vector<Cell>& cells) {
    if (!options.box.empty()) {
        // The command line accepts --box only with exactly four numbers, so these indexes exist.
        return {options.box[0], options.box[1], options.box[2], options.box[3]};
    }
    Rect box;
    for (const Cell& cell : cells) {
        box = box.united(cell.clip->localBounds());
    }
    const Rect stage{0, 0, stageWidth, stageHeight};
    // Clips that together cover the stage, give or take a unit, are shown cut to the stage, which
    // hides what waits outside it. Art twice as wide as the stage or wider is shown whole, with a
    // margin.
    const bool isScreen =
        box.inflated(1).intersection(stage) == stage && box.width < 2 * stageWidth;
    return isScreen ? stage : box.inflated(8);
}

Image drawSheet(const Options& options, const std::vector<Cell>& cells) {
    const Rect box = boxToShow(options, cells);
    const int count = static_cast<int>(cells.size());
    // Aims at a sheet about 1.3 times as wide as high. Twelve square cells give the root of 15.6,
    // about 3.95; less 0.2 and rounded up, that is 4 columns. The 0.2 keeps a slight excess, such
    // as 4.1, from adding a column.
    const int fitting =
        static_cast<int>(std::ceil(std::sqrt(count * 1.3 * box.height / box.width) - 0.2));
    const int columns = options.columns > 0 ? options.columns : std::clamp(fitting, 1, count);
    // Rounds up, so 13 cells in 4 columns get a fourth row.
    const int rows = (count + columns - 1) / columns;
    // Shrinks the pictures to fit 1900 by 1500, not counting gaps and captions, and enlarges them
    // at most twofold, or not at all from a width of 500. Four columns and three rows of 100 by
    // 100 could take 4.75, but get 2.
    const double scale = options.scale > 0
                             ? options.scale
                             : std::min({1900 / (columns * box.width), 1500 / (rows * box.height),
                                         1.0 + (box.width < 500)});
    // A single cell gets no room for its caption, which then falls below the area that is drawn.
    const double captionRoom = cells.size() > 1 ? captionHeight : 0;
    const Point step{box.width * scale + gap, box.height * scale + captionRoom};
    Sprite sheet;
    sheet.addChild(make<Shape>())
        .drawRect({0, 0, step.x * columns, step.y * rows}, {Color::rgb(0xffffff)});
    for (int i = 0; i < count; ++i) {
        const int row = i / columns;
        // Rounded down so that each cell starts on a whole pixel.
        const Point corner{std::floor(i % columns * step.x), std::floor(row * step.y)};
        Sprite& frame = sheet.addChild(make<Sprite>());
        frame.moveTo(corner);
        frame.setScale(scale);
        // The pivot brings the box's corner, not the clip's origin, to the cell's corner; the crop
        // keeps art outside the box from covering the neighbours.
        frame.pivot = {box.x, box.y};
        frame.crop = box;
        frame.addChild(make<Shape>())
            .drawRect(box, {Color::parse(options.background).value_or(Color{})});
        frame.addChild(cells[i].clip);
        TextField& caption = sheet.addChild(make<TextField>(
            TextFormat{.size = 15, .width = step.x - gap, .height = captionHeight}));
        caption.moveTo(corner + Point{0, box.height * scale});
        caption.setText(cells[i].caption);
    }
    // Leaves off the gap after the last column.
    return drawToImage(sheet, {0, 0, step.x * columns - gap, step.y * rows});
}

int run(const Options& options) {
    Platform platform;
    Engine engine(platform, {});
    openLibrary(options);
    // Checking and listing end here without drawing anything; a library named without clips is
    // listed.
    if (options.check || options.list || options.clips.empty()) {
        const auto lines = options.check ? clipLibrary().check() : clipLibrary().ids();
        for (const std::string& line : lines) {
            std::cout << line << '\n';
        }
        return options.check && !lines.empty() ? 1 : 0;
    }
    std::ofstream file(options.output, std::ios::binary);
    file << drawSheet(options, makeCells(options)).toPng();
    // The flush brings out errors that buffering would hide, and also catches a file that never
    // opened.
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + options.output);
    }
    // Faults counted by the engine give status 1 even though the sheet has been written.
    return engine.faultCount() > 0 ? 1 : 0;
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app(
        "Draws a clip of a library as a sheet of its frames, without running any of its code.");
    app.add_option("library", options.library,
                   "A chapter's name, hub, kit, or a folder with art/ and clips/")
        ->required();
    app.add_option("clips", options.clips, "A clip's id, or several with commas between them");
    app.add_option("output", options.output, "The PNG file to write");
    app.add_option("--frames", options.frames, "The frames to show: 1,5,9")->delimiter(',');
    app.add_option("--ticks", options.ticks, "Let each frame run on for so many ticks: 0,6,12")
        ->delimiter(',');
    // Has no delimiter, unlike the lists above: the commas must reach variations, which splits the
    // values itself.
    app.add_option("--set", options.variables,
                   "A variable; several values give a cell each: pose=walk,run");
    app.add_option("--box", options.box, "The part to show: x,y,width,height")
        ->delimiter(',')
        ->expected(4);
    app.add_option("--scale", options.scale, "Pixels to a unit");
    app.add_option("--columns", options.columns, "Cells to a row");
    app.add_option("--lang", options.language, "The language of the texts");
    app.add_option("--background", options.background, "A colour");
    app.add_flag("--check", options.check, "List the library's faults");
    app.add_flag("--list", options.list, "List the library's clips");
    // Returns from main by itself for --help or for arguments that do not parse.
    CLI11_PARSE(app, argc, argv);
    try {
        return run(options);
    } catch (const std::exception& error) {
        logWarning(error.what());
        return 1;
    }
}
