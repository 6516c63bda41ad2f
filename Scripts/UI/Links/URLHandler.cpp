/*
 * Lets valid web and mail addresses through to the platform's opener and logs the outcome.
 */
#include "Scripts/UI/Links/URLHandler.h"

#include "Platform/Core/Log.h"

#include <QDesktopServices>
#include <QUrl>

namespace pw {

void URLHandler::Open(const std::string& url) {
    if (url.empty())
        return Log::Error("URLHandler: Attempted to open an empty or null URL.");
    const QUrl address(QString::fromStdString(url));
    const QString scheme = address.scheme();
    if (!address.isValid() || (scheme != "http" && scheme != "https" && scheme != "mailto"))
        return Log::Error("URLHandler: Refused to open '{0}', which is no web or mail address.", url);

    // A mail's query holds what the player is about to send.
    const std::string place = address.toString(QUrl::RemoveQuery).toStdString();
    Log::Info("URLHandler: Opening {0}", place);
    if (!QDesktopServices::openUrl(address))
        Log::Warning("URLHandler: Nothing on this device opens {0}", place);
}

} // namespace pw
