#pragma once

#include <QProcess>

namespace pw::drive {

/// Where the environment names no display and no other Qt platform, runs an Xvfb for this process alone.
/// Make it before Qt's application object.
class VirtualDisplay {
public:
    VirtualDisplay();
    ~VirtualDisplay();

private:
    QProcess _server;
};

} // namespace pw::drive
