/*
 * Puts text on Qt's application clipboard, which needs a constructed QGuiApplication; sharing a
 * message ends there too.
 */
#include "Platform/Services/Device/Sharing.h"

#include <QClipboard>
#include <QGuiApplication>

namespace pw::Sharing {

void CopyToClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

void ShareText(const std::string& /*title*/, const std::string& message) {
    CopyToClipboard(message);
}

} // namespace pw::Sharing
