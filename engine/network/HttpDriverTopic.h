#pragma once

namespace eng {

class Driver;

// Adds `print http`: the client's request history, one line per request.
void addHttpDriverTopic(Driver& driver);

}  // namespace eng
