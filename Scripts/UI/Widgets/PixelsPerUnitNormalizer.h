#pragma once

#include "Platform/Scene/Component.h"
#include "Scripts/UI/Widgets/ImageExtensions.h"

namespace pw {

/// Keeps the borders of its sliced `Image` in proportion as the image changes size.
class PixelsPerUnitNormalizer : public Component {
    Q_OBJECT
    Q_PROPERTY(Priority priority MEMBER _priority)
    Q_PROPERTY(bool ignoreSize MEMBER _ignoreSize)

public:
    /// `ImageNormalizationPriority`, for QML.
    enum class Priority { Width, Height, Min, Max };
    Q_ENUM(Priority)

    void Adjust();

protected:
    void OnCreated() override;

private:
    Priority _priority = Priority::Max;
    bool _ignoreSize = true;
};

} // namespace pw
