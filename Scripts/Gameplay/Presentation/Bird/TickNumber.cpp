/*
 * Shows the local network tick in a label, blank while there is no network manager, and
 * deactivates its object at creation unless the launch option is set.
 */
#include "Scripts/Gameplay/Presentation/Bird/TickNumber.h"

#include "Platform/Net/NetworkManager.h"
#include "Platform/Ui/Label.h"
#include "Scripts/Infrastructure/Utilities/LaunchOptions.h"

namespace pw {

PW_QML_TYPE(TickNumber)

void TickNumber::OnCreated() {
    if (!LaunchOptions::Current.DebugSmoothing)
        Object().SetActive(false);
}

void TickNumber::OnFrameUpdate() {
    const NetworkManager* network = NetworkManager::Singleton();
    Require<Label>().SetText(network ? fmt::format("{0}", network->LocalTime().Tick) : "");
}

} // namespace pw

#include "moc_TickNumber.cpp"
