#pragma once
// The one in-memory record of the current play. Nothing in it is saved.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/RenderTexture.h"

class DataManager {
public:
    static DataManager* getInstance();

    virtual bool getFirstHome() const { return FirstHome; }
    virtual void setFirstHome(bool v) { FirstHome = v; }
    // The finished piece, drawn into a window-sized picture; the record holds one reference.
    virtual eng::RenderTexture* getSaveFace() const { return SaveFace.get(); }
    virtual void setSaveFace(eng::RenderTexture* picture) { SaveFace = picture; }
    virtual int getGuKeChuXian() const { return GuKeChuXian; }
    virtual void setGuKeChuXian(int v) { GuKeChuXian = v; }
    virtual int getGuanKaChuXian() const { return GuanKaChuXian; }
    virtual void setGuanKaChuXian(int v) { GuanKaChuXian = v; }
    virtual int getGuKe() const { return GuKe; }
    virtual void setGuKe(int v) { GuKe = v; }
    virtual int getGuanKa() const { return GuanKa; }
    virtual void setGuanKa(int v) { GuanKa = v; }
    virtual int getHeZi_He() const { return HeZi_He; }
    virtual void setHeZi_He(int v) { HeZi_He = v; }
    virtual int getHeZi_HuaWen() const { return HeZi_HuaWen; }
    virtual void setHeZi_HuaWen(int v) { HeZi_HuaWen = v; }
    virtual int getHeZi_HuDieJie() const { return HeZi_HuDieJie; }
    virtual void setHeZi_HuDieJie(int v) { HeZi_HuDieJie = v; }
    virtual bool getBannerClose() const { return BannerClose; }
    virtual void setBannerClose(bool v) { BannerClose = v; }
    virtual bool getInterstitialSuccess() const { return InterstitialSuccess; }
    virtual void setInterstitialSuccess(bool v) { InterstitialSuccess = v; }
    virtual std::vector<std::string> getAppList() const { return AppList; }
    virtual void setAppList(const std::vector<std::string>& list) { AppList = list; }

    // Splits at every separator; empty pieces between separators are kept, an empty rest is not.
    static std::vector<std::string> getStringVector(const std::string& text, const std::string& separator);

    // Back to the values of a fresh process (tests start each case from here).
    void reset();

protected:
    DataManager() = default;
    virtual ~DataManager() = default;

private:
    bool FirstHome = false;
    eng::RefPtr<eng::RenderTexture> SaveFace;
    int GuKeChuXian = 0;
    int GuanKaChuXian = 0;
    int GuKe = 0;
    int GuanKa = 0;
    int HeZi_He = 0;
    int HeZi_HuaWen = 0;
    int HeZi_HuDieJie = 0;
    bool BannerClose = false;
    bool InterstitialSuccess = false;
    std::vector<std::string> AppList;
};
