#pragma once

#include "Platform/Assets/Assets.h"

namespace pw {

/// Copy this to start a data asset.
class TemplateAsset : public Asset {
    Q_OBJECT
    Q_PROPERTY(float someVariable MEMBER SomeVariable)

public:
    float SomeVariable = 0;

protected:
    void OnCreated() override {}
};

} // namespace pw
