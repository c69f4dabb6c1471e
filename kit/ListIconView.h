#pragma once
// One icon of a decoration list: a picture child named "icon", the picture's
// file, the name and number the reward-video locks know it by, and the list
// it sits in. The concrete lists decide what a tap does (onClick). An icon
// whose "icon" child is at opacity 0 is spent and reacts to nothing.

#include <string>

#include "app/BaseView.h"
#include "engine/base/Ref.h"
#include "host/RewardLocked.h"

class ListIconView : public BaseView, public RewardLocked {
public:
    // Gives the icon its picture, shown at `scale`; the first picture becomes
    // the "icon" child and sizes the icon (the picture's size x 1.28 x scale).
    void addFile(const std::string& path, float scale);
    // The picture child, or null before addFile.
    eng::Node* getIcon() const { return getChildByName("icon"); }
    // Spent: the picture child is at opacity 0.
    bool isSpent() const;

    // A tap on the icon in its list, at the point where the finger was lifted.
    virtual void onClick(eng::Vec2 point) { (void)point; }

    int getIconNum() const override { return IconNum; }
    virtual void setIconNum(int n) { IconNum = n; }
    virtual int getIconStyle() const { return IconStyle; }
    virtual void setIconStyle(int style) { IconStyle = style; }
    virtual eng::Node* getListView() const { return ListViewNode.get(); }
    virtual void setListView(eng::Node* list) { ListViewNode = list; }
    virtual int getIsClickFlag() const { return IsClickFlag; }
    virtual void setIsClickFlag(int flag) { IsClickFlag = flag; }
    virtual const std::string& getFileName() const { return FileName; }
    virtual void setFileName(const std::string& path) { FileName = path; }
    const std::string& getIconName() const override { return IconName; }
    virtual void setIconName(const std::string& name) { IconName = name; }

    void describe(eng::JsonWriter& out) const override;

    // How much room an icon leaves around its picture.
    static constexpr float kPadding = 1.28f;

protected:
    // The list handles every touch; an icon listens to none itself.
    bool listensToTouches() const override { return false; }

    // A negative number keeps the icon in its list (it cannot be dragged out).
    int IconNum = 0;
    int IconStyle = 0;
    // The list holds its icons; the icon only points back.
    eng::WeakRef<eng::Node> ListViewNode;
    int IsClickFlag = 0;
    std::string FileName;
    std::string IconName;
};
