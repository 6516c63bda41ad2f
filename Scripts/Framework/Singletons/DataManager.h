#pragma once

#include "Scripts/Framework/Singletons/SingletonComponent.h"

namespace pw {

/// Created when the client starts; a game that keeps its data in one manager derives from it.
class DataManager : public SingletonComponent<DataManager> {
    Q_OBJECT
};

} // namespace pw
