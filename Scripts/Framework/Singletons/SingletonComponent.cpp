#include "Scripts/Framework/Singletons/SingletonComponent.h"

#include "moc_SingletonComponent.cpp"
