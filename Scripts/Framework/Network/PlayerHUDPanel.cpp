/*
 * Registers the panel type with QML; its behaviour is inline.
 */
#include "Scripts/Framework/Network/PlayerHUDPanel.h"

namespace pw {

PW_QML_TYPE(PlayerHUDPanel)

} // namespace pw

#include "moc_PlayerHUDPanel.cpp"
