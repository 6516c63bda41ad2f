#pragma once

#include "Server/Api/Routes.h"

namespace pw::server {

// Each file in this folder keeps its handlers to itself, and names them in one of these.
void AddSignInOperations(Routes& routes);
void AddPlayerOperations(Routes& routes);
void AddItemOperations(Routes& routes);
void AddStoreOperations(Routes& routes);
void AddAppOperations(Routes& routes);
void AddBirdScripts(Routes& routes);
void AddProgressScripts(Routes& routes);
void AddMultiplayerOperations(Routes& routes);
void AddAnalyticsOperations(Routes& routes);

inline void AddAllOperations(Routes& routes) {
    AddSignInOperations(routes);
    AddPlayerOperations(routes);
    AddItemOperations(routes);
    AddStoreOperations(routes);
    AddAppOperations(routes);
    AddBirdScripts(routes);
    AddProgressScripts(routes);
    AddMultiplayerOperations(routes);
    AddAnalyticsOperations(routes);
}

} // namespace pw::server
