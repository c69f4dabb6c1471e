#pragma once
// The small advertising badge on a locked item: "lock_ad.png" at half size,
// named "lock_ad_buy". It takes no touches: the item's panel or list asks the
// locks itself.

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

class RewardVideoLockView : public eng::Node {
public:
    static constexpr const char* kName = "lock_ad_buy";
    // A badge shown or hidden like every other badge at this moment.
    static eng::RefPtr<RewardVideoLockView> create(bool visible);
    const char* typeName() const override { return "RewardVideoLockView"; }
};
