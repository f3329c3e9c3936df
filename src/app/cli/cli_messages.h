// The properties dialog's messages on the standard error, after the subcommand's name.
#pragma once

#include <iostream>
#include <string>
#include <utility>

#include "document/message_sink.h"

namespace meridia::cli {

class StderrMessages : public MessageSink {
  public:
    explicit StderrMessages(std::string prefix) : prefix_(std::move(prefix)) {}
    void ShowMessage(const std::string& utf8) override {
        std::cerr << prefix_ << ": " << utf8 << '\n';
    }

  private:
    std::string prefix_;
};

}  // namespace meridia::cli
