/*
 * Builds the badge as a named node around its picture, so callers can scale the node without
 * touching the picture's own half size.
 */
#include "host/RewardVideoLockView.h"

#include "engine/scene/Sprite.h"

eng::RefPtr<RewardVideoLockView> RewardVideoLockView::create(bool visible) {
    eng::RefPtr<RewardVideoLockView> badge = eng::makeRef<RewardVideoLockView>();
    badge->setName(kName);
    badge->setVisible(visible);
    eng::RefPtr<eng::Sprite> picture = eng::Sprite::create("lock_ad.png");
    picture->setScale(0.5f);
    badge->addChild(picture.get());
    return badge;
}
