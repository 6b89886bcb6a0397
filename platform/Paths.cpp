#include "platform/Paths.h"

#include <algorithm>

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

bool WalkOrderLess(std::string_view a, std::string_view b)
{
    // A delimiter ends a level's name, so it ranks below every byte: "a/x"
    // (inside "a") comes before "a.b" and before "ab".
    const auto rank = [](char c) { return c == kPathDelimiter ? -1 : static_cast<int>(static_cast<unsigned char>(c)); };
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [&rank](char x, char y) { return rank(x) < rank(y); });
}

} // namespace sonvira
