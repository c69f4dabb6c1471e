/*
 * Builds a tree of engine nodes from a parsed description. A fixed table pairs each type name with
 * a default anchor and a creator; buildNode calls the creator through the description's type,
 * applies the properties shared by all types, then does the same for each child.
 */
#include "engine/studio/NodeFactory.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace eng {

namespace {

RefPtr<Node> createNode(const NodeDescription&) { return Node::create(); }

RefPtr<Node> createSprite(const NodeDescription& d) {
    // Loading the picture also sets the sprite's size, which applyCommon may replace later.
    auto sprite = Sprite::create(d.picture);
    sprite->setFlippedX(d.flipX);
    sprite->setFlippedY(d.flipY);
    sprite->setBlendMode(d.blend);
    return sprite;
}

RefPtr<Node> createLabel(const NodeDescription& d) {
    auto label = Label::create(d.text, d.fontSize, d.textArea, d.align, d.valign);
    label->setTextColor(d.textColor);
    return label;
}

RefPtr<Node> createParticle(const NodeDescription& d) { return ParticleSystem::create(d.particle); }

RefPtr<Node> createProgress(const NodeDescription& d) {
    auto bar = ProgressBar::create(d.picture);
    bar->setDirection(d.direction);
    bar->setPercentage(d.percent);
    return bar;
}

// clang-format off
const NodeType kTypes[] = {
    {"node", Vec2(0, 0), createNode},
    {"sprite", Vec2(0.5f, 0.5f), createSprite},
    {"label", Vec2(0.5f, 0.5f), createLabel},
    {"particle", Vec2(0.5f, 0.5f), createParticle},
    {"progress", Vec2(0.5f, 0.5f), createProgress},
};
// clang-format on

void applyCommon(Node& node, const NodeDescription& d) {
    node.setName(d.name);
    node.setTag(d.tag);
    // Only a missing anchor takes the type's default; an explicit (0, 0) on a sprite is kept.
    node.setAnchorPoint(d.anchor.value_or(d.type->defaultAnchor));
    // Without a size in the description the node keeps what its creator gave it, for a sprite the
    // picture's size.
    if (d.size) node.setContentSize(*d.size);
    node.setPosition(d.position);
    node.setScale(d.scale.x, d.scale.y);
    node.setRotation(d.rotation);
    node.setOpacity(d.opacity);
    node.setColor(d.color);
    node.setVisible(d.visible);
    node.setLocalZOrder(d.z);
}

}  // namespace

// Names must match exactly, case included. The result points into the static table, so it can be
// kept.
const NodeType* findNodeType(const std::string& name) {
    for (const auto& t : kTypes)
        if (name == t.name) return &t;
    return nullptr;
}

RefPtr<Node> buildNode(const NodeDescription& desc) {
    // The description's type must be set; it is null by default.
    RefPtr<Node> node = desc.type->create(desc);
    applyCommon(*node, desc);
    for (const auto& child : desc.children) {
        RefPtr<Node> c = buildNode(child);
        // Children are added in file order, so those with equal z arrive in the order that
        // AnimatedNode paths count on.
        node->addChild(c, child.z);
    }
    return node;
}

}  // namespace eng
