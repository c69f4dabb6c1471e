/*
 * Turns scene JSON into a checked SceneDescription. parseScene parses the text, then readScene
 * checks the header fields and the timeline before it lets readNode build the node tree
 * recursively. The value readers report trouble by throwing ValueError; readNode turns that into a
 * NodeError carrying the node's path, and readScene catches both, logs one line and returns false.
 * Once the whole tree stands, collectAnimated walks it to list the nodes that have tracks, which
 * is what a timeline plays.
 */
#include "engine/studio/SceneParser.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include <rapidjson/error/en.h>

#include "engine/base/Log.h"
#include "engine/studio/JsonValues.h"
#include "engine/studio/NodeFactory.h"
#include "engine/studio/TrackProperty.h"

namespace eng {

namespace {

using rapidjson::Value;

// A problem in one node of the file.
struct NodeError {
    // Path as childPath builds it, from the root down to the node at fault.
    std::string path;
    std::string message;
};

std::string quoted(const std::string& key) { return "\"" + key + "\""; }

// Maps a string to the enum value paired with it in the table. N is deduced from the array, so a
// new table entry is accepted and appears in the error text without further change.
template <typename E, size_t N>
E readChoice(const Value& v, const std::string& what, const std::pair<const char*, E> (&choices)[N]) {
    std::string s = readString(v, what);
    for (const auto& [name, value] : choices)
        if (s == name) return value;
    // Only a failed match gets here. For three choices the separators are nothing, ", " and " or
    // ", giving "left", "center" or "right" with each name in quotes.
    std::string list;
    for (size_t i = 0; i < N; ++i) list += (i ? (i + 1 == N ? " or " : ", ") : "") + quoted(choices[i].first);
    failValue(what + " must be " + list);
}

constexpr std::pair<const char*, BlendMode> kBlends[] = {{"normal", BlendMode::Normal},
                                                         {"additive", BlendMode::Additive}};
// clang-format off
constexpr std::pair<const char*, TextHAlign> kAligns[] = {
    {"left", TextHAlign::Left}, {"center", TextHAlign::Center}, {"right", TextHAlign::Right}};
constexpr std::pair<const char*, TextVAlign> kVAligns[] = {
    {"top", TextVAlign::Top}, {"center", TextVAlign::Center}, {"bottom", TextVAlign::Bottom}};

ProgressDirection readDirection(const Value& v, const std::string& what) {
    ProgressDirection d{};
    if (!progressDirectionFromName(readString(v, what), d))
        failValue(what + " must be \"left_to_right\", \"right_to_left\", \"bottom_to_top\" or \"top_to_bottom\"");
    return d;
}

// --- keyframes ---

Keyframe readKeyframe(const Value& v, const TrackProperty& property, const std::string& what) {
    // The failValue calls here end the function by throwing, so each later line may rely on the
    // checks above it.
    if (!v.IsObject()) failValue(what + " must be an object");
    Keyframe key;
    const Value* f = findMember(v, "f");
    if (!f) failValue(what + " has no \"f\"");
    key.frame = readInteger(*f, what + ".\"f\"");
    if (key.frame < 0) failValue(what + ".\"f\" must not be negative");
    const Value* value = findMember(v, "v");
    if (!value) failValue(what + " has no \"v\"");
    // The track's property decides what form "v" must have, which is why readTrack looks the
    // property up before it reads a keyframe.
    key.value = property.read(*value, what + ".\"v\"");
    // A keyframe without "ease" moves linearly. Together with the check on the looked-up name,
    // this keeps key.ease non-null, and trackValueAt dereferences it without a test.
    key.ease = &linearEasing();
    if (const Value* e = findMember(v, "ease")) {
        std::string name = readString(*e, what + ".\"ease\"");
        key.ease = findEasing(name);
        if (!key.ease) failValue(what + ": unknown easing " + quoted(name));
    }
    return key;
}

Track readTrack(const std::string& name, const Value& v, const std::string& nodeType) {
    std::string what = "\"frames\"." + quoted(name);
    Track track;
    track.property = findTrackProperty(name);
    if (!track.property) failValue("\"frames\": unknown track " + quoted(name));
    // onlyType is null for properties that fit every node, so it has to be tested before the
    // comparison.
    if (track.property->onlyType && nodeType != track.property->onlyType)
        failValue(what + " needs a node of type " + quoted(track.property->onlyType));
    // An empty list is refused because trackValueAt takes the front keyframe without checking that
    // there is one.
    if (!v.IsArray() || v.Empty()) failValue(what + " must be a non-empty list of keyframes");
    for (rapidjson::SizeType i = 0; i < v.Size(); ++i) {
        Keyframe key = readKeyframe(v[i], *track.property, what + "[" + std::to_string(i) + "]");
        // Frames must rise strictly: trackValueAt runs a binary search over them and divides by
        // the distance between neighbours. Frames 0, 10, 10 fail at the third key, since equal
        // frames would make that distance zero.
        if (!track.keys.empty() && key.frame <= track.keys.back().frame)
            failValue(what + ": frames must increase (" + std::to_string(key.frame) + " after " +
                      std::to_string(track.keys.back().frame) + ")");
        track.keys.push_back(std::move(key));
    }
    return track;
}

// Needs d.type to be set already, because readTrack checks each track against the node's type
// name.
void readFrames(const Value& v, const std::string& what, NodeDescription& d) {
    if (!v.IsObject()) failValue(what + " must be an object");
    for (auto it = v.MemberBegin(); it != v.MemberEnd(); ++it)
        d.tracks.push_back(readTrack(std::string(it->name.GetString(), it->name.GetStringLength()), it->value,
                                     d.type->name));
}

// --- node fields ---

struct Field {
    // The member name looked up in the node's JSON object, and in quotes the `what` of its error
    // messages.
    const char* key;
    // A plain function pointer, so the lambdas in the table must not capture anything. Each writes
    // its result straight into the description.
    void (*read)(const Value& v, const std::string& what, NodeDescription& d);
};
// clang-format on

// clang-format off
const Field kFields[] = {
    {"tag", [](const Value& v, const std::string& w, NodeDescription& d) { d.tag = readInteger(v, w); }},
    {"position", [](const Value& v, const std::string& w, NodeDescription& d) { d.position = readPair(v, w); }},
    {"anchor", [](const Value& v, const std::string& w, NodeDescription& d) { d.anchor = readPair(v, w); }},
    {"size", [](const Value& v, const std::string& w, NodeDescription& d) { d.size = readExtent(v, w); }},
    {"scale", [](const Value& v, const std::string& w, NodeDescription& d) { d.scale = readScale(v, w); }},
    {"rotation", [](const Value& v, const std::string& w, NodeDescription& d) { d.rotation = readNumber(v, w); }},
    {"opacity", [](const Value& v, const std::string& w, NodeDescription& d) { d.opacity = readByte(v, w); }},
    {"color", [](const Value& v, const std::string& w, NodeDescription& d) { d.color = readColor3(v, w); }},
    {"visible", [](const Value& v, const std::string& w, NodeDescription& d) { d.visible = readBool(v, w); }},
    {"z", [](const Value& v, const std::string& w, NodeDescription& d) { d.z = readInteger(v, w); }},
    {"picture", [](const Value& v, const std::string& w, NodeDescription& d) { d.picture = readString(v, w); }},
    {"flip", [](const Value& v, const std::string& w, NodeDescription& d) { readBoolPair(v, w, d.flipX, d.flipY); }},
    {"blend", [](const Value& v, const std::string& w, NodeDescription& d) { d.blend = readChoice(v, w, kBlends); }},
    {"text", [](const Value& v, const std::string& w, NodeDescription& d) { d.text = readString(v, w); }},
    {"font_size",
     [](const Value& v, const std::string& w, NodeDescription& d) { d.fontSize = readNumberIn(v, w, 1, 1000); }},
    {"text_color", [](const Value& v, const std::string& w, NodeDescription& d) { d.textColor = readColor4(v, w); }},
    {"text_area", [](const Value& v, const std::string& w, NodeDescription& d) { d.textArea = readExtent(v, w); }},
    {"align", [](const Value& v, const std::string& w, NodeDescription& d) { d.align = readChoice(v, w, kAligns); }},
    {"valign", [](const Value& v, const std::string& w, NodeDescription& d) { d.valign = readChoice(v, w, kVAligns); }},
    {"particle", [](const Value& v, const std::string& w, NodeDescription& d) { d.particle = readString(v, w); }},
    {"percent",
     [](const Value& v, const std::string& w, NodeDescription& d) { d.percent = readNumberIn(v, w, 0, 100); }},
    {"direction", [](const Value& v, const std::string& w, NodeDescription& d) { d.direction = readDirection(v, w); }},
    {"frames", readFrames},
};
// clang-format on

// The name comes first so that every later problem is reported under it.
std::string readNamePath(const Value& v, const std::string& parentPath, size_t index, NodeDescription& d) {
    // Until the name is known, the node goes by its index: the third child of "menu" is reported
    // as "menu/#2".
    std::string fallback = childPath(parentPath, "", index);
    if (!v.IsObject()) throw NodeError{fallback, "must be an object"};
    try {
        // The name is optional. One that is present but not a string is an error, reported under
        // the index path since there is no usable name.
        if (const Value* name = findMember(v, "name")) d.name = readString(*name, "\"name\"");
    } catch (const ValueError& e) {
        throw NodeError{fallback, e.message};
    }
    return childPath(parentPath, d.name, index);
}

// Runs before the field table, because reading "frames" dereferences d.type. A missing or unknown
// type throws, so d.type is non-null whenever this returns.
void readType(const Value& v, NodeDescription& d) {
    const Value* type = findMember(v, "type");
    if (!type) failValue("has no \"type\"");
    std::string name = readString(*type, "\"type\"");
    d.type = findNodeType(name);
    if (!d.type) failValue("unknown type " + quoted(name));
}

// Reads one node and, through recursion, everything below it. Any problem leaves as a NodeError,
// so the description is returned complete or not at all.
NodeDescription readNode(const Value& v, const std::string& parentPath, size_t index, int depth) {
    NodeDescription d;
    std::string path = readNamePath(v, parentPath, index, d);
    // The root has depth 0, so with a limit of 64 a node at depth 64 still passes and one at 65 is
    // refused. Checking before the children are visited also bounds this function's recursion.
    if (depth > kMaxSceneDepth) throw NodeError{path, "nodes nested deeper than " + std::to_string(kMaxSceneDepth)};
    const Value* children = nullptr;
    try {
        readType(v, d);
        // Goes through the table, not the file: fields are read in table order whatever their
        // order in the JSON, and a node with two bad fields reports the one listed first. Absent
        // keys leave the description's defaults, and keys outside the table are not looked at by
        // this loop.
        for (const auto& field : kFields)
            if (const Value* value = findMember(v, field.key)) field.read(*value, quoted(field.key), d);
        children = findMember(v, "children");
        if (children && !children->IsArray()) failValue("\"children\" must be an array");
    } catch (const ValueError& e) {
        throw NodeError{path, e.message};
    }
    // Children are read only after all of this node's own fields passed. A child's NodeError
    // already holds its full path, so it travels up through the parents unchanged.
    if (children) {
        d.children.reserve(children->Size());
        for (rapidjson::SizeType i = 0; i < children->Size(); ++i)
            d.children.push_back(readNode((*children)[i], path, i, depth + 1));
    }
    return d;
}

// --- timeline ---

// Where the loader's addChild calls leave each child: stable order by z.
std::vector<size_t> engineOrder(const std::vector<NodeDescription>& children) {
    // byZ answers which child stands at a given place: its entries are file indices sorted by z.
    // Children with equal z keep their file order because the sort is stable.
    std::vector<size_t> byZ(children.size());
    std::iota(byZ.begin(), byZ.end(), size_t{0});
    std::stable_sort(byZ.begin(), byZ.end(), [&](size_t a, size_t b) { return children[a].z < children[b].z; });
    std::vector<size_t> position(children.size());
    // Inverts byZ, so that the result is indexed by file order. For z values 2, 0, 1 byZ is 1, 2,
    // 0 and position becomes 2, 0, 1: the first child in the file ends up last.
    for (size_t i = 0; i < byZ.size(); ++i) position[byZ[i]] = i;
    return position;
}

// Visits the tree parent first and appends each node that has tracks. `path` is one buffer shared
// by the whole walk; it holds the child indices from the root to the current node, is empty for
// the root itself, and is copied into each entry.
void collectAnimated(const NodeDescription& d, std::vector<size_t>& path, const std::string& shownPath,
                     std::vector<AnimatedNode>& out) {
    // Keeps a pointer to the node's own track list, so the description must stay where it is, with
    // its nodes unmoved, for as long as the entry is used.
    if (!d.tracks.empty()) out.push_back({path, d.name, shownPath, &d.tracks});
    std::vector<size_t> position = engineOrder(d.children);
    for (size_t i = 0; i < d.children.size(); ++i) {
        // Two numberings meet here: `path` takes the place after z sorting, which is used to find
        // the built node, while the shown path takes the file index, which a reader of the log can
        // count in the file.
        path.push_back(position[i]);
        collectAnimated(d.children[i], path, childPath(shownPath, d.children[i].name, i), out);
        path.pop_back();
    }
}

void readTimeline(const Value& v, SceneDescription& scene) {
    if (!v.IsObject()) failValue("\"timeline\" must be an object");
    // Filled locally and moved into the scene at the end, so a timeline that fails a check never
    // becomes the scene's.
    TimelineDescription t;
    const Value* length = findMember(v, "length");
    if (!length) failValue("\"timeline\" has no \"length\"");
    t.length = readInteger(*length, "\"timeline\".\"length\"");
    // Together with the lower bound on fps this gives TimelineAction a positive duration and a
    // divisor that is not zero.
    if (t.length <= 0) failValue("\"timeline\".\"length\" must be at least 1");
    if (const Value* fps = findMember(v, "fps")) t.fps = readNumberIn(*fps, "\"timeline\".\"fps\"", 1, 1000);
    scene.timeline = std::move(t);
}

bool readScene(const Value& doc, SceneDescription& scene) {
    try {
        if (!doc.IsObject()) failValue("not a scene (the top level must be an object)");
        const Value* format = findMember(doc, "format");
        // The type test must precede GetString, which rapidjson allows only on string values.
        if (!format || !format->IsString() || std::string(format->GetString()) != kSceneFormat)
            failValue(std::string("\"format\" must be \"") + kSceneFormat + "\"");
        if (const Value* design = findMember(doc, "design")) {
            scene.design = readExtent(*design, "\"design\"");
            if (scene.design.width <= 0 || scene.design.height <= 0) failValue("\"design\" must be positive");
        }
        if (const Value* timeline = findMember(doc, "timeline")) readTimeline(*timeline, scene);
        // Only its presence is tested here. Reading it happens in the second try block, whose
        // errors come with a node path.
        if (!findMember(doc, "root")) failValue("no \"root\" node");
    } catch (const ValueError& e) {
        log("scene %s: %s", scene.source.c_str(), e.message.c_str());
        return false;
    }
    try {
        // An empty parent path makes the root's own name the start of every path; a nameless root
        // shows as "#0".
        scene.root = readNode(*findMember(doc, "root"), "", 0, 0);
    } catch (const NodeError& e) {
        log("scene %s: %s: %s", scene.source.c_str(), e.path.c_str(), e.message.c_str());
        return false;
    }
    // Must follow the assignment to scene.root, since the entries point into that tree. Without a
    // "timeline" the tracks stay in their nodes but are not collected.
    if (scene.timeline) {
        std::vector<size_t> path;
        collectAnimated(scene.root, path, childPath("", scene.root.name, 0), scene.timeline->nodes);
    }
    return true;
}

}  // namespace

std::string childPath(const std::string& parentPath, const std::string& name, size_t index) {
    // A name given as an empty string is treated like a missing one.
    std::string own = name.empty() ? "#" + std::to_string(index) : name;
    return parentPath.empty() ? own : parentPath + "/" + own;
}

std::shared_ptr<const SceneDescription> parseScene(const std::string& text, const std::string& source) {
    rapidjson::Document doc;
    // Iterative: a hostile file nested a million levels deep must not exhaust the stack.
    doc.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (doc.HasParseError()) {
        log("scene %s: not JSON (%s at byte %zu)", source.c_str(), rapidjson::GetParseError_En(doc.GetParseError()),
            doc.GetErrorOffset());
        return nullptr;
    }
    auto scene = std::make_shared<SceneDescription>();
    // Set before readScene, whose log lines name the file through it.
    scene->source = source;
    // readScene may fail with the description partly filled, so it is dropped here and no caller
    // sees it.
    if (!readScene(doc, *scene)) return nullptr;
    return scene;
}

}  // namespace eng
