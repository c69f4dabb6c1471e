#pragma once
// A small streaming JSON writer for dumps and printed state.

#include <string>
#include <vector>

namespace eng {

class JsonWriter {
public:
    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    void key(const std::string& k);
    void value(const std::string& v);
    void value(const char* v) { value(std::string(v)); }
    void value(double v);
    void value(int v);
    void value(bool v);
    void null();
    template <typename T>
    void field(const std::string& k, const T& v) {
        key(k);
        value(v);
    }
    const std::string& str() const { return out_; }

private:
    void separator();
    std::string out_;
    std::vector<bool> first_;  // per open container: no element written yet
    bool afterKey_ = false;
};

std::string jsonEscape(const std::string& s);

}  // namespace eng
