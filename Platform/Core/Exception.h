#pragma once

#include <any>
#include <map>
#include <stdexcept>
#include <string>

namespace pw {

/// Base of the game's exceptions. Whoever throws or passes one on may attach values for whoever reports it.
class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    std::map<std::string, std::any> Data;
};

/// Something that was needed is not there: an empty `Ref`, a component, an asset.
class MissingReferenceException : public Exception {
public:
    using Exception::Exception;
};

class InvalidOperationException : public Exception {
public:
    using Exception::Exception;
};

class ArgumentException : public Exception {
public:
    ArgumentException(const std::string& message, std::string parameterName = {})
        : Exception(message), ParameterName(std::move(parameterName)) {}

    std::string ParameterName;
};

class ArgumentOutOfRangeException : public ArgumentException {
public:
    using ArgumentException::ArgumentException;
};

} // namespace pw
