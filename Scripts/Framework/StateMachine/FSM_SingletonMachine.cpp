#include "Scripts/Framework/StateMachine/FSM_SingletonMachine.h"

#include "moc_FSM_SingletonMachine.cpp"
