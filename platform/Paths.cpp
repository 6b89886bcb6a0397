#include "platform/Paths.h"

namespace sonvira {

std::string IncludeTrailingPathDelimiter(std::string_view path)
{
    std::string result(path);
    if (result.empty() || result.back() != kPathDelimiter)
        result += kPathDelimiter;
    return result;
}

std::string ExtractFilePath(std::string_view path)
{
    const auto last = path.rfind(kPathDelimiter);
    if (last == std::string_view::npos)
        return {};
    return std::string(path.substr(0, last + 1));
}

} // namespace sonvira
