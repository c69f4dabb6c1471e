#pragma once

namespace eng {

class Driver;

// Adds `print http` (the client's request history, one line per request) and
// `http-wait [SECONDS]` (until every request is answered), and `http-sync on|off`
// (the same wait before every frame).
void addHttpDriverTopic(Driver& driver);

}  // namespace eng
