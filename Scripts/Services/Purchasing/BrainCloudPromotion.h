#pragma once

#include "Platform/Core/Clock.h"
#include "Scripts/Services/Purchasing/BrainCloudProduct.h"

#include <span>

namespace pw {

enum class PromotionSchedulingType { Scheduled, Automated };

struct BrainCloudPromotion {
    int PromotionId = 0;
    std::string Name;
    std::string Message;
    DateTime StartDateTime;
    /// The zero time when there is no end.
    DateTime EndDateTime;
    PromotionSchedulingType SchedulingType = PromotionSchedulingType::Scheduled;
    Json CustomData;
    bool IsBundlePromo = false;
    /// A bundle promotion's first is the bundle.
    std::vector<BrainCloudProduct> RelevantProducts;

    /// Looks its products up in the catalogue. Throws `JsonException` for what does not fit.
    static BrainCloudPromotion Read(const Json& json, std::span<const BrainCloudProduct> catalogue);

    /// Zero once it has ended, and when it has no end.
    DateTime::duration TimeRemaining() const;
    bool IsActive() const;
    bool operator==(const BrainCloudPromotion& other) const { return PromotionId == other.PromotionId; }
};

} // namespace pw
