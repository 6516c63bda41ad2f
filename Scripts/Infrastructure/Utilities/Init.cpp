/*
 * Runs the start-up steps in a fixed order. `TarvoDebug` comes first, so the line that
 * `OnAppLaunch` logs already passes through its handler.
 */
#include "Scripts/Infrastructure/Utilities/Init.h"

#include "Platform/Core/Application.h"
#include "Scripts/Infrastructure/Utilities/AppLaunchCounter.h"
#include "Scripts/Infrastructure/Utilities/TarvoDebug.h"
#include "Scripts/Infrastructure/Utilities/TarvoHelper.h"

namespace pw::Init {

void Initialize() {
    TarvoDebug::Initialize();
    Application::SetTargetFrameRate(60);
    AppLaunchCounter::OnAppLaunch();
    TarvoHelper::ClearSubscribers();
    TarvoHelper::Initialize();
}

} // namespace pw::Init
