#pragma once
// The three promoted-app lists of the promotion server.

class AppManager {
public:
    static AppManager* getInstance();
    void addXinAppHttp();
    void addHuoBaoAppHttp();
    void addTuiChuAppHttp();

private:
    AppManager() = default;
};
