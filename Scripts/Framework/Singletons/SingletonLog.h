#pragma once

#include "Platform/Core/Log.h"
#include "Platform/Core/TypeName.h"

namespace pw {

/// Log lines tagged with the name of T. `Base` holds the `_DebugMode` without which `DebugLog` is silent.
template <class T, class Base>
class SingletonLog : public Base {
public:
    static std::string Tag() { return TypeName<T>() + "~ "; }

protected:
    using Caller = std::source_location;

    void DebugLog(std::string_view message, Caller caller = Caller::current()) const {
        if (this->_DebugMode)
            Write(LogType::Log, message, caller);
    }
    template <class First, class... Rest>
    void DebugLog(Log::Format<const First&, const Rest&...> format, const First& first, const Rest&... rest) const
        requires(!std::same_as<First, Caller>)
    {
        if (this->_DebugMode)
            Write(LogType::Log, fmt::format(format.Format, first, rest...), format.Caller);
    }
    void DebugLogWarning(std::string_view message, Caller caller = Caller::current()) const {
        Write(LogType::Warning, message, caller);
    }
    void DebugLogError(std::string_view message, Caller caller = Caller::current()) const {
        Write(LogType::Error, message, caller);
    }

private:
    static void Write(LogType type, std::string_view message, Caller caller) {
        Log::Write({type, Tag() + " " + std::string(message), caller});
    }
};

} // namespace pw
