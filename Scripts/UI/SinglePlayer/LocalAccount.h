#pragma once

#include "Scripts/DataManagement/Account/SkimmoAccountDetails.h"

namespace pw {

/// The account of the player on this device. None without a session, as in a gallery.
SkimmoAccountDetails* LocalAccount();
/// Its single-player record, or none.
SkimmoSinglePlayerDetails* LocalProgress();

} // namespace pw
