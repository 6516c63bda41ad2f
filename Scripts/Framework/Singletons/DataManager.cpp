#include "Scripts/Framework/Singletons/DataManager.h"

namespace pw {

PW_QML_TYPE(DataManager)

} // namespace pw

#include "moc_DataManager.cpp"
