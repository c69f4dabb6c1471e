#pragma once
// One value of a property list: an array, a dictionary (keys keep their file
// order), a string, an integer, a real or a boolean. A value that was never set,
// or that a lookup did not find, is null; every getter answers its default then.

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class PlistValue {
public:
    enum class Type { Null, Array, Dict, String, Integer, Real, Boolean };

    PlistValue() = default;
    static PlistValue string(std::string s);
    static PlistValue integer(int64_t i);
    static PlistValue real(double d);
    static PlistValue boolean(bool b);
    static PlistValue array();
    static PlistValue dict();

    Type type() const { return type_; }
    bool isNull() const { return type_ == Type::Null; }
    bool isArray() const { return type_ == Type::Array; }
    bool isDict() const { return type_ == Type::Dict; }
    bool isString() const { return type_ == Type::String; }
    bool isInteger() const { return type_ == Type::Integer; }
    bool isReal() const { return type_ == Type::Real; }
    bool isNumber() const { return isInteger() || isReal(); }
    bool isBool() const { return type_ == Type::Boolean; }

    // Numbers convert into each other, booleans read as 0/1, and a string that
    // holds nothing but a number reads as that number; anything else answers `def`.
    int64_t asInt(int64_t def = 0) const;
    double asReal(double def = 0) const;
    // Booleans, numbers (non-zero is true) and the strings "true"/"false"/"yes"/"no"/"1"/"0".
    bool asBool(bool def = false) const;
    // Strings as they are; numbers and booleans as text; containers answer `def`.
    std::string asString(const std::string& def = "") const;

    // --- arrays and dictionaries ---
    // Elements of an array or the values of a dictionary, in order; 0 for scalars.
    size_t size() const { return items_.size(); }
    const std::vector<PlistValue>& items() const { return items_; }
    // The i-th element (or dictionary value); null when out of range.
    const PlistValue& at(size_t i) const;
    // Dictionary keys in file order, matching items(); empty for anything else.
    const std::vector<std::string>& keys() const { return keys_; }
    bool has(const std::string& key) const { return find(key) != nullptr; }
    const PlistValue* find(const std::string& key) const;
    // The value under `key`, or null (also when this is not a dictionary).
    const PlistValue& operator[](const std::string& key) const;

    int64_t getInt(const std::string& key, int64_t def = 0) const { return (*this)[key].asInt(def); }
    double getReal(const std::string& key, double def = 0) const { return (*this)[key].asReal(def); }
    bool getBool(const std::string& key, bool def = false) const { return (*this)[key].asBool(def); }
    std::string getString(const std::string& key, const std::string& def = "") const {
        return (*this)[key].asString(def);
    }

    // Building: push onto an array; set a dictionary key (replacing an earlier
    // value in place). Ignored on values of the wrong kind.
    void push(PlistValue v);
    void set(const std::string& key, PlistValue v);

    bool operator==(const PlistValue& o) const;

private:
    Type type_ = Type::Null;
    std::string str_;
    int64_t int_ = 0;
    double real_ = 0;
    bool bool_ = false;
    std::vector<PlistValue> items_;
    std::vector<std::string> keys_;
};

// Shortest text that reads back as the same double ("0.5", "1e+20", "3").
std::string formatPlistReal(double d);

}  // namespace eng
