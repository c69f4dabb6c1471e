#pragma once

namespace eng {

class Driver;

// Adds `print http` (the client's request history, one line per request) and
// `http-wait [SECONDS]` (until every request is answered).
void addHttpDriverTopic(Driver& driver);

}  // namespace eng
