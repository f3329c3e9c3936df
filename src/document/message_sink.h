// Where the engine reports a message for the user: the window shows a message box, the
// command-line tool prints it.
#pragma once

#include <string>

namespace meridia {

class MessageSink {
  public:
    virtual ~MessageSink() = default;
    // Shows one message, UTF-8.
    virtual void ShowMessage(const std::string& utf8) = 0;
};

}  // namespace meridia
