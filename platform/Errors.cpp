/*
 * Builds the user-facing texts of the core's exceptions from a full path and a system reason, and
 * trims the system's error text so it can end a sentence.
 */
#include "platform/Errors.h"

#include <cstring>

namespace sonvira {

EFOpenError::EFOpenError(const std::string& fullPath, const std::string& reason)
    : Exception("Cannot open file \"" + fullPath + "\". " + reason)
{
}

EDirectoryError::EDirectoryError(const std::string& fullPath, const std::string& reason)
    : Exception("Cannot list directory \"" + fullPath + "\". " + reason)
{
}

EReadError::EReadError() : Exception("Stream read error") {}

EWriteError::EWriteError() : Exception("Stream write error") {}

EWriteError::EWriteError(const std::string& fullPath, const std::string& reason)
    : Exception("Cannot write file \"" + fullPath + "\". " + reason)
{
}

std::string SysErrorMessage(int errnum) { return WithoutTrailingStops(std::strerror(errnum)); }

std::string WithoutTrailingStops(std::string text)
{
    while (!text.empty()) {
        // Read as unsigned so that bytes of a UTF-8 translation rank above the space and are kept;
        // for example, "Bad file.\n" ends as "Bad file".
        const auto last = static_cast<unsigned char>(text.back());
        if (last > ' ' && last != '.' && last != 0x7F)
            break;
        text.pop_back();
    }
    return text;
}

} // namespace sonvira
