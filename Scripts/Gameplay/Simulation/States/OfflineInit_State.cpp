/*
 * Creates the session manager, loads the game's static data step by step, and then moves the
 * machine on to the next state.
 */
#include "Scripts/Gameplay/Simulation/States/OfflineInit_State.h"

#include "Scripts/DataManagement/Account/SkimmoAccountDetails.h"
#include "Scripts/DataManagement/Birds/BirdPartCatalog.h"
#include "Scripts/DataManagement/Courses/LevelDatabase.h"
#include "Scripts/DataManagement/Items/ItemCatalog.h"
#include "Scripts/Framework/StateMachine/FSM_Machine.h"

namespace pw {

PW_QML_TYPE(OfflineInit_State)

void OfflineInit_State::OnEnterState() {
    FSM_State::OnEnterState();
    // Comes before the loading, so the session manager is there when the next state is entered.
    Instantiate(_sessionManagerTemplate);
    LoadContent();
}

Task<> OfflineInit_State::LoadContent() {
    // The steps run one after another. If one throws, those after it and the change of state are
    // not reached.
    co_await LevelDatabase::Initialize();
    co_await BirdPartCatalog::LoadBasePartsCatalogAsync();
    co_await SkimmoAccountDetails::InitStaticDataAsync();
    co_await SkimmoSinglePlayerDetails::InitStaticDataAsync();
    co_await XPLevel::Initialize();
    co_await ItemCatalog::LoadCachedItemCatalogAsync();
    Machine().ChangeState(_nextState);
}

} // namespace pw

#include "moc_OfflineInit_State.cpp"
