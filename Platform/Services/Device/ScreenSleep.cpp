#include "Platform/Services/Device/ScreenSleep.h"

#include "Platform/Core/Application.h"
#include "Platform/Core/Log.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QFileInfo>
#include <optional>

namespace pw {
namespace {

constexpr const char* ScreenSaverService = "org.freedesktop.ScreenSaver";
constexpr const char* ScreenSaverPath = "/org/freedesktop/ScreenSaver";
constexpr const char* ScreenSaverInterface = "org.freedesktop.ScreenSaver";

// Asked for a session bus that is not there, libdbus would start one of its own to answer.
bool HasSessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QString runtimeFolder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    return !runtimeFolder.isEmpty() && QFileInfo::exists(runtimeFolder + "/bus");
}

/// Holds at most one inhibition of the session's screen saver, for however many blockers there are.
class ScreenSaverInhibitor : public Mortal {
public:
    ScreenSaverInhibitor() {
        Application::PauseChanged.Subscribe(this, [this](bool) { Update(); });
    }

    void AddBlocker() {
        ++_blockerCount;
        Update();
    }

    void RemoveBlocker() {
        --_blockerCount;
        Update();
    }

    bool IsWanted() const { return _blockerCount > 0 && !Application::IsInBackground(); }

private:
    // While an answer is awaited nothing else is sent: the answer brings the cookie that a release needs.
    void Update() {
        if (_isAsking)
            return;
        if (IsWanted() && !_cookie && !_isUnavailable)
            Inhibit();
        else if (!IsWanted() && _cookie)
            Release();
    }

    void Inhibit() {
        if (!HasSessionBus()) {
            GiveUp("there is no session bus");
            return;
        }
        QDBusConnection bus = QDBusConnection::sessionBus();
        if (!bus.isConnected()) {
            GiveUp(bus.lastError().message().toStdString());
            return;
        }

        QDBusMessage call =
            QDBusMessage::createMethodCall(ScreenSaverService, ScreenSaverPath, ScreenSaverInterface, "Inhibit");
        call << QStringLiteral("Pellowick") << QStringLiteral("A hole is being played");
        _isAsking = true;
        auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call));
        QObject::connect(watcher, &QDBusPendingCallWatcher::finished, [this](QDBusPendingCallWatcher* answer) {
            answer->deleteLater();
            _isAsking = false;
            const QDBusPendingReply<uint> reply = *answer;
            if (reply.isError())
                GiveUp(reply.error().message().toStdString());
            else
                _cookie = reply.value();
            Update();
        });
    }

    void Release() {
        QDBusMessage call =
            QDBusMessage::createMethodCall(ScreenSaverService, ScreenSaverPath, ScreenSaverInterface, "UnInhibit");
        call << *_cookie;
        QDBusConnection::sessionBus().send(call);
        _cookie.reset();
    }

    // A desktop without a screen saver service will not grow one while the game runs.
    void GiveUp(const std::string& reason) {
        _isUnavailable = true;
        Log::Info("The screen may sleep during play: {0}.", reason);
    }

    int _blockerCount = 0;
    bool _isAsking = false;
    bool _isUnavailable = false;
    std::optional<uint> _cookie;
};

ScreenSaverInhibitor& Inhibitor() {
    static ScreenSaverInhibitor inhibitor;
    return inhibitor;
}

} // namespace

ScreenSleepBlocker::ScreenSleepBlocker() {
    Inhibitor().AddBlocker();
}

ScreenSleepBlocker::~ScreenSleepBlocker() {
    Inhibitor().RemoveBlocker();
}

bool ScreenSleepBlocker::IsBlocking() {
    return Inhibitor().IsWanted();
}

} // namespace pw
