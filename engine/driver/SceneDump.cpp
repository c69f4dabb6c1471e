/*
 * Turns a node tree into JSON text by walking it depth first: a node opens an object, writes its
 * own state, lets the node add more, then nests its children before closing.
 */
#include "engine/driver/SceneDump.h"

#include "engine/base/JsonWriter.h"
#include "engine/scene/Node.h"

namespace eng {

void writeNodeJson(JsonWriter& out, Node* node) {
    out.beginObject();
    out.field("type", node->typeName());
    out.field("name", node->getName());
    out.field("tag", node->getTag());
    out.field("z", node->getLocalZOrder());
    out.field("visible", node->isVisible());
    out.field("opacity", static_cast<int>(node->getOpacity()));
    const Color3B& c = node->getColor();
    out.key("color");
    out.beginArray();
    out.value(static_cast<int>(c.r));
    out.value(static_cast<int>(c.g));
    out.value(static_cast<int>(c.b));
    out.endArray();
    // Four numbers: smallest x, smallest y, width, height. A 30 by 40 box at (10, 20) gives 10,
    // 20, 30, 40.
    Rect box = node->getWorldBoundingBox();
    out.key("box");
    out.beginArray();
    out.value(static_cast<double>(box.minX()));
    out.value(static_cast<double>(box.minY()));
    out.value(static_cast<double>(box.size.width));
    out.value(static_cast<double>(box.size.height));
    out.endArray();
    // Called while this node's object is still open, so what it writes lands beside the fields
    // above.
    node->describe(out);
    // A leaf gets no children key, so a reader must take its absence as none.
    if (node->getChildrenCount() > 0) {
        out.key("children");
        out.beginArray();
        for (const auto& child : node->getChildren()) writeNodeJson(out, child.get());
        out.endArray();
    }
    out.endObject();
}

std::string dumpSceneJson(Node* root) {
    JsonWriter out;
    if (root)
        writeNodeJson(out, root);
    else
        out.null();
    return out.str();
}

}  // namespace eng
