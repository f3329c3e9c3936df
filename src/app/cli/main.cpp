// meridia-cli: designs and inspects .sol dial documents without the window.
#include <iostream>
#include <string>
#include <vector>

#include "app/cli/cli_command.h"

namespace {

using meridia::cli::RegisteredCommands;

void PrintUsage(std::ostream& out) {
    out << "Usage: meridia-cli COMMAND [ARGUMENTS]\n\nCommands:\n";
    for (const auto& command : RegisteredCommands()) {
        out << "  " << command.name
            << std::string(10 - std::min<std::size_t>(command.name.size(), 9), ' ')
            << command.summary << '\n';
    }
    out << "\n'meridia-cli COMMAND --help' explains a command's arguments.\n";
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.empty()) {
        PrintUsage(std::cerr);
        return meridia::cli::kExitUsage;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        PrintUsage(std::cout);
        return meridia::cli::kExitOk;
    }
    for (const auto& command : RegisteredCommands()) {
        if (command.name == args[0]) {
            return command.run(std::vector<std::string>(args.begin() + 1, args.end()));
        }
    }
    std::cerr << "meridia-cli: unknown command '" << args[0] << "'\n"
              << "Try 'meridia-cli --help'.\n";
    return meridia::cli::kExitUsage;
}
