#pragma once
// The four stored settings: "language" and "sound_flag" are loaded at launch and
// written here; "yinsi_agree" and "has_pingfen" belong to the consent dialog and
// the rating prompt, which read and write them directly.

inline constexpr const char* kKeyLanguage = "language";
inline constexpr const char* kKeySoundFlag = "sound_flag";
inline constexpr const char* kKeyYinSiAgree = "yinsi_agree";
inline constexpr const char* kKeyHasPingFen = "has_pingfen";

class LocalManager {
public:
    static LocalManager* getInstance();
    void readLocal();
    void writeLocal_Language();
    void writeLocal_Sound();

private:
    LocalManager() = default;
};
