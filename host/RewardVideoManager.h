#pragma once
// Items unlocked by watching an advertisement. A fixed table names the locked
// decoration icons (by icon name and number) and picker options (by node name
// and tag); in each group the last one wants a reward video, the others an
// interstitial. Locks hold only while the badges show, which is from an
// interstitial loading while a reward video is ready until the next
// interstitial is shown. Unlocks last for the run; nothing is stored.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"
#include "host/RewardLocked.h"

// One lock of the table.
struct REWARDVIDEO_TYPE {
    std::string name;
    int index = 0;
    bool open = false;
    bool rewardVideo = false;  // false: an interstitial unlocks it
};

// Where the locks meet the screens. The application frame sits above the host
// bridge, so the top wires these in at launch; unset, badges are only flagged
// and an unlock plays no effect.
struct RewardStage {
    // The layer the scene views live in (null when there is none).
    eng::Node* (*screens)() = nullptr;
    // Played on an item the moment it opens.
    void (*unlocked)(eng::Node* item) = nullptr;
};
void setRewardStage(RewardStage stage);

class RewardVideoManager {
public:
    static RewardVideoManager* getInstance();

    // The item waiting for an advertisement; null once it has left the scene graph.
    virtual eng::Node* getOpenLock() const;
    virtual void setOpenLock(eng::Node* node);
    // The host has a reward video loaded.
    virtual bool getRewardVideoSuccess() const { return RewardVideoSuccess; }
    virtual void setRewardVideoSuccess(bool ready) { RewardVideoSuccess = ready; }

    // Decoration icons (RewardLocked nodes). Without `force` nothing is locked while the badges hide.
    bool getIconIsLock(eng::Node* icon, bool force) const;
    void addIconLock(eng::Node* icon);
    void onClickIconLock(eng::Node* icon);
    // Picker options and tools, by name and tag. The badge sits at `heightFactor` of the node's height.
    bool getNodeIsLock(eng::Node* node, bool force) const;
    void addNodeLock(eng::Node* node, float heightFactor);
    void onClickNodeLock(eng::Node* node);

    // Asks for the advertisement the pending item wants, when one is ready.
    void onRewardVideoOpen();
    // An advertisement closed; `watched` when it earned its reward. Opens the pending item 0.2 s later.
    void onRewardVideoClose(bool watched);
    // Shows or hides every badge (showing needs an interstitial and a reward video ready).
    void setRewardIconVisible(bool visible);
    bool getRewardIconVisible() const { return badgesVisible_; }
    void setAllChildRewardVisible(eng::Node* root);

    const std::vector<REWARDVIDEO_TYPE>& getLockTable() const { return table_; }

    // Back to a fresh process: every lock closed, nothing ready, nothing pending.
    void reset();
    // Adds (or opens) a lock of the interstitial kind and shows the badges, for tests of the panels.
    void setTestNodeLock(const std::string& name, int tag, bool locked);

protected:
    RewardVideoManager();
    virtual ~RewardVideoManager() = default;

private:
    void initLock();
    const REWARDVIDEO_TYPE* findLock(const eng::Node* item) const;
    bool isLocked(const eng::Node* item, bool force) const;
    void addBadge(eng::Node* item, eng::Vec2 at, float scale);
    void unlock(eng::Node* item);

    bool badgesVisible_ = false;
    bool RewardVideoSuccess = false;
    std::vector<REWARDVIDEO_TYPE> table_;
    mutable eng::WeakRef<eng::Node> OpenLock;
};
