#pragma once
// Unlocking of advertised items by watching an advertisement. For now it only
// keeps the "a reward video is ready" flag and notes the host's events; the
// lock table and the badges grow here.

#include <set>
#include <string>
#include <utility>

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

#include "host/RewardLocked.h"

class RewardVideoManager {
public:
    static RewardVideoManager* getInstance();

    // The host has a reward video loaded.
    virtual bool getRewardVideoSuccess() const { return RewardVideoSuccess; }
    virtual void setRewardVideoSuccess(bool ready) { RewardVideoSuccess = ready; }

    // Shows or hides every lock badge.
    void setRewardIconVisible(bool visible);
    // An advertisement closed; `watched` when it ran to the end.
    void onRewardVideoClose(bool watched);

    // The lock calls of tool panels and pickers. Until the lock table lands
    // nothing is locked but what a test marks with setTestNodeLock; a tap on a
    // locked node only becomes the pending unlock.
    virtual bool getNodeIsLock(eng::Node* node, bool force) const;
    void addNodeLock(eng::Node* node, float heightFactor);
    void onClickNodeLock(eng::Node* node, bool offer);
    virtual eng::Node* getOpenLock() const { return OpenLock.get(); }
    virtual void setOpenLock(eng::Node* node) { OpenLock = node; }
    // Locks (or frees) every node with this name and tag, for tests.
    void setTestNodeLock(const std::string& name, int tag, bool locked);

    // The same for decoration-list icons, known by icon name and icon number;
    // setTestNodeLock(iconName, iconNum, true) locks one for tests.
    virtual bool getIconIsLock(const RewardLocked* icon, bool force) const;
    void addIconLock(const RewardLocked* icon);
    void onClickIconLock(eng::Node* icon);

    // Back to a fresh process (tests start each case from here).
    void reset();

protected:
    RewardVideoManager() = default;
    virtual ~RewardVideoManager() = default;

private:
    bool RewardVideoSuccess = false;
    eng::WeakRef<eng::Node> OpenLock;
    std::set<std::pair<std::string, int>> testLocks_;
};
