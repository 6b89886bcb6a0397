#pragma once

#include <stdexcept>
#include <string>

namespace sonvira {

// Every failure the core raises; what() is the text shown to the user as it stands.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A file could not be opened: "Cannot open file "<full path>". <system reason>".
class EFOpenError : public Exception {
public:
    EFOpenError(const std::string& fullPath, const std::string& reason);
};

// A directory could not be opened or read: "Cannot list directory "<full
// path>". <system reason>".
class EDirectoryError : public Exception {
public:
    EDirectoryError(const std::string& fullPath, const std::string& reason);
};

// A stream delivered fewer bytes than were asked for.
class EReadError : public Exception {
public:
    EReadError();
};

// A stream took fewer bytes than it was given: "Stream write error", or for
// a file whose write the system refused "Cannot write file "<full path>".
// <system reason>".
class EWriteError : public Exception {
public:
    EWriteError();
    EWriteError(const std::string& fullPath, const std::string& reason);
};

// The system's text for an errno value, with trailing blanks, control
// characters and full stops removed ("No such file or directory").
std::string SysErrorMessage(int errnum);

// text without the blanks, control characters and full stops that end some
// translations of the system's texts: it then ends a sentence of ours.
std::string WithoutTrailingStops(std::string text);

} // namespace sonvira
