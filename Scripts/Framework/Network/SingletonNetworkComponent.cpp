#include "Scripts/Framework/Network/SingletonNetworkComponent.h"

#include "moc_SingletonNetworkComponent.cpp"
