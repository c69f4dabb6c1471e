/*
 * Gives a list icon its picture and tells when it is spent. The first picture sizes the icon and
 * is the one isSpent looks at; later ones are only centred in it.
 */
#include "kit/ListIconView.h"

#include "engine/base/JsonWriter.h"
#include "engine/scene/Sprite.h"
#include "host/RewardVideoManager.h"

using namespace eng;

void ListIconView::addFile(const std::string& path, float scale) {
    setFileName(path);
    RefPtr<Sprite> picture = Sprite::create(path);
    // Must be asked before the new picture is named. A first picture 100 wide at scale 0.5 makes
    // the icon 64 wide.
    if (!getIcon()) {
        addChild(picture.get());
        setAnchorPoint(Vec2(0.5f, 0.5f));
        picture->setName("icon");
        const Size& size = picture->getContentSize();
        setContentSize(Size(size.width * kPadding * scale, size.height * kPadding * scale));
    } else {
        addChild(picture.get());
    }
    picture->setScale(scale);
    picture->setPosition(getContentSize().width / 2, getContentSize().height / 2);
    RewardVideoManager::getInstance()->addIconLock(this);
}

bool ListIconView::isSpent() const {
    Node* icon = getIcon();
    return icon && icon->getOpacity() == 0;
}

void ListIconView::describe(JsonWriter& out) const {
    out.field("icon_name", IconName);
    out.field("icon_num", IconNum);
    out.field("file", FileName);
}
