#pragma once
// JSON from outside the program (files, server answers), parsed without
// recursion and refused beyond a nesting depth, so hostile nesting can neither
// exhaust the stack while parsing nor later, in code that walks the document
// (copies, writers, readers of our own).

#include <rapidjson/document.h>

#include <cstddef>
#include <string>

namespace eng {

// False with `error` (what was wrong and at which byte) when the text is not
// one JSON value or nests arrays and objects more than `maxDepth` levels.
bool parseJson(const char* text, size_t size, rapidjson::Document& doc, int maxDepth, std::string& error);

// The member `inner` of the object member `outer` of an object (a server's
// "data"."apps"), or null when either is missing or not where an object should be.
const rapidjson::Value* findNested(const rapidjson::Value& root, const char* outer, const char* inner);

}  // namespace eng
