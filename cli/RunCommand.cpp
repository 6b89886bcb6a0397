#include "cli/Commands.h"

#include <ostream>

namespace sonvira::cli {

int RunCommand(const std::vector<std::string>& /*args*/, std::ostream& /*out*/, std::ostream& err)
{
    err << "sonvira-cli: not built yet\n";
    return kExitUsage;
}

} // namespace sonvira::cli
