/*
 * Carries a picture of a scene node under the finger and takes it home afterwards. onDropBegin
 * copies the source onto the effect layer and may hide the original, onDropMove shifts the picture
 * with its trail, and onDropEnd either removes the picture or starts a flight whose last action
 * shows the source again. The calls are linked by weak references to source, picture and trail, so
 * the later steps check that the picture still exists.
 */
#include "kit/DropView.h"

#include "app/ButtonLayer.h"
#include "app/Layers.h"
#include "engine/actions/Composite.h"
#include "engine/actions/Ease.h"
#include "engine/actions/Instant.h"
#include "engine/actions/Interval.h"
#include "engine/base/Log.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Director.h"
#include "engine/widgets/MotionTrail.h"
#include "kit/DropWorkingPoint.h"
#include "kit/HeadManager.h"
#include "kit/NodePlace.h"
#include "state/SoundManager.h"

using namespace eng;

namespace {

const int kDropZ = 100;  // above every view and popup, under the hints
const float kPopStart = 0.8f;  // of the fitted scale
const float kPopTilt = 30.0f;  // degrees beyond the settling angle
const double kPopSeconds = 0.5;
// The flying picture fades to 100 of 255 and is then removed, so it is still partly visible when
// it reaches home.
const uint8_t kReturnOpacity = 100;

// The node that getYingZi pairs with the source is switched along with it, so it does not stay
// behind alone during a drag.
void setSourceShown(BaseView* view, Node* source, bool shown) {
    source->setVisible(shown);
    if (Node* shadow = view->getYingZi(source)) shadow->setVisible(shown);
}

// Anchor point and content size are not copied here; the callers take care of the anchor
// themselves.
void copyLook(const Node* from, Node* to) {
    to->setName(from->getName());
    to->setVisible(from->isVisible());
    to->setOpacity(from->getOpacity());
    to->setScale(from->getScaleX(), from->getScaleY());
    to->setPosition(from->getPosition());
    to->setColor(from->getColor());
}

// Shares the texture instead of copying pixels. Rect and flips are taken over so that a sprite
// showing part of a larger texture looks the same; name, position and scale are left to the
// caller.
RefPtr<Sprite> spriteLike(const Sprite* sprite) {
    auto copy = Sprite::createWithTexture(sprite->getTexture());
    copy->setTextureRect(sprite->getTextureRect());
    copy->setFlippedX(sprite->isFlippedX());
    copy->setFlippedY(sprite->isFlippedY());
    copy->setContentSize(sprite->getContentSize());
    return copy;
}

}  // namespace

RefPtr<Node> DropView::addReaderDropView(Node* node) {
    if (auto* canvas = dynamic_cast<RenderTexture*>(node)) {
        // What was drawn into it at this moment.
        auto texture = Texture::createFromImage(canvas->newImage());
        // If no texture comes out of the canvas, an empty sprite stands in, so the caller still
        // has a node to place.
        auto snapshot = texture ? Sprite::createWithTexture(texture.get()) : Sprite::create();
        snapshot->setAnchorPoint(canvas->getSprite()->getAnchorPoint());
        copyLook(canvas, snapshot.get());
        return snapshot;
    }
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        auto copy = spriteLike(sprite);
        copy->setAnchorPoint(sprite->getAnchorPoint());
        copyLook(sprite, copy.get());
        return copy;
    }
    auto empty = Node::create();
    empty->setAnchorPoint(node->getAnchorPoint());
    empty->setContentSize(node->getContentSize());
    return empty;
}

RefPtr<Sprite> DropView::makeDropImage(const std::string& imagePath) {
    if (!imagePath.empty()) return Sprite::create(imagePath);
    Node* source = getDropNode();
    auto* sourceSprite = dynamic_cast<Sprite*>(source);
    // A source that is no sprite gets an empty sprite of its size as a container for the copies of
    // its children.
    RefPtr<Sprite> image = sourceSprite ? spriteLike(sourceSprite) : Sprite::create();
    image->setContentSize(source->getContentSize());
    image->setScale(source->getScaleX());
    for (const auto& child : source->getChildren()) {
        RefPtr<Node> copy = addReaderDropView(child.get());
        // The empty node that stands in for other node types does not take over visibility, so it
        // is set here. Without this a hidden group would show its copied children.
        copy->setVisible(child->isVisible());
        image->addChild(copy.get());
        // A render texture's own child is its inner sprite, already in the snapshot.
        if (dynamic_cast<RenderTexture*>(child.get())) continue;
        for (const auto& grandchild : child->getChildren()) copy->addChild(addReaderDropView(grandchild.get()).get());
    }
    return image;
}

void DropView::onDropBegin(Touch* touch, const DropStyle& style) {
    const std::string& imagePath = style.image;
    const float rotation = style.rotation, scaleFactor = style.scale;
    Node* source = getDropNode();
    // Nothing has been touched yet at this point, so a refused start leaves the hands, the button
    // bar and the source as they were.
    if (!source && imagePath.empty()) {
        log("drag: no source node to copy");
        return;
    }
    // The gliding hands are hidden, not removed, so that onDropEnd can bring them back.
    HeadManager::getInstance()->setMoveHeadVisible(false);
    if (ButtonLayer* bar = ButtonLayer::getInstance()) bar->onDropStartAction();
    SoundManager::getInstance()->playEffect("drop_music.mp3");

    RefPtr<Sprite> image = makeDropImage(imagePath);
    EffectLayer* layer = EffectLayer::getInstance();
    layer->addChild(image.get(), kDropZ);
    image->setAnchorPoint(kHeldAt);
    // carriedPicture finds the drag by this name.
    image->setName("drop_view");
    image->setPosition(layer->convertToNodeSpace(touch->getLocation()));
    float s = kit::designScale();
    // With a source scale of 0.5 and a design scale of 2 the fitted scale is 1.0: the picture
    // starts at 0.8 and settles at 1.2 under the default style. With rotation 0 it turns from 30
    // degrees to 0 in the same half second.
    Vec2 fitted(s * image->getScaleX(), s * image->getScaleY());
    image->setScale(kPopStart * fitted.x, kPopStart * fitted.y);
    image->setRotation(rotation + kPopTilt);
    image->runAction(
        Spawn::create(
            EaseBackOut::create(ScaleTo::create(kPopSeconds, fitted.x * scaleFactor, fitted.y * scaleFactor).get()),
            RotateTo::create(kPopSeconds, rotation))
            .get());
    setDropingView(image.get());

    if (source && !style.showSource) setSourceShown(this, source, false);

    removeTrail();
    if (style.trail) {
        auto ribbon = MotionTrail::create(1.0f, 1.0f, 10.0f * s, Color3B::white(), "streak.png");
        ribbon->setPosition(image->getPosition());
        layer->addChild(ribbon.get());
        trail = ribbon.get();
    }
}

void DropView::onDropMove(Touch* touch) {
    Sprite* image = getDropingView();
    // The effect layer may have been emptied during the drag. Moves are then ignored, and
    // onDropEnd clears up.
    if (!image || !image->getParent()) return;
    image->setPosition(image->getParent()->convertToNodeSpace(touch->getLocation()));
    if (Node* ribbon = trail.get()) ribbon->setPosition(image->getPosition());
}

void DropView::onDropEnd(Touch*, bool removeAtOnce) {
    HeadManager::getInstance()->setMoveHeadVisible(true);
    if (ButtonLayer* bar = ButtonLayer::getInstance()) bar->onDropEndAction();
    removeTrail();

    Sprite* image = getDropingView();
    // With removeAtOnce the source's visibility is left as it is, so showing or hiding it is up to
    // the caller.
    if (removeAtOnce || !image || !image->getParent()) {
        // Without a picture (the layer was emptied under it) the source comes back at once.
        if (!removeAtOnce)
            if (Node* source = getDropNode()) setSourceShown(this, source, true);
        forgetImage();
        setDropNode(nullptr);
        return;
    }

    Node* source = getDropNode();
    Vec2 target;
    // Opacity 0 marks a used-up source, and a source that no longer exists goes the same way. In a
    // window 960 wide, a picture at x 300 flies to x -660.
    if (source && source->getOpacity() != 0) {
        target = image->getParent()->convertToNodeSpace(kit::worldPositionOf(source));
    } else {
        // Used up: thrown a window width off to the left.
        target = image->getPosition() - Vec2(Director::getInstance()->getWinSize().width, 0);
    }
    image->runAction(
        Spawn::create(MoveTo::create(kReturnSeconds, target), FadeTo::create(kReturnSeconds, kReturnOpacity)).get());
    for (const auto& child : image->getChildren())
        child->runAction(FadeTo::create(kReturnSeconds, kReturnOpacity).get());
    // A copy hidden by the drop it made (a decoration placed, a tool used up) is in nobody's way: under another
    // name the effect layer no longer swallows touches for it, so the next drag can begin at once.
    if (!image->isVisible()) image->setName(kDoneName);

    // View, picture or source may be destroyed during the flight, so the callback checks each
    // before using it. A strong reference to the picture inside its own action would also make the
    // picture keep itself alive.
    WeakRef<DropView> self(this);
    WeakRef<Sprite> flying(image);
    WeakRef<Node> home(source);
    image->runAction(Sequence::create(DelayTime::create(kReturnSeconds), CallFunc::create([self, flying, home] {
                                          Sprite* done = flying.get();
                                          // This may destroy the picture, so from here on `done`
                                          // is compared but not dereferenced. The view's reference
                                          // then reads null or still equals `done`, and both mean
                                          // that no new drag has begun.
                                          if (done) done->removeFromParent();
                                          DropView* view = self.get();
                                          if (!view) return;
                                          Node* back = home.get();
                                          // Say A is dropped and B picked up within 0.3 s: the
                                          // view now holds B's picture, so A is shown again and
                                          // B's drag is left alone. If the same source was picked
                                          // up twice it stays as the new drag set it.
                                          if (view->getDropingView() && view->getDropingView() != done) {
                                              // A drag begun meanwhile keeps its own source and picture.
                                              if (back && back != view->getDropNode()) setSourceShown(view, back, true);
                                              return;
                                          }
                                          view->setDropingView(nullptr);
                                          // A used-up source becomes visible again here too, but
                                          // stays unseen as long as its opacity is 0.
                                          if (back) setSourceShown(view, back, true);
                                          view->setDropNode(nullptr);
                                      }))
                         .get());
}

// Without a picture the finger itself is the working point. For a 100 by 80 picture at scale 1.2,
// factors (-0.5, 0.5) move the finger's (400, 300) to (340, 348). The current scale is used, so
// the point shifts while the picture is still growing.
Vec2 DropView::getDropWorkingPoint(Touch* touch, float a, float b) const {
    Sprite* image = getDropingView();
    return image ? dropWorkingPoint(touch->getLocation(), image, {a, b}) : touch->getLocation();
}

void DropView::removeTrail() {
    if (Node* ribbon = trail.get()) ribbon->removeFromParent();
    trail.reset();
}

void DropView::forgetImage() {
    // Removal has to come before the reference is cleared, because the picture is found through
    // it.
    if (Sprite* image = getDropingView()) image->removeFromParent();
    setDropingView(nullptr);
}
