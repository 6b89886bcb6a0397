#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "naming/NamePattern.h"
#include "naming/NameBuilder.h"

#include <ostream>

namespace sonvira::cli {

int MethodsCommand(const std::vector<std::string>& args, std::ostream& out)
{
    ParseCommandLine({"methods", {}, "", 0, 0}, args);
    for (size_t index = 0; index < RenameMethods.size(); ++index) {
        const auto& method = RenameMethods[index];
        out << index << '\t' << method.Caption << '\t' << method.Pattern << '\n';
    }
    // Not a method index: the user's own pattern is chosen with --pattern.
    out << "--pattern\t" << kCustomPatternCaption << '\t' << kPatternSyntax << '\n';
    return kExitOk;
}

} // namespace sonvira::cli
