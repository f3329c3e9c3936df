#include "app/cli/cli_command.h"

#include <algorithm>
#include <utility>

namespace meridia::cli {
namespace {

// A function-local list, so that registrations from other files' static initialisers find it
// constructed whatever their order.
std::vector<CliCommand>& Commands() {
    static std::vector<CliCommand> commands;
    return commands;
}

}  // namespace

std::vector<CliCommand> RegisteredCommands() {
    std::vector<CliCommand> sorted = Commands();
    std::sort(sorted.begin(), sorted.end(),
              [](const CliCommand& a, const CliCommand& b) { return a.name < b.name; });
    return sorted;
}

CliCommandRegistration::CliCommandRegistration(CliCommand command) {
    Commands().push_back(std::move(command));
}

}  // namespace meridia::cli
