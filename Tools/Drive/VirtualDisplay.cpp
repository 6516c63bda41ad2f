/*
 * Starts an Xvfb when none of three environment variables holds a value, waits for the display
 * number it picks and puts that in DISPLAY, and stops the server on destruction.
 */
#include "Tools/Drive/VirtualDisplay.h"

#include "Platform/Core/Exception.h"

#include <csignal>
#include <sys/prctl.h>

namespace pw::drive {

constexpr int TimeLimitMilliseconds = 60'000;

VirtualDisplay::VirtualDisplay() {
    if (!std::ranges::all_of(std::array{"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}, qEnvironmentVariableIsEmpty))
        return;

    // It also ends if this process is killed.
    _server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    _server.setStandardErrorFile(QProcess::nullDevice());
    _server.start("Xvfb", {"-displayfd", "1", "-screen", "0", "2560x1440x24", "-nolisten", "tcp", "-noreset"});
    // The number may arrive in pieces, so this waits for a whole line; "99" then becomes ":99".
    while (!_server.canReadLine()) {
        if (!_server.waitForReadyRead(TimeLimitMilliseconds))
            throw Exception("There is no display, and Xvfb does not start: " + _server.errorString().toStdString());
    }
    qputenv("DISPLAY", ':' + _server.readLine().trimmed());
}

VirtualDisplay::~VirtualDisplay() {
    // If no server was started, both calls return at once.
    _server.terminate();
    _server.waitForFinished(TimeLimitMilliseconds);
}

} // namespace pw::drive
